// The example scripts as a new user meets them: each plays in its own folder as checked out (the
// build makes their media) with its headless input, and the questions they ask are answered as
// their texts promise.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

const std::filesystem::path kExamples = std::filesystem::path(MOBI_TEST_DATA) / "../../examples";

std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool any(const Lines& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Plays a copy of the example's folder as it is checked out and built, so that parallel runs
// and the player's files leave the source tree alone; the print run writes its pages to `out`.
mobi::test::ProgramRun play(const std::string& example, const std::string& script,
                            const std::string& input, const TempDir& out) {
  TempDir copy;
  for (const auto& entry : std::filesystem::directory_iterator(kExamples / example))
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), copy.path() / entry.path().filename());
  return runProgram("MOBIPLAY.EXE", copy.str(), {"--virtual-time", "--print-to", out.str(), script},
                    input);
}

}  // namespace

TEST(Examples, EachPlaysAsCheckedOutWithItsHeadlessInput) {
  for (auto [example, script] :
       std::vector<std::pair<std::string, std::string>>{{"start", "START.PRX"},
                                                        {"druck", "DRUCK.PRX"},
                                                        {"medien", "MEDIEN.PRX"},
                                                        {"zeichnen", "ZEICHNEN.PRX"}}) {
    TempDir out;
    auto run = play(example, script, readText(kExamples / example / "headless.input"), out);
    EXPECT_EQ(run.exitCode, 0) << example << "\n" << run.output;
    EXPECT_FALSE(any(run.trace, "LAUFZEITFEHLER")) << example;
    EXPECT_FALSE(any(run.trace, "input exhausted")) << example << ": the input ends before the run";
    ASSERT_FALSE(run.trace.empty()) << example;
    EXPECT_EQ(run.trace.back(), "end") << example;
  }
}

// "Nein" skips what it declines: the chapters of the first script, the printing of the second.
TEST(Examples, NeinSkipsTheChaptersAndThePrinting) {
  TempDir out;
  auto start =
      play("start", "START.PRX", "answer 1\nclick 2\nanswer 1\nanswer 1\nclick 3\nanswer 1\n", out);
  EXPECT_TRUE(any(start.trace, "jump \"OHNEKAPITEL\" found"));
  EXPECT_FALSE(any(start.trace, "Kapitel 1"));
  EXPECT_TRUE(any(start.trace, "Kapitel 3"));
  EXPECT_EQ(start.trace.empty() ? "" : start.trace.back(), "end");

  auto druck = play("druck", "DRUCK.PRX", "click 2\nclick 4\nanswer 1\nanswer 1\n", out);
  EXPECT_FALSE(any(druck.trace, "printdialog")) << druck.output;
  EXPECT_TRUE(any(druck.trace, "text=\"Fertig.\""));
  EXPECT_EQ(druck.trace.empty() ? "" : druck.trace.back(), "end");
}
