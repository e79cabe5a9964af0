// MOBIEDIT.EXE --build and --render end to end, and the compiled projects played by
// MOBIPLAY.EXE with an input file.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>

#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;
using mobi::test::kMain;
using mobi::test::kWhite;
using mobi::test::records;

namespace {

// The player traces the quit question with the chosen answer at its end, so the tests append "1"
// or "2" to this text. After "1" the run ends; after "2" it jumps back to the waiting loop.
const std::string kQuit = mobi::test::quitQuestionTrace();

// Gives the trace line expected for the message box of an AKTION=12 record. Such a box holds the
// run up, so the input needs one "answer 1" for each alert in an expected trace.
std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, " &OK "); }

// A course of three main sheets and a sub-window sheet, with a menu.
void writeCourse(const TempDir& dir) {
  // The AKTION=12 record acts as soon as the sheet is shown, which is why the runs of this course
  // begin with "answer 1". The button becomes control 301 and the list 302. The text behind \x1B
  // must not begin with a hexadecimal digit: "\x1BHallo" works, but "\x1BBlatt" would draw the B
  // into the escape and needs a split literal.
  dir.write("EINS.BLT", records({kWhite, kMain, "AKTION=12,Willkommen",
                                 "BUTTON0=20,40,120,70,Weiter,system,,,,,,,,1,",
                                 "BUTTON4=20,80,120,160,Liste,system,,,,,,Gru\xDF{12\x1BHallo},"
                                 "Info{16\x1BINFO.BLT},",
                                 "UWIN=200,40,400,200,0"}));
  // The WINEIGENSCHAFTEN record takes the place of kMain here. The sheet still uses up a number in
  // the project, so ZWEI.BLT is FENSTER3X and not FENSTER2X.
  dir.write("INFO.BLT", records({"WINEIGENSCHAFTEN=1,0", kWhite, "AKTION=12,Im Unterfenster"}));
  dir.write("ZWEI.BLT", records({kWhite, kMain, "AKTION=12,Blatt zwei",
                                 "BUTTON0=20,40,120,70,Ende,system,,,,,,,,6,"}));
  // The second action asks the quit question right after the message, so a run that reaches this
  // sheet needs two answers to end.
  dir.write("DREI.BLT", records({kWhite, kMain, "AKTION=12,Blatt drei", "AKTION=6,"}));
  // The order of the sheets fixes the numbers in the FENSTER labels, and the menu entries are
  // counted from 0: "Datei" is 0, so "menu 1" picks "Letztes Blatt" and leads to DREI.BLT, the
  // fourth sheet, as FENSTER4X. Moving a line here changes the expected traces.
  dir.write("KURS.PRJ",
            records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "EINS.BLT", "INFO.BLT",
                     "ZWEI.BLT", "DREI.BLT", "MENU=Datei{}|- Letztes Blatt{4,}|- Ende{6,}|"}));
}

// Needs a KURS.PRJ in the directory. The name and the output directory are fixed because play()
// opens out/KURS.PRX.
mobi::test::ProgramRun build(const TempDir& dir, const Lines& extra = {}) {
  Lines args = {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"};
  args.insert(args.end(), extra.begin(), extra.end());
  return runProgram("MOBIEDIT.EXE", dir.str(), args, "", false);
}

// The control flow of a run: starts, jumps, boxes and ends, without what the windows, menus and
// controls trace about themselves.
Lines flowOf(const Lines& trace) {
  // Lines are dropped by how they begin. Other kinds, such as "media", "mousemove", "effect" and
  // "lauftext", stay and count in the exact comparisons, so a new kind of trace line about windows
  // or controls has to be listed here or those tests fail.
  return mobi::test::traceWithout(
      trace, {"window ", "menu ", "control ", "snapshot ", "repaint ", "scroll "});
}

// Runs what build() left behind, so build() must have succeeded first. The trace is replaced by
// its filtered form; a test that looks for window lines has to call runProgram itself.
mobi::test::ProgramRun play(const TempDir& dir, const std::string& input) {
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/KURS.PRX"}, input);
  run.trace = flowOf(run.trace);
  return run;
}

}  // namespace

