#pragma once
// Runs scripts through the interpreter the way an automated MOBIPLAY run does: virtual time, an
// input text playing the user, and the trace read back as lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace mobi::player {
class Interpreter;
}

namespace mobi::test {

class RunHarness {
 public:
  RunHarness();

  // Writes a script (lines joined with CR LF) and, when wanted, its label index as the compiler
  // would write it.
  std::string writeScript(const std::string& name, const std::vector<std::string>& lines,
                          bool withIndex = true);
  // Runs a script as the player does and returns the trace lines.
  std::vector<std::string> run(const std::string& script, const std::string& input = "",
                               player::Interpreter* interpreter = nullptr, int64_t maxMs = 600000);
  int64_t clockMs() const;
  TempDir& dir() { return m_dir; }

 private:
  TempDir m_dir;
  ScopedCwd m_cwd;
};

}  // namespace mobi::test
