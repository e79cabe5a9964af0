#pragma once
// The arguments of one command as its handler sees them: the slots of the argument list read
// with the conversions of the command table.

#include <cstdint>
#include <string>
#include <string_view>

#include "player/argument_list.h"

namespace mobi::player {

class RunTables;

// Thrown inside a command when it cannot go on (an index outside a table, a failing system
// call); the dispatcher's trap beeps and skips the line. It never leaves the player.
struct CommandFailure {};

// The command table's letter of each argument is the truth about how its handler reads it; a
// debug build stops at a read that the letter does not allow.
class Arguments {
 public:
  Arguments(const ArgumentList& list, const RunTables& tables, std::string_view types = {})
      : m_list(list), m_tables(tables), m_types(types) {}

  int16_t n(int i) const;   // 16-bit integer, truncated toward zero
  int32_t nL(int i) const;  // 32-bit integer
  double r(int i) const;    // real number
  const std::string& s(int i) const;
  std::string t(int i) const;  // blanks removed at both ends
  int p(int i) const;          // the picture handle held in the slot the argument names

 private:
  void expect(int i, char letter) const;

  const ArgumentList& m_list;
  const RunTables& m_tables;
  std::string_view m_types;
};

}  // namespace mobi::player