// Checks the files of a build, the beginning of the script and the name used when none is given.
TEST(Mobiedit, BuildWritesScriptIndexAndLinkList) {
  TempDir dir;
  writeCourse(dir);
  auto run = build(dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The value of --name shows in the script and the index only; the two PROJEKT files keep their
  // own names whatever it is.
  for (const char* name : {"KURS.PRX", "KURS.INX", "PROJEKT.VER", "PROJEKT.TMP"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "out" / name)) << name;
  EXPECT_NE(run.output.find("Index wird erstellt ..."), std::string::npos) << run.output;
  const std::string head = "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1\r\nBEGINN()\r\n";
  // Only the beginning is compared: the properties record is carried over from the project
  // unchanged, and the commands follow it.
  EXPECT_EQ(dir.read("out/KURS.PRX").substr(0, head.size()), head);
  // An output directory is made with the directories above it.
  auto deep =
      runProgram("MOBIEDIT.EXE", dir.str(), {"--build", "KURS.PRJ", "--out", "a/b/c"}, "", false);
  ASSERT_EQ(deep.exitCode, 0) << deep.output;
  // Without --name the script is called PROJEKT.PRX.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "a" / "b" / "c" / "PROJEKT.PRX"));
}

// The single answer closes the message of the first sheet. After that the player waits with
// nothing left to read, and it ends without asking the quit question.
TEST(Mobiedit, CompiledProjectStartsAndWaitsUntilTheInputIsExhausted) {
  TempDir dir;
  writeCourse(dir);
  ASSERT_EQ(build(dir).exitCode, 0);
  EXPECT_EQ(play(dir, "answer 1\n").trace, (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found",
                                                  alert("Willkommen"), "input exhausted", "end"}));
}

TEST(Mobiedit, ProgrammendeAsksAndEndsOrGoesBackToTheWaitingLoop) {
  TempDir dir;
  // AKTION=1 stands in the sheet itself and not on a button, so closing the message is enough to
  // go on to B.BLT; no click is needed.
  dir.write("A.BLT", records({kWhite, kMain, "AKTION=12,Los", "AKTION=1,"}));
  dir.write("B.BLT", records({kWhite, kMain, "AKTION=12,Zwei", "AKTION=6,"}));
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "A.BLT", "B.BLT"}));
  ASSERT_EQ(build(dir).exitCode, 0);
  // "ein Blatt vor" where it stands reaches the next sheet, "Programmende" asks.
  EXPECT_EQ(play(dir, "answer 1\nanswer 1\nanswer 1\n").trace,
            (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Los"),
                   "jump \"FENSTER2X\" found", alert("Zwei"), "jump \"ENDE\" found", kQuit + "1",
                   "end"}));
  // The same run with the other answer to the last box: "Programmende" has already jumped to ENDE,
  // and the 2 takes it from there to the waiting loop, where the input runs out.
  EXPECT_EQ(play(dir, "answer 1\nanswer 1\nanswer 2\n").trace,
            (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Los"),
                   "jump \"FENSTER2X\" found", alert("Zwei"), "jump \"ENDE\" found", kQuit + "2",
                   "jump \"UNTERFESTER_WARTEN\" found", "input exhausted", "end"}));
}

// The names are picked so that they contain the player's own labels: NEUSTART holds START and
// LEGENDE holds ENDE. A search that accepted part of a label could stop at the wrong place; the
// trace shows that the run begins with A.BLT and that action 6 reaches the quit question.
TEST(Mobiedit, ProgrammendeEndsWhereLabelsAndSheetsHoldTheWordsEndeAndStart) {
  TempDir dir;
  dir.write("NEUSTART.BLT", records({"WINEIGENSCHAFTEN=1,0", kWhite, "AKTION=12,Unterfenster"}));
  dir.write("A.BLT", records({kWhite, kMain, "[LEGENDE]", "AKTION=12,Legende", "AKTION=6,"}));
  dir.write("KURS.PRJ",
            records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "NEUSTART.BLT", "A.BLT"}));
  ASSERT_EQ(build(dir).exitCode, 0);
  EXPECT_EQ(play(dir, "answer 1\nanswer 1\n").trace,
            (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Legende"),
                   "jump \"ENDE\" found", kQuit + "1", "end"}));
}

