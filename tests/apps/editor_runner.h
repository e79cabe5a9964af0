#pragma once
// MOBIEDIT.EXE with its window in a test directory, played by an input file: its settings file,
// temporary files and recovery journals all stay in the directory.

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
  // The recovery journals of the run stay in the directory too.
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  std::vector<std::string> args = {"--virtual-time", "--settings",
                                   (dir.path() / "MOBIEDIT.CFG").string()};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), files.begin(), files.end());
  auto run = runProgram("MOBIEDIT.EXE", dir.str(), args, input);
  // TEMP names a directory that goes with this test; the next one must not inherit it.
  unsetenv("TEMP");
  return run;
}

}  // namespace mobi::test
