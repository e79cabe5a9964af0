/*
 * Cuts comma-separated text by counting commas from the start of the whole text; fieldListStart
 * only moves where position 0 begins.
 */
#include "common/field.h"

namespace mobi {

size_t fieldListStart(std::string_view s) {
  std::string_view head = s.substr(0, 22);
  size_t eq = head.find('=');
  size_t paren = head.find('(');
  // npos is the largest size_t, so a missing sign loses here unless both are missing.
  size_t first = eq < paren ? eq : paren;
  return first == std::string_view::npos ? 0 : first + 1;
}

std::string field(std::string_view s, int a, int b) {
  if (s.find(',') == std::string_view::npos) return std::string(s);
  // Start: after the a-th comma, or at the field list for a = 0.
  size_t start = fieldListStart(s);
  if (a > 0) {
    size_t pos = std::string_view::npos;
    size_t from = 0;
    for (int i = 0; i < a; ++i) {
      pos = s.find(',', from);
      if (pos == std::string_view::npos) return {};
      from = pos + 1;
    }
    start = pos + 1;
  }
  if (b <= 0 || a > b) return std::string(s.substr(start));
  size_t from = 0;
  size_t end = std::string_view::npos;
  for (int i = 0; i < b; ++i) {
    end = s.find(',', from);
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  // With a = b the end comma lies before start: "P=1,2,3" with 1, 1 gives end 3, start 4 and
  // returns "2,3".
  if (end == std::string_view::npos || end < start) return std::string(s.substr(start));
  return std::string(s.substr(start, end - start));
}

}  // namespace mobi