// Two kinds of failure are told apart by the exit code: 1 when the project cannot be built, 2 when
// the command line itself is wrong.
TEST(Mobiedit, BadProjectsAndCommandLines) {
  TempDir dir;
  // The only sheet listed does not exist, so nothing is left to compile. A missing sheet beside a
  // usable one does not fail the build, as the test with the damaged project shows.
  dir.write("LEER.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "FEHLT.BLT"}));
  auto none =
      runProgram("MOBIEDIT.EXE", dir.str(), {"--build", "LEER.PRJ", "--out", "out"}, "", false);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.output.find("folgendes Blatt wurde nicht gefunden: FEHLT.BLT"), std::string::npos)
      << none.output;
  // The program's messages are UTF-8, where the umlaut takes two bytes, while the sheets written
  // by these tests hold single-byte characters such as \xDF.
  EXPECT_NE(none.output.find("Es geh\xC3\xB6rt noch kein Blatt zum aktuellen Projekt!"),
            std::string::npos)
      << none.output;
  // A failed build must not leave a script that could be played by mistake.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "PROJEKT.PRX"));

  EXPECT_EQ(runProgram("MOBIEDIT.EXE", dir.str(), {"--build", "NICHTDA.PRJ"}, "", false).exitCode,
            1);
  // In turn: no arguments, --build without a project, an unknown command, a word as the value of
  // --options, a name with a slash, and --name together with --render. LEER.PRJ exists but fails
  // with 1 when it is built, so the 2 shows that the arguments are refused before the project is
  // compiled.
  for (const Lines& bad :
       {Lines{}, Lines{"--build"}, Lines{"--bauen", "X.PRJ"},
        Lines{"--build", "LEER.PRJ", "--options", "zwei"},
        Lines{"--build", "LEER.PRJ", "--name", "A/B"}, Lines{"--render", "A.BLT", "--name", "X"}}) {
    auto run = runProgram("MOBIEDIT.EXE", dir.str(), bad, "", false);
    EXPECT_EQ(run.exitCode, 2) << run.output;
  }
}

TEST(Mobiedit, BadCommandLinesWithoutADisplayAreReportedToo) {
  // Where no display is and no platform is chosen, as on a build server, a mistyped command
  // still prints the usage and exits with 2 instead of failing to start.
  TempDir dir;
  struct Case {
    // Begins with a blank unless it is empty, because it is pasted straight behind the closing
    // quote of the program's path.
    std::string args;
    int exitCode;
  };
  for (const Case& c : {Case{"", 2}, Case{" --bauen X.PRJ", 2}, Case{" --help", 0}}) {
    const std::string& args = c.args;
    // Goes through the shell so that the three variables are taken from the child's environment
    // only and the test process keeps its own. The cd comes first, so out.txt lands in the
    // temporary directory, and 2>&1 puts both output streams into it.
    std::string command = "cd '" + dir.str() +
                          "' && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY '" +
                          MOBI_PROGRAM_DIR + "/MOBIEDIT.EXE'" + args + " >out.txt 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code: on Linux an exit with 2 arrives as
    // 512. WEXITSTATUS means something only after WIFEXITED has held, hence the ASSERT.
    ASSERT_TRUE(WIFEXITED(status)) << args;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << args;
    EXPECT_NE(dir.read("out.txt").find("MOBIEDIT.EXE --build PROJEKT.PRJ"), std::string::npos)
        << args << dir.read("out.txt");
  }
}

