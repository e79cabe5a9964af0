#pragma once
// Fonts made from the font description scripts and records carry (face, height, width, weight,
// italic, underline) and their metrics. Heights and widths are pixels: a negative height asks
// for that character height (the cell without its internal leading), a positive one for that cell
// height, 0 for the default; width 0 lets us choose the natural width, another value asks for
// that average character width. Text is Windows-1252 bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mobi::platform {

struct FontDescription {
  std::string face;  // Windows-1252, at most 31 bytes are used (the old 32-byte field)
  int height = 0;
  int width = 0;
  int weight = 0;  // 0 = normal (400), 700 = bold, up to 1000
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

struct FontMetrics {
  int height = 0;  // character cell: ascent + descent, including the internal leading
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;  // space between rows that is never painted
  int averageCharWidth = 0;
  int maxCharWidth = 0;
  // One row of text: character height plus external leading.
  int lineHeight() const { return height + externalLeading; }
};

// A font ready for drawing. Copies share one font; a default-constructed Font is the system font.
class Font {
 public:
  Font();
  // Creating never fails: a face that is not installed falls back the way the font system
  // chooses, as the old font mapper picked the nearest font.
  static Font create(const FontDescription& description);
  // The old system font: the proportional, bold 16-pixel font of dialogs and default contexts.
  static Font system();

  const FontDescription& description() const;
  const FontMetrics& metrics() const;
  // Advance width of a text in pixels.
  int textWidth(std::string_view text) const;
  bool isSystem() const;

  // The face the font system actually chose (UTF-8), for traces and tests.
  std::string resolvedFamily() const;

  struct Impl;
  const Impl* impl() const { return m_impl.get(); }

 private:
  explicit Font(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}
  std::shared_ptr<const Impl> m_impl;
};

}  // namespace mobi::platform
