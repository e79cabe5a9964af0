#pragma once
// Single characters drawn again and again in one font, as a running text draws them: each is
// drawn once with a painter into a scratch image and kept as the pixels that drawing set, and
// every later drawing sets those pixels in the text colour. Fonts are drawn without smoothing,
// so a pixel is either set or left alone, and the picture is the one Canvas::textOut gives with
// the transparent text background, at a small part of its cost.

#include <array>
#include <optional>
#include <vector>

#include "platform/canvas.h"

namespace mobi::platform {

class CharacterStamps {
 public:
  // Draws the character c with the top left corner of its cell at (x, y), as
  // canvas.textOut(x, y, c) does with the canvas's font, colour, origin and clip. A canvas with
  // the opaque text background, a font changed since the last call or a character whose
  // drawing is not plain set pixels is drawn by textOut itself.
  void draw(Canvas& canvas, int x, int y, char c);

 private:
  // A row of set pixels, relative to the top left corner of the cell.
  struct Span {
    int row, left, right;  // right excluded
  };
  // Nothing when the character is drawn by textOut.
  using Stamp = std::optional<std::vector<Span>>;

  const Stamp& stampOf(char c);

  Font m_font;
  bool m_haveFont = false;
  std::array<std::optional<Stamp>, 256> m_stamps;
};

}  // namespace mobi::platform
