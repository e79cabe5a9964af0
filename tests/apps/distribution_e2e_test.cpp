// The whole way to an author: scripts/dist makes the distribution from this build's programs,
// MOBIGO.EXE installs it into a fresh directory, the installed editor builds the installed
// example project and finds its help and settings at home, and the installed player plays the
// catalogue and the tutorial to their ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/install_environment.h"
#include "apps/program_runner.h"
#include "apps/tour_trace.h"
#include "common/dospath.h"
#include "platform/lzexpand.h"
#include "support/temp_dir.h"

using mobi::test::InstallEnvironment;
using mobi::test::matching;
using mobi::test::runProgram;
using mobi::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

const fs::path kSource = fs::path(MOBI_TEST_DATA) / ".." / "..";
const fs::path kPrograms = fs::path(MOBI_PROGRAM_DIR);

// A program below the test's directory, run as runProgram runs those of the build.
mobi::test::ProgramRun runInstalled(const fs::path& program, const fs::path& cwd,
                                    const std::vector<std::string>& args, const std::string& input,
                                    bool withInput = true) {
  return runProgram(fs::relative(program, kPrograms).string(), cwd.string(), args, input,
                    withInput);
}

}  // namespace

TEST(Distribution, InstallsAndItsProgramsBuildAndPlayTheExamples) {
  for (const char* needed : {"MOBIEDIT.EXE", "mobidist", "MOBIGO.EXE", "MOBIMEDIA.SO"})
    if (!fs::exists(kPrograms / needed))
      GTEST_SKIP() << "this build has no " << needed << ", which the distribution needs";
  TempDir tmp;
  const fs::path dist = tmp.path() / "dist";
  // This machine has the libraries: the runtime stays out, which keeps the test quick.
  std::string make = "'" + (kSource / "scripts/dist").string() + "' --no-build --no-runtime" +
                     " --build-dir '" + kPrograms.parent_path().string() + "' --out '" +
                     dist.string() + "' >'" + (tmp.path() / "dist.log").string() + "' 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << tmp.read("dist.log");

  InstallEnvironment env(tmp);
  auto setup = runInstalled(dist / "MOBIGO.EXE", tmp.path(), {"--virtual-time"},
                            "type \"Installiert nach:\" \"C:\\\\MOBI\"\n"
                            "click \"&Installieren\"\nanswer 1\n");
  ASSERT_EQ(setup.exitCode, 0) << setup.output;
  EXPECT_EQ(matching(setup.trace, "msgbox "),
            Lines{"msgbox icon=1 default=1 buttons=\"&Weiter\" text=\"Die Installierung wurde "
                  "erfolgreich|abgeschlossen!|\" -> 1"});
  EXPECT_EQ(matching(setup.trace, "dde \"[AddItem(").size(), 3u);
  const fs::path mobi = tmp.path() / "c/MOBI";

  // Every compressed file of the distribution came out of the LZ copy as the build made it.
  for (const char* name : {"MOBIEDIT.EXE", "MOBIEDIT.HTM", "WINHELP.HTM", "MOBIPLAY.EXE",
                           "MOBISET.EXE", "MOBIMEDIA.SO"}) {
    std::string stored(name);
    stored.back() = '_';
    EXPECT_TRUE(mobi::platform::isCompressedFile(mobi::dosfs::fromNative(dist / stored))) << stored;
    EXPECT_EQ(std::system(
                  ("cmp -s '" + (kPrograms / name).string() + "' '" + (mobi / name).string() + "'")
                      .c_str()),
              0)
        << name;
  }

  // The installed editor builds the installed example project, with its player beside it.
  fs::create_directories(tmp.path() / "temp");
  setenv("TEMP", (tmp.path() / "temp").c_str(), 1);
  auto build =
      runInstalled(mobi / "MOBIEDIT.EXE", mobi / "BEISPIEL",
                   {"--build", "PROJEKT.PRJ", "--name", "WASSER", "--out", "out"}, "", false);
  EXPECT_EQ(build.exitCode, 0) << build.output;
  EXPECT_TRUE(fs::exists(mobi / "BEISPIEL/out/WASSER.PRX"));
  // Its help and its settings are at home in its directory.
  auto edit = runInstalled(mobi / "MOBIEDIT.EXE", mobi / "BEISPIEL", {"--virtual-time"},
                           "menu \"&Hilfe ?|&Hilfe\"\nmenu \"&Datei|&Ende\"\nanswer 1\n");
  unsetenv("TEMP");
  EXPECT_EQ(edit.exitCode, 0) << edit.output;
  EXPECT_EQ(matching(edit.trace, "help "),
            Lines{"help \"" + (mobi / "MOBIEDIT.HLP").string() + "\""});
  EXPECT_TRUE(matching(edit.trace, "msgbox icon=3").empty()) << "the help was shown";
  EXPECT_TRUE(mobi::test::traced(edit.trace, "saved \"" + (mobi / "MOBIEDIT.CFG").string() + "\""));

  // The player the setup put into DEMO plays both presentations to their ends.
  const struct {
    const char* entry;
    const char* script;
    const char* tour;
    int mainSheets;
  } shows[] = {{"katalog", "MOBISHOW.PRX", "examples/katalog/rundgang.input", 15},
               {"lernprogramm", "MOBIEDIT.PRX", "examples/lernprogramm/rundgang.input", 10}};
  for (auto& show : shows) {
    SCOPED_TRACE(show.script);
    // Its menu entry starts that player in DEMO with the script.
    std::string entry = mobi::test::fileText(
        tmp.path() / "data/applications" /
        ("mobi-zep-multimedia-anwendungen_" + std::string(show.entry) + ".desktop"));
    EXPECT_EQ(mobi::test::entryValue(entry, "Path"), (mobi / "DEMO").string());
    EXPECT_EQ(mobi::test::entryValue(entry, "Exec"),
              (mobi / "DEMO/MOBIPLAY.EXE").string() + " " + show.script);
    auto play =
        runInstalled(mobi / "DEMO/MOBIPLAY.EXE", mobi / "DEMO",
                     {"--virtual-time", "--print-to", (tmp.path() / "druck").string(), show.script},
                     mobi::test::fileText(kSource / show.tour));
    EXPECT_EQ(play.exitCode, 0) << play.output;
    mobi::test::expectCleanTour(play.trace, show.mainSheets);
  }
}
