// A menu bar made in MOBIEDIT.EXE's "Menü-Designer", saved with the project, compiled, and chosen
// from in MOBIPLAY.EXE.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

using Lines = std::vector<std::string>;
using mobi::test::records;

// Follows one menu through three program runs that hand over files in a shared temporary
// directory. The editor, driven by scripted input, adds the menu to an existing project and saves
// it; the editor's build mode compiles that project; the player then runs the result and picks
// both entries. Each stage needs the one before, so the exit codes of the first two are asserted
// before going on.
TEST(MenuDesignerEndToEnd, AMenuMadeInTheDesignerPlaysInThePlayer) {
  mobi::test::TempDir dir;
  dir.write("A.BLT", records({mobi::test::kWhite, mobi::test::kMain}));
  const std::string properties = "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,1";
  // The sheet stands before the properties here, and the saved project must keep that order.
  dir.write("KURS.PRJ", records({"A.BLT", properties}));
  // The directories for temporary files and user data are set before the editor starts, so that it
  // works inside the test's directory and not in the user's own.
  std::filesystem::create_directories(dir.path() / "tmp");
  setenv("TEMP", (dir.path() / "tmp").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);

  // The sheet's window is open: without one the designer's menu entry is greyed. The title
  // "_Datei", the entry "_Hallo" with a message, the entry "_Ende" that quits;
  // "hinzufügen" below an entry makes another entry.
  const std::string input =
      "menu \"&Schalter|&Men\xC3\xBC\x64\x65signer...\"\n"
      "type \"Bezeichnung:\" \"_Datei\"\nclick \"hinzuf\xC3\xBCgen\"\n"
      "type \"Bezeichnung:\" \"_Hallo\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \">\"\n"
      "click \"Aktion definieren\"\nchoose \"Aktion definieren\" \"Nachrichtenfenster...\"\n"
      "click \"n\xC3\xA4here Definitionen festlegen ...\"\ntype \"\" \"Guten Tag\"\n"
      "click \"&OK\"\nclick \"&OK\"\n"
      "type \"Bezeichnung:\" \"_Ende\"\nclick \"hinzuf\xC3\xBCgen\"\n"
      "click \"Aktion definieren\"\nchoose \"Aktion definieren\" \"Programmende\"\n"
      "click \"&OK\"\nclick \"OK\"\n"
      "menu \"&Datei|Projekt speichern\"\nmenu \"&Datei|&Ende\"\nanswer 1\n";
  // Naming A.BLT on the command line opens the sheet window which the designer's menu entry needs.
  // The settings path keeps the user's own settings out of the run.
  auto edit = mobi::test::runProgram(
      "MOBIEDIT.EXE", dir.str(),
      {"--virtual-time", "--settings", (dir.path() / "MOBIEDIT.CFG").string(), "KURS.PRJ", "A.BLT"},
      input);
  unsetenv("TEMP");
  ASSERT_EQ(edit.exitCode, 0) << edit.output;
  // A title has empty braces, an entry starts with "- ", and the braces hold the number of the
  // action and its text: 12 shows the message, 6 quits. The underscore marks the letter that the
  // player's menu shows with "&".
  const std::string menu = "MENU=_Datei{}|- _Hallo{12,Guten Tag}|- _Ende{6,}|";
  // The whole file is compared: the menu is appended as a record of its own and the others stay as
  // they were.
  EXPECT_EQ(dir.read("KURS.PRJ"), records({"A.BLT", properties, menu}));
  // An "ignored" line stands for an input command that found its target disabled; one of them
  // would mean that a step of the design was skipped.
  EXPECT_TRUE(std::none_of(edit.trace.begin(), edit.trace.end(), [](const std::string& l) {
    return l.starts_with("ignored");
  })) << edit.output;

  // Compiles from the project file just saved, so the menu reaches the player by way of the disk
  // alone.
  auto build =
      mobi::test::runProgram("MOBIEDIT.EXE", dir.str(),
                             {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"}, "", false);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  // Slots count from 0: the title, then "Hallo" and "Ende".
  auto play = mobi::test::runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/KURS.PRX"},
                                     "menu 1\nanswer 1\nmenu 2\nanswer 1\n");
  // Lines about windows and painting are dropped and the rest must match exactly. Slot 1 jumps to
  // its mark, shows the message and returns to waiting; slot 2 jumps to the end, where the last
  // answer confirms the quit question.
  EXPECT_EQ(mobi::test::traceWithout(play.trace, {"window ", "control ", "snapshot ", "repaint "}),
            (Lines{"start \"out/KURS.PRX\"", "menu 0 title \"&Datei\"", "menu 1 item \"&Hallo\"",
                   "menu 2 item \"&Ende\"", "jump \"START\" found", "jump \"[MENU_1_]\" found",
                   "msgbox icon=1 default=1 buttons=\" &OK \" text=\"Guten Tag\" -> 1",
                   "jump \"UNTERFESTER_WARTEN\" found", "jump \"[MENU_2_]\" found",
                   "jump \"ENDE\" found", mobi::test::quitQuestionTrace() + "1", "end"}))
      << play.output;
}