TEST(Mobiedit, DamagedProjectsCompileAndPlayToTheEnd) {
  TempDir dir;
  // The file name holds a blank and a comma; the records include an unknown one, one without
  // values, a button cut short and the action numbers 44 and -2. GOTO and its label differ in case
  // and in the blanks around the name, and "nie" stands between them, so it shows only if the jump
  // fails.
  dir.write("A B,C.BLT", records({kWhite, kMain, "UNBEKANNT=1,2", "LINE=", "BUTTON0=1,2",
                                  "AKTION=44,", "AKTION=-2,", "GOTO( Mein Ziel )", "AKTION=12,nie",
                                  "[ mein ziel]", "AKTION=12,angekommen", "AKTION=17,FEHLT.BLT"}));
  // The first sheet is missing but the second can be compiled, so the build reports the one and
  // still exits with 0. The menu has unbalanced braces, an empty entry and an entry without a
  // text.
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "FEHLT.BLT",
                                 "A B,C.BLT", "MENU=ohne Klammern}|- {}|{99,}|"}));
  auto built = build(dir);
  ASSERT_EQ(built.exitCode, 0) << built.output;
  EXPECT_NE(built.output.find("folgendes Blatt wurde nicht gefunden: FEHLT.BLT"),
            std::string::npos);
  // The unknown record is reported by the player and skipped, the jump to a sheet that is not
  // in the project writes nothing, and the presentation goes on to its waiting loop.
  auto run = play(dir, "answer 1\nanswer 1\nanswer 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Ends the test on a short trace before back() is called, which is undefined on an empty vector.
  ASSERT_GE(run.trace.size(), 4u);
  EXPECT_EQ(run.trace.back(), "end");
  // Taken together, the two searches show that the jump found its label: the message behind the
  // label appeared and the one it passes over did not.
  EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), alert("angekommen")), run.trace.end());
  EXPECT_EQ(std::find(run.trace.begin(), run.trace.end(), alert("nie")), run.trace.end());
}

// The same sheet is rendered twice, into separate directories so that neither PAINT.TMP overwrites
// the other.
TEST(Mobiedit, RenderWritesPaintTmpInBothModes) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain, "MCI_1=0,0,32,32,FILM.AVI"}));
  dir.write("P.PRJ", records({"PROJEKTEIGENSCHAFTEN=320,200,1,Vorschau,0,1,1", "A.BLT"}));
  auto edit =
      runProgram("MOBIEDIT.EXE", dir.str(), {"--render", "A.BLT", "--out", "edit"}, "", false);
  ASSERT_EQ(edit.exitCode, 0) << edit.output;
  // In edit mode the film is only marked by the word VIDEO in its rectangle, and no index is
  // written. The preview plays the film in the same rectangle and gets an index.
  EXPECT_NE(dir.read("edit/PAINT.TMP").find("TEXT(VIDEO,0,0,32,32,1)\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "edit" / "PAINT.INX"));
  auto preview = runProgram(
      "MOBIEDIT.EXE", dir.str(),
      {"--render", "A.BLT", "--preview", "--project", "P.PRJ", "--out", "vor"}, "", false);
  ASSERT_EQ(preview.exitCode, 0) << preview.output;
  // The properties record keeps the separator that followed it in the project list.
  const std::string head = "PROJEKTEIGENSCHAFTEN=320,200,1,Vorschau,0,1,1\x03\r\nBEGINN()\r\n";
  EXPECT_EQ(dir.read("vor/PAINT.TMP").substr(0, head.size()), head);
  EXPECT_NE(dir.read("vor/PAINT.TMP").find("PLAYAVI(0,FILM.AVI,0,0,32,32)\r\n"), std::string::npos);
  // Nine characters are the whole first line: seven for "[START]" and two for the line end.
  EXPECT_EQ(dir.read("vor/PAINT.INX").substr(0, 9), "[START]\r\n");
}

TEST(Mobiedit, RenderedPreviewPlaysItsShowingActionsAndEndsOnTheOthers) {
  TempDir dir;
  // The controls are numbered in the order of their records: 301 is the button that goes to the
  // next sheet, 302 the one with the message and 303 the list. The AKTION=12 at the top must not
  // show in a preview, so "nie" is missing from the expected trace.
  dir.write("A.BLT",
            records({kWhite, kMain, "AKTION=12,nie", "BUTTON0=20,40,120,70,vor,system,,,,,,,,1,",
                     "BUTTON0=20,80,120,110,Info,system,,,,,,,,12,Hallo",
                     "BUTTON4=200,40,300,120,L,system,,,,,,Gru\xDF{12\x1BTag},"
                     "Weiter{1\x1B},"}));
  dir.write("P.PRJ", records({"PROJEKTEIGENSCHAFTEN=320,200,1,Vorschau,0,1,1", "A.BLT"}));
  ASSERT_EQ(runProgram("MOBIEDIT.EXE", dir.str(),
                       {"--render", "A.BLT", "--preview", "--project", "P.PRJ", "--out", "vor"}, "",
                       false)
                .exitCode,
            0);
  // The message of the button and of the first entry show and the preview waits again; the
  // entry that would leave the sheet does nothing, the button that would ends the preview.
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "vor/PAINT.TMP"},
                        "click 302\nanswer 1\nselect 303 0\nanswer 1\nselect 303 1\nclick 301\n"
                        "answer 1\n");
  // The rendered preview has no "START" jump. Entry 1 of the list still has a label of its own but
  // leads straight back to WARTEN1X, while button 301 goes directly to ENDE, so no AKTION_X1X
  // appears.
  EXPECT_EQ(flowOf(run.trace),
            (Lines{"start \"vor/PAINT.TMP\"", "jump \"AKTION_X2X\" found", alert("Hallo"),
                   "jump \"WARTEN1X\" found", "jump \"AKTION_L303_A0X\" found", alert("Tag"),
                   "jump \"WARTEN1X\" found", "jump \"AKTION_L303_A1X\" found",
                   "jump \"WARTEN1X\" found", "jump \"ENDE\" found", kQuit + "1", "end"}));
  // The window is the one the project's properties record describes.
  EXPECT_NE(std::find_if(run.trace.begin(), run.trace.end(),
                         [](const std::string& line) {
                           // Searches the unfiltered trace, since flowOf drops the window lines.
                           // Matching the beginning and one part leaves the other fields of the
                           // line open.
                           return line.starts_with("window 30 open") &&
                                  line.find("w=320 h=200 title=\"Vorschau\"") != std::string::npos;
                         }),
            run.trace.end());
}

