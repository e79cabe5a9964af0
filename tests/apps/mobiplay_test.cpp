// MOBIPLAY.EXE end to end: the real program on the offscreen platform, played by an input file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "apps/program_runner.h"
#include "support/script_files.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// The trace line of the quit question, cut off before the answer. A test appends the button
// number: with "1" the run ends, with "2" the script goes on at the label UNTERFESTER_WARTEN.
const std::string kQuit = mobi::test::quitQuestionTrace();

// The button text keeps the blanks around &OK that the scripts here write in their ALERT commands.
// The default icon fits the scripts' ALERT(1,...); another icon number has to be passed along, as
// for ALERT(4,Start,...).
std::string alert(const std::string& text, int icon = 1) {
  return mobi::test::oneButtonBoxTrace(text, " &OK ", icon);
}

// The number that opens the text is not the script line: the second command of a script gives 3 in
// the unknown command test and 4 in the EXEC test.
std::string error(const std::string& text) { return mobi::test::runtimeErrorTrace(text); }

void writeScript(const TempDir& dir, const std::string& name, const Lines& lines) {
  mobi::test::writeScriptWithIndex(dir, name, lines);
}

// The given arguments follow the fixed switch, so a test can put options such as --max-time before
// the script name. The test's directory is the working directory, which is where the player looks
// for its scripts.
mobi::test::ProgramRun play(const TempDir& dir, const Lines& args, const std::string& input) {
  Lines all = {"--virtual-time"};
  all.insert(all.end(), args.begin(), args.end());
  return runProgram("MOBIPLAY.EXE", dir.str(), all, input);
}

}  // namespace

TEST(Mobiplay, EndAnsweredYesAndNo) {
  TempDir dir;
  // The script holds the single byte FC for the u umlaut, while the trace shows it as the UTF-8
  // pair C3 BC. The literals are split after the escape because a hex escape would otherwise
  // swallow the following "c" as another digit.
  writeScript(dir, "KURS.PRX",
              {"ALERT(4,Start,1, &OK )", "END()", "ALERT(1,nie,1, &OK )", "[UNTERFESTER_WARTEN]",
               "ALERT(1,zur\xFC"
               "ck,1, &OK )",
               "END()"});
  // The answers are used up in order: 1 closes "Start", 2 refuses to quit, 1 closes the box after
  // the label and 1 agrees to quit. The alert "nie" lies between END() and the label, so the jump
  // passes over it.
  auto run = play(dir, {"KURS.PRX"}, "answer 1\nanswer 2\nanswer 1\nanswer 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.trace, (Lines{"start \"KURS.PRX\"", alert("Start", 4), kQuit + "2",
                              "jump \"UNTERFESTER_WARTEN\" found",
                              alert("zur\xC3\xBC"
                                    "ck"),
                              kQuit + "1", "end"}));
}

TEST(Mobiplay, MissingLabelAndUnknownCommand) {
  TempDir dir;
  writeScript(dir, "KURS.PRX", {"GOTO(FEHLT)", "Unbekannt(1)", "ALERT(1,weiter,1, &OK )"});
  // Neither error stops the script: a GOTO without its label falls through to the next command.
  // The boxes also close with no answers in the input.
  auto run = play(dir, {"KURS.PRX"}, "");
  EXPECT_EQ(run.trace,
            (Lines{"start \"KURS.PRX\"", "jump \"FEHLT\" missing",
                   error("2|GOTO: Sprungmarke nicht gefunden!|FEHLT"),
                   error("3|Befehl unbekannt!|(UNBEKANNT(1))"), alert("weiter"), "end"}));
}

TEST(Mobiplay, RunWithEndInside) {
  TempDir dir;
  writeScript(dir, "KURS.PRX", {"RUN(teil.prx)", "ALERT(1,nie,1, &OK )"});
  // END() in the called script ends the whole run, not just that script, so neither alert "nie"
  // may appear. The caller writes teil.prx in small letters, yet the file TEIL.PRX is found.
  writeScript(dir, "TEIL.PRX", {"ALERT(1,Teil,1, &OK )", "END()", "ALERT(1,nie,1, &OK )"});
  auto run = play(dir, {"KURS.PRX"}, "answer 1\nanswer 1\n");
  EXPECT_EQ(run.trace,
            (Lines{"start \"KURS.PRX\"", "run \"TEIL.PRX\"", alert("Teil"), kQuit + "1", "end"}));
}

