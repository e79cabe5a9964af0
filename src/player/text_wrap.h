#pragma once
// The word wrap of TEXT(: paragraphs at line breaks, words with their trailing blank moved onto
// a line while it stays narrower than the box, a word too wide for the box broken between
// characters, and lines placed left, centred or right.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mobi::player {

struct WrappedLine {
  std::string text;  // Windows-1252, with the blank a word keeps
  int x = 0;         // left edge of the text
  int y = 0;         // top of the text's cell
};

using TextWidth = std::function<int(std::string_view)>;

// The lines of a decoded text in the box (x1, y1)-(x2, y2). alignment 1 centres, 2 aligns
// right, anything else aligns left. A box of width 0 gives no lines. The text is taken over, so
// that a long one is not held twice.
std::vector<WrappedLine> wrapText(std::string text, int x1, int y1, int x2, int y2, int alignment,
                                  int lineHeight, const TextWidth& width);

}  // namespace mobi::player
