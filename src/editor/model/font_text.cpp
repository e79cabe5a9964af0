/*
 * Converts between a font text and a FontText. parseFontText only splits at the commas and leaves
 * the meaning of the fields to fontFromFields, so split and unsplit input follow the same rules.
 */
#include "editor/model/font_text.h"

#include <vector>

#include "common/numbers.h"

namespace mobi {

namespace {

// Lets short field lists through: "Arial,-17" gives height -17 but weight 0, not the struct's
// default 400.
int32_t numberAt(std::span<const std::string> fields, size_t i) {
  return i < fields.size() ? argInt32(fields[i]) : 0;
}

}  // namespace

FontText fontFromFields(std::span<const std::string> fields) {
  FontText font;
  font.face = fields.empty() ? std::string() : fields[0];
  font.height = numberAt(fields, 1);
  font.width = numberAt(fields, 2);
  font.weight = numberAt(fields, 3);
  font.italic = numberAt(fields, 4);
  font.underline = numberAt(fields, 5);
  return font;
}

FontText parseFontText(std::string_view text) {
  std::vector<std::string> fields;
  size_t from = 0;
  // Stops after six fields, so text behind a sixth comma is ignored. An empty text still gives one
  // empty field.
  while (fields.size() < 6) {
    size_t comma = text.find(',', from);
    fields.emplace_back(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return fontFromFields(fields);
}

std::string formatFontText(const FontText& font) {
  return font.face + "," + formatInt(font.height) + "," + formatInt(font.width) + "," +
         formatInt(font.weight) + "," + formatInt(font.italic) + "," + formatInt(font.underline);
}

}  // namespace mobi