TEST(Mobiplay, WaitTimeInAllThreeFormsAndEscape) {
  TempDir dir;
  writeScript(dir, "KURS.PRX",
              {"WAIT_TIME(0)", "WAIT_TIME(2.5)", "ALERT(1,zeit,1, &OK )", "WAIT_TIME(-1)",
               "ALERT(1,taste,1, &OK )", "WAIT()"});
  // The timed wait passes by itself; the key ends the negative one; Escape in WAIT() asks.
  auto run = play(dir, {"KURS.PRX"}, "sleep 100000\nkey x\nkey escape\nanswer 1\n");
  // The waits leave no lines of their own in the trace; that each one passed shows only in what
  // follows it. The one answer in the input belongs to the quit question after Escape.
  EXPECT_EQ(run.trace,
            (Lines{"start \"KURS.PRX\"", alert("zeit"), alert("taste"), kQuit + "1", "end"}));
}

TEST(Mobiplay, InputExhaustedAndTimeLimitEndTheRun) {
  TempDir dir;
  writeScript(dir, "KURS.PRX", {"WAIT()"});
  // WAIT() has nothing left to wake it once the input is empty, so the player notes this and ends
  // instead of hanging.
  EXPECT_EQ(play(dir, {"KURS.PRX"}, "").trace,
            (Lines{"start \"KURS.PRX\"", "input exhausted", "end"}));
  // An endless loop of one second a round. The limit is in milliseconds: the jumps come at about
  // 1000, 2000 and 3000, and the fourth would fall after 3500, hence three jump lines.
  writeScript(dir, "ZEIT.PRX", {"[A]", "WAIT_TIME(1)", "GOTO(A)"});
  EXPECT_EQ(play(dir, {"--max-time", "3500", "ZEIT.PRX"}, "").trace,
            (Lines{"start \"ZEIT.PRX\"", "jump \"A\" found", "jump \"A\" found", "jump \"A\" found",
                   "time limit", "end"}));
}

TEST(Mobiplay, FindsItsScriptInThreeWays) {
  TempDir dir;
  // The first run needs this to be the only script in the directory, so B.PRX may only be written
  // after it.
  writeScript(dir, "KURS.PRX", {"ALERT(1,Kurs,1, &OK )"});
  // The only script of the current directory runs without asking.
  EXPECT_EQ(play(dir, {}, "").trace, (Lines{"start \"KURS.PRX\"", alert("Kurs"), "end"}));
  // With two scripts the file chooser asks.
  writeScript(dir, "B.PRX", {"ALERT(1,B,1, &OK )"});
  // The "file" line of the input answers the chooser. The name is traced as it was chosen, so
  // "kurs.prx" below stays in small letters although the file is KURS.PRX.
  EXPECT_EQ(play(dir, {}, "file \"B.PRX\"\n").trace,
            (Lines{"file \"*.PRX\" -> \"B.PRX\"", "start \"B.PRX\"", alert("B"), "end"}));
  // A script that does not exist brings the chooser too.
  EXPECT_EQ(play(dir, {"c:\\kurs\\start.prx"}, "file \"kurs.prx\"\n").trace,
            (Lines{"file \"*.PRX\" -> \"kurs.prx\"", "start \"kurs.prx\"", alert("Kurs"), "end"}));
}

TEST(Mobiplay, AScriptThatCannotBeOpenedBeepsAndSaysWhy) {
  TempDir dir;
  // Cancelled: nothing to name, only the beep.
  EXPECT_EQ(play(dir, {"FEHLT.PRX"}, "").trace,
            (Lines{"file \"*.PRX\" -> \"\"", "start \"\"", "beep", "end"}));
  // A chosen file that is not there is named with the reason.
  auto run = play(dir, {"FEHLT.PRX"}, "file \"AUCH.PRX\"\n");
  // The start line is written before the file is opened, so it appears although opening fails.
  EXPECT_EQ(run.trace,
            (Lines{"file \"*.PRX\" -> \"AUCH.PRX\"", "start \"AUCH.PRX\"", "beep",
                   "msgbox icon=3 default=1 buttons=\" &OK \" text=\"Die Pr\xC3\xA4sentation|"
                   "AUCH.PRX|kann nicht ge\xC3\xB6"
                   "ffnet werden.|Die Datei wurde nicht "
                   "gefunden.\" -> 1",
                   "end"}));
}

