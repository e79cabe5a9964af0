#pragma once
// The font text of text-like records and of SCHRIFT(: face, height, width, weight, italic,
// underline, as six comma-separated fields with the meaning of a Windows logical font.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mobi {

struct FontText {
  std::string face = "Arial";
  int32_t height = -17;  // negative: character height in pixels
  int32_t width = 0;     // 0: the system chooses
  int32_t weight = 400;  // 400 normal, 700 bold
  int32_t italic = 0;    // 0 off, other values on
  int32_t underline = 0;

  bool operator==(const FontText&) const = default;
};

// The font of new text, text box and scrolling text objects: "Arial,-17,0,400,0,0".
inline constexpr std::string_view kDefaultObjectFont = "Arial,-17,0,400,0,0";
// The editor's current text font at start-up.
inline constexpr std::string_view kDefaultEditorFont = "ARIAL,-16,0,400,0,0";
// Buttons carry this one word in place of the six fields.
inline constexpr std::string_view kButtonFont = "system";

// Reads six fields; missing numbers read as 0, a missing face as empty.
FontText fontFromFields(std::span<const std::string> fields);
FontText parseFontText(std::string_view text);
std::string formatFontText(const FontText& font);

}  // namespace mobi
