/*
 * Cuts a command line into argument slots, emptying those the line does not fill.
 */
#include "player/argument_list.h"

namespace mobi::player {

bool ArgumentList::split(std::string_view source) {
  size_t open = source.find('(');
  std::string_view text = open == std::string_view::npos ? source : source.substr(open + 1);
  // The last ")" is taken, so one inside an argument survives; without any, the text runs to its
  // end.
  size_t close = text.rfind(')');
  if (close != std::string_view::npos) text = text.substr(0, close);

  // Count first, so that a line with too many arguments changes nothing.
  size_t commas = 0;
  for (char c : text) commas += c == ',';
  // 20 commas make 21 arguments and still fit; 21 commas are refused.
  if (commas >= kArgumentSlots) return false;

  int i = 0;
  for (;;) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) break;
    m_slots[i++].assign(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  m_slots[i++].assign(text);
  for (; i < kArgumentSlots; ++i) m_slots[i].clear();
  return true;
}

void ArgumentList::clear() {
  for (auto& s : m_slots) s.clear();
}

}  // namespace mobi::player
