#pragma once
// Runs one of our programs as its own process on the offscreen platform and reads its trace.

#include <string>
#include <vector>

namespace mobi::test {

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> trace;
  std::string output;  // standard output and error together
};

// Runs program (a file of the program directory) in cwd with the arguments; --trace is added.
// The platform is Qt's ("xcb" for a test that needs a display).
ProgramRun runProgram(const std::string& program, const std::string& cwd,
                      const std::vector<std::string>& args, const std::string& input = "",
                      bool withInput = true, const char* platform = "offscreen");

}  // namespace mobi::test
