#pragma once
// MOBIEDIT.EXE with its window, played by an input file in a test's directory: its settings
// file, temporary files and recovery journals stay there.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

namespace mobi::test {

inline ProgramRun runEditorIn(const TempDir& dir, const std::string& input,
                              std::vector<std::string> files = {},
                              std::vector<std::string> options = {}) {
  std::filesystem::create_directories(dir.path() / "tmp");
  setenv("TEMP", (dir.path() / "tmp").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  std::vector<std::string> args = {"--virtual-time", "--settings",
                                   (dir.path() / "MOBIEDIT.CFG").string()};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), files.begin(), files.end());
  ProgramRun run = runProgram("MOBIEDIT.EXE", dir.str(), args, input);
  // TEMP names a directory that goes with this test; the next one must not inherit it.
  unsetenv("TEMP");
  return run;
}

// The lines that start with one of the prefixes, in order.
inline std::vector<std::string> linesStartingWith(const std::vector<std::string>& trace,
                                                  const std::vector<std::string>& prefixes) {
  std::vector<std::string> out;
  for (const std::string& l : trace)
    if (std::any_of(prefixes.begin(), prefixes.end(),
                    [&](const std::string& p) { return l.starts_with(p); }))
      out.push_back(l);
  return out;
}

}  // namespace mobi::test