TEST(Mobiedit, TheExampleProjectBuildsAndStarts) {
  // A copy of the example, so that the runs leave the source tree alone.
  TempDir dir;
  const std::filesystem::path example = std::string(MOBI_TEST_DATA) + "/../../examples/projekt";
  // The iterator does not go into subdirectories, so the example has to keep everything the build
  // needs at its top level.
  for (const auto& entry : std::filesystem::directory_iterator(example))
    if (entry.is_regular_file())
      std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
  // The pictures, sounds and films the sheets name are made, not kept.
  std::string make = "cd '" + dir.str() + "' && python3 make_media.py >/dev/null 2>&1";
  // Needs python3 on the path. The script runs inside the copy, and the test stops here if the
  // media could not be made.
  ASSERT_EQ(std::system(make.c_str()), 0);
  auto run = runProgram("MOBIEDIT.EXE", dir.str(),
                        {"--build", "PROJEKT.PRJ", "--name", "WASSER", "--out", "out"}, "", false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Exit code 0 is not enough, because a project with a missing sheet is built with 0 as well; the
  // output must also be free of lines with the program's name in front.
  EXPECT_EQ(run.output.find("MOBIEDIT:"), std::string::npos) << run.output;
  std::string script = dir.read("out/WASSER.PRX");
  for (const char* label : {"[UFENSTER_X.ERKLAER.BLT.X]", "[FENSTER7X]", "[MENU_8_]",
                            "[AKTION_L309_A4X]", "UFENSTER(ERKLAER.BLT)"})
    EXPECT_NE(script.find(label), std::string::npos) << label;
  // The local variable hides the helper play(), which would open KURS.PRX anyway. This run lets
  // the title sheet go on for a while, then Escape brings up the quit question and the answer ends
  // it.
  auto play = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/WASSER.PRX"},
                         "sleep 8000\nkey escape\nanswer 1\n");
  // The title sheet's running text goes on until the quit ends it.
  EXPECT_EQ(flowOf(play.trace), (Lines{"start \"out/WASSER.PRX\"", "jump \"START\" found",
                                       "mousemove 320 400 steps=513", "mousemove 110 425 steps=211",
                                       "media \"close all\" -> 0 \"\"",
                                       "media \"open GONG.WAV alias sound\" -> 0 \"1\"",
                                       "media \"play sound from 1\" -> 0 \"\"", kQuit + "1",
                                       "lauftext passes=0 interrupted=1", "end"}));

  // The tour that scripts/run plays reaches every sheet and ends with "Programmende"; an action
  // that comes before its control exists would be ignored and leave the tour standing.
  auto tour = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/WASSER.PRX"},
                         dir.read("rundgang.input"));
  // Besides the jumps, the filter keeps ignored input, runtime errors and an exhausted input. None
  // of these is in the expected list, so a single one makes the comparison fail.
  Lines jumps;
  for (const std::string& line : tour.trace)
    if (line.starts_with("jump ") || line.starts_with("ignored ") || line.starts_with("end") ||
        line.starts_with("input exhausted") || line.find("LAUFZEITFEHLER") != std::string::npos)
      jumps.push_back(line);
  // The numbers follow from the order of the controls: AKTION_X13X belongs to control 313. A
  // control added to an early sheet of the example shifts the later ones, and both this list and
  // rundgang.input have to follow.
  EXPECT_EQ(jumps, (Lines{"jump \"START\" found",
                          "jump \"AKTION_X3X\" found",
                          "jump \"FENSTER2X\" found",
                          "jump \"AKTION_X6X\" found",
                          "jump \"WARTEN2X\" found",
                          "jump \"AKTION_X8X\" found",
                          "jump \"FENSTER3X\" found",
                          "jump \"AKTION_L309_A3X\" found",
                          "jump \"WARTEN3X\" found",
                          "jump \"AKTION_L309_A4X\" found",
                          "jump \"UFENSTER_X.ERKLAER.BLT.X\" found",
                          "jump \"WARTEN3X\" found",
                          "jump \"AKTION_X13X\" found",
                          "jump \"FENSTER5X\" found",
                          "jump \"AKTION_X19X\" found",
                          "jump \"FENSTER6X\" found",
                          "jump \"AKTION_X23X\" found",
                          "jump \"WARTEN6X\" found",
                          "jump \"AKTION_X24X\" found",
                          "jump \"FENSTER6X\" found",
                          "jump \"AKTION_X26X\" found",
                          "jump \"FENSTER7X\" found",
                          "jump \"WEITER\" found",
                          "jump \"[MENU_6_]\" found",
                          "jump \"UNTERFESTER_WARTEN\" found",
                          "jump \"AKTION_X28X\" found",
                          "jump \"ENDE\" found",
                          "end"}));
  // The quit question is not among the lines kept in jumps, so it is looked up in the whole trace.
  EXPECT_NE(std::find(tour.trace.begin(), tour.trace.end(), kQuit + "1"), tour.trace.end());
  // The rain sheet's animation record "MCI_2=360,60,620,260,..." names its corners.
  for (const char* put : {"media \"PUT SOFTVIDEO destination at 360 60 260 200\" -> 0 \"\"",
                          "media \"PUT SOFTVIDEO destination at 0 0 260 200\" -> 0 \"\""})
    EXPECT_NE(std::find(tour.trace.begin(), tour.trace.end(), put), tour.trace.end()) << put;
  // "Weiter" ends the running text of the title sheet, and every sheet comes in with its effect.
  Lines effects;
  // Both kinds go into one list so that their order is checked too: the running text has to end
  // before the first effect.
  for (const std::string& line : tour.trace)
    if (line.starts_with("effect ") || line.starts_with("lauftext ")) effects.push_back(line);
  EXPECT_EQ(effects,
            (Lines{"lauftext passes=0 interrupted=1", "effect 6 steps=32", "effect 1 steps=0",
                   "effect 8 steps=36", "effect 8 steps=36", "effect 4 steps=23"}));
}

