#pragma once
// The 21 argument slots ARG(0) to ARG(20) that the dispatcher fills for each command line.

#include <array>
#include <string>
#include <string_view>

namespace mobi::player {

inline constexpr int kArgumentSlots = 21;

class ArgumentList {
 public:
  // Takes the text between the first "(" and the last ")" of source and cuts it at every comma.
  // Returns false, leaving the slots as they were, when more than 21 arguments are given.
  bool split(std::string_view source);
  void clear();

  const std::string& operator[](int i) const { return m_slots.at(static_cast<size_t>(i)); }
  std::string& slot(int i) { return m_slots.at(static_cast<size_t>(i)); }

 private:
  std::array<std::string, kArgumentSlots> m_slots;
};

}  // namespace mobi::player