TEST(Mobiplay, MalformedCommandLineOrInputExitsWithTwo) {
  TempDir dir;
  // No KURS.PRX is written in this test: bad input is refused with its line number, counted from
  // 1, whether or not there is a script.
  auto bad = play(dir, {"KURS.PRX"}, "wink 3\n");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("line 1: unknown action"), std::string::npos) << bad.output;
  // A number too large for any answer or pause is malformed, not cut to another number.
  auto huge = play(dir, {"KURS.PRX"}, "answer 1\nanswer 99999999999\n");
  EXPECT_EQ(huge.exitCode, 2);
  EXPECT_NE(huge.output.find("line 2: expected: answer <n>"), std::string::npos) << huge.output;
  EXPECT_EQ(runProgram("MOBIPLAY.EXE", dir.str(), {"--max-time", "soon"}, "").exitCode, 2);
  EXPECT_EQ(runProgram("MOBIPLAY.EXE", dir.str(), {"--bogus"}, "").exitCode, 2);
}

TEST(Mobiplay, ExecStartsWhatTheScriptNames) {
  TempDir dir;
  dir.write("MACH.SH", "#!/bin/sh\necho \"$1\" > gemacht.txt\n");
  // The file is written as plain text and needs the execute permission before EXEC can start it.
  std::filesystem::permissions(dir.path() / "MACH.SH", std::filesystem::perms::owner_all);
  dir.write("info.txt", "x");
  writeScript(dir, "KURS.PRX", {"EXEC(mach.sh INFO.TXT)", "EXEC(FEHLT.EXE)", "WAIT_TIME(1)"});
  auto run = play(dir, {"KURS.PRX"}, "");
  EXPECT_EQ(run.trace, (Lines{"start \"KURS.PRX\"", "exec \"MACH.SH\" \"INFO.TXT\"",
                              error("4|konnte Datei nicht finden|FEHLT.EXE"), "end"}));
  // The started program runs on its own; give it a moment.
  for (int i = 0; i < 100 && !std::filesystem::exists(dir.path() / "gemacht.txt"); ++i)
    usleep(20000);
  // The script says INFO.TXT but the file on disk is info.txt. The started program must receive
  // the name as it is on disk, or it could not open it on a case-sensitive file system.
  EXPECT_NE(dir.read("gemacht.txt").find("info.txt"), std::string::npos);
}

TEST(Mobiplay, WithoutItsMediaModuleMediaCommandsFailAsWithoutAMultimediaSystem) {
  // A player copied without the module beside it: every media command answers -1 with an empty
  // text, so a video reports that no video system is installed and the script goes on.
  TempDir dir;
  std::filesystem::copy_file(std::string(MOBI_PROGRAM_DIR) + "/MOBIPLAY.EXE",
                             dir.path() / "MOBIPLAY.EXE");
  dir.write("FILM.AVI", "x");
  dir.write("TON.WAV", "y");
  writeScript(
      dir, "K.PRX",
      {"PLAYAVI(0,FILM.AVI,0,0,100,100)", "PLAYSOUND(0,TON.WAV)", "ALERT(1,weiter,1, &OK )"});
  // The program is named relative to the build's program directory, so the copy in the test
  // directory is reached by a relative path.
  std::string program =
      std::filesystem::relative(dir.path() / "MOBIPLAY.EXE", MOBI_PROGRAM_DIR).string();
  auto run = runProgram(program, dir.str(), {"--virtual-time", "K.PRX"}, "answer 1\nanswer 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // 4294967295 is -1 shown as an unsigned 32-bit number, 2^32 - 1.
  const Lines want{"start \"K.PRX\"", "media \"close all\" -> 0 \"\"",
                   "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 4294967295 \"\""};
  ASSERT_GE(run.trace.size(), want.size());
  EXPECT_EQ(Lines(run.trace.begin(), run.trace.begin() + 3), want);
  // With start position 0, rfind can match only at the very beginning, so this tests a prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(run.trace[3].rfind(
                "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E7|", 0),
            0u)
      << run.trace[3];
  EXPECT_EQ(run.trace[4], "media \"close all\" -> 4294967295 \"\"");
  EXPECT_EQ(run.trace[5], "media \"open TON.WAV alias sound\" -> 4294967295 \"\"");
  // The end is checked from the back, so the number of lines between the failed sound and the last
  // alert does not matter.
  EXPECT_EQ(run.trace.back(), "end");
  EXPECT_EQ(run.trace[run.trace.size() - 2], alert("weiter"));
}