TEST(Mobiedit, ButtonEinBlattVorReachesTheNextSheet) {
  TempDir dir;
  writeCourse(dir);
  ASSERT_EQ(build(dir).exitCode, 0);
  auto run = play(dir, "answer 1\nclick 301\nanswer 1\n");
  // The next sheet is FENSTER3X because INFO.BLT, second in the project, is a sub-window and is
  // passed over.
  EXPECT_EQ(run.trace, (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Willkommen"),
                              "jump \"AKTION_X1X\" found", "jump \"FENSTER3X\" found",
                              alert("Blatt zwei"), "input exhausted", "end"}));
}

TEST(Mobiedit, ListEntryPlaysItsAction) {
  TempDir dir;
  writeCourse(dir);
  ASSERT_EQ(build(dir).exitCode, 0);
  // The second number is the entry, counted from 0, so this picks the one with the message. It
  // comes back in the label as A0, and after the box the sheet waits again at WARTEN1X without
  // being built anew.
  auto run = play(dir, "answer 1\nselect 302 0\nanswer 1\n");
  EXPECT_EQ(run.trace, (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Willkommen"),
                              "jump \"AKTION_L302_A0X\" found", alert("Hallo"),
                              "jump \"WARTEN1X\" found", "input exhausted", "end"}));
}

