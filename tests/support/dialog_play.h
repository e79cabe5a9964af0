#pragma once
// Plays an input file at the dialogs of a call while it runs, and gives the trace back. Header
// only: every test binary that uses it links the platform layer already.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/snapshot.h"
#include "platform/trace.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace mobi::test {

inline std::vector<std::string> playDialogs(const std::string& input,
                                            const std::function<void()>& call) {
  TempDir dir;
  // MOBI_DIALOG_SNAPSHOTS=DIR writes every dialog as it waits, to look at them.
  if (const char* shots = std::getenv("MOBI_DIALOG_SNAPSHOTS"))
    platform::setSnapshotDirectory(shots);
  std::string path = (dir.path() / "trace.txt").string();
  mobi::test::context().trace().open(path);
  std::string error;
  platform::Automation& automation = mobi::test::context().automation();
  EXPECT_TRUE(automation.parse(input, error)) << error;
  automation.setActive(true);
  call();
  automation.setActive(false);
  mobi::test::context().trace().close();
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The same for a dialog that must close before the input is used up.
inline std::vector<std::string> playDialogsToTheEnd(const std::string& input,
                                                    const std::function<void()>& call) {
  std::vector<std::string> lines = playDialogs(input, call);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "input exhausted"), 0) << input;
  return lines;
}

// Whether the trace holds this line.
inline bool traced(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace mobi::test