TEST(Mobiedit, MenuItemJumps) {
  TempDir dir;
  writeCourse(dir);
  ASSERT_EQ(build(dir).exitCode, 0);
  // The three answers close the greeting, the message of the last sheet and the quit question that
  // this sheet asks by itself.
  auto run = play(dir, "answer 1\nmenu 1\nanswer 1\nanswer 1\n");
  EXPECT_EQ(run.trace, (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Willkommen"),
                              "jump \"[MENU_1_]\" found", "jump \"FENSTER4X\" found",
                              alert("Blatt drei"), "jump \"ENDE\" found", kQuit + "1", "end"}));
}

TEST(Mobiedit, SubWindowOpensAndReturns) {
  TempDir dir;
  writeCourse(dir);
  ASSERT_EQ(build(dir).exitCode, 0);
  // Entry 1 opens INFO.BLT, whose label carries the file name instead of a number. Once its
  // message is answered the run is back in the waiting loop of the first sheet, and the click on
  // 301 shows that the button there still works.
  auto run = play(dir, "answer 1\nselect 302 1\nanswer 1\nclick 301\nanswer 1\n");
  EXPECT_EQ(run.trace,
            (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", alert("Willkommen"),
                   "jump \"AKTION_L302_A1X\" found", "jump \"UFENSTER_X.INFO.BLT.X\" found",
                   alert("Im Unterfenster"), "jump \"WARTEN1X\" found", "jump \"AKTION_X1X\" found",
                   "jump \"FENSTER3X\" found", alert("Blatt zwei"), "input exhausted", "end"}));
}

TEST(Mobiedit, FiveThousandSheetsWithAButtonEachAreClickedThroughToTheLast) {
  // The compiler numbers controls from 301 across the whole presentation: the button of the
  // last sheet has id 5300, far beyond the thousand ids a player once took.
  constexpr int kSheets = 5000;
  TempDir dir;
  Lines project{"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1"};
  for (int k = 1; k <= kSheets; ++k) {
    std::string name = "S" + std::to_string(k) + ".BLT";
    dir.write(name, records({kWhite, kMain, "BUTTON0=20,40,120,70,Vor,system,,,,,,,,1,"}));
    project.push_back(name);
  }
  dir.write("KURS.PRJ", records(project));
  auto compiled = build(dir);
  ASSERT_EQ(compiled.exitCode, 0) << compiled.output;

  std::string input;
  // Sheet k has a single control, so its id is 300 + k: 301 on the first sheet, 5300 on the last.
  for (int k = 1; k <= kSheets; ++k) input += "click " + std::to_string(300 + k) + "\n";
  input += "key escape\nanswer 1\n";
  auto run = play(dir, input);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Lines want{"start \"out/KURS.PRX\"", "jump \"START\" found"};
  for (int k = 1; k <= kSheets; ++k) {
    want.push_back("jump \"AKTION_X" + std::to_string(k) + "X\" found");
    // The last sheet has no successor, and its button shows the same sheet again: for k = 5000 the
    // minimum of 5001 and 5000 gives FENSTER5000X.
    want.push_back("jump \"FENSTER" + std::to_string(std::min(k + 1, kSheets)) + "X\" found");
  }
  want.push_back(kQuit + "1");
  want.push_back("end");
  // Where it went wrong, rather than ten thousand lines.
  auto [got, expected] =
      std::mismatch(run.trace.begin(), run.trace.end(), want.begin(), want.end());
  // The mismatch search stops at the end of the shorter range, so both iterators must have reached
  // their ends; one alone would mean that a trace is merely the beginning of the other. The
  // message tests for the end before it reads a line.
  EXPECT_TRUE(got == run.trace.end() && expected == want.end())
      << "line " << (got - run.trace.begin()) << ": " << (got == run.trace.end() ? "(end)" : *got)
      << " instead of " << (expected == want.end() ? "(end)" : *expected);
}
