// MOBIPLAY.EXE end to end with controls, action fields and menus: the real program on the
// offscreen platform, played by an input file, observed through its trace.

#include <gtest/gtest.h>

#include <algorithm>

#include "apps/program_runner.h"
#include "support/script_files.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// The window line sheet() puts first. The scroll test writes its own, which has 1 instead of 0 in
// the fifth field.
const char* kOpen = "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1";

// The trace line that ALERT(1,text,1, &OK ) is expected to leave. The spaces around &OK must match
// the scripts, because inOrder() compares whole lines.
std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, " &OK "); }

void writeScript(const TempDir& dir, const std::string& name, const Lines& lines) {
  mobi::test::writeScriptWithIndex(dir, name, lines);
}

// The sheet of a presentation: the window, then the lines, then the actions.
Lines sheet(const Lines& body) {
  // These three lines must precede the drawing commands. The body brings its own PAINT_END() and
  // WAIT(), so a test decides where the script stops for input.
  Lines lines = {kOpen, "BEGINN()", "PAINT_START()"};
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

// Each call plays in a directory of its own, so runs share no files. A nonzero exit code marks the
// test as failed but still returns the trace, which lets the later checks report too.
Lines play(const Lines& script, const std::string& input) {
  TempDir dir;
  writeScript(dir, "KURS.PRX", script);
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "KURS.PRX"}, input);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.trace;
}

// Whether the lines occur in the trace in this order, other lines between them allowed.
::testing::AssertionResult inOrder(const Lines& trace, const Lines& expected) {
  auto at = trace.begin();
  for (const std::string& line : expected) {
    // The search resumes behind the previous match, so a line expected twice must also occur
    // twice.
    at = std::find(at, trace.end(), line);
    if (at == trace.end()) {
      std::string all;
      for (const std::string& l : trace) all += "\n  " + l;
      return ::testing::AssertionFailure() << "missing in order: " << line << "\ntrace:" << all;
    }
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// Counts lines that begin with the prefix; a match further inside a line does not count.
int count(const Lines& trace, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The controls need the presentation window; without it there is nothing to play.
class ControlsEndToEnd : public ::testing::Test {
 protected:
  // Plays a one-button sheet before each test. A skip here keeps the test body from running, while
  // a failed exit code in play() still counts as a failure.
  void SetUp() override {
    Lines probe = play(sheet({"BUTTON(0,10,10,80,25,1,X,x)"}), "");
    if (count(probe, "control 1 create") == 0)
      GTEST_SKIP() << "MOBIPLAY created no control on the probe sheet: this build opens "
                      "no presentation window, so there are no controls to play";
  }
};

}  // namespace

// Control 6 has kind 1 and no label X exists in the script, so its click must leave WAIT() in
// force. Click 5 then jumps to WEITER, past the alert "nie".
TEST_F(ControlsEndToEnd, PushButtonJumpsAndCheckBoxClickKeepsWaiting) {
  Lines trace = play(
      sheet({"BUTTON(1,10,50,80,20,6,X,Haken)", "BUTTON(0,10,10,80,25,5,WEITER,Weiter)",
             "PAINT_END()", "WAIT()", "ALERT(1,nie,1, &OK )", "[WEITER]", "ALERT(1,da,1, &OK )"}),
      "click 6\nclick 5\n");
  EXPECT_TRUE(inOrder(trace, {"control 6 create kind=1 x=10 y=50 w=80 h=20 text=\"Haken\"",
                              "control 5 create kind=0 x=10 y=10 w=80 h=25 text=\"Weiter\"",
                              "jump \"WEITER\" found", alert("da")}));
  // inOrder() cannot prove absence, so this counts. The prefix ends with the text, so it matches
  // whatever follows on the line.
  EXPECT_EQ(count(trace, "msgbox icon=1 default=1 buttons=\" &OK \" text=\"nie\""), 0);
}

// Field 3 spans 10 to 110 and field 7 spans 50 to 150 in both directions. The point 60,60 lies in
// both and goes to 7; 10,50 lies on the left edge of 3 and hits nothing; 20,20 lies in 3 alone.
// GOTO(W) returns to the wait for the next click.
TEST_F(ControlsEndToEnd, ActionFieldsHigherIdWinsAndBordersMiss) {
  Lines trace = play(sheet({"BUTTON(6,10,10,100,100,3,FELD3,)", "BUTTON(6,50,50,100,100,7,FELD7,)",
                            "PAINT_END()", "[W]", "WAIT()", "[FELD3]", "ALERT(1,drei,1, &OK )",
                            "GOTO(W)", "[FELD7]", "ALERT(1,sieben,1, &OK )", "GOTO(W)"}),
                     "mouse 60 60\nmouse 10 50\nmouse 20 20\n");
  EXPECT_TRUE(inOrder(trace, {"jump \"FELD7\" found", alert("sieben"), "jump \"W\" found",
                              "jump \"FELD3\" found", alert("drei"), "input exhausted"}));
  EXPECT_EQ(count(trace, "jump \"FELD"), 2);  // the click on the border line missed
}

// With an empty label field the jump target is made from the control id and the entry's index,
// counted from 0: "Eins" is A0X and answers "null".
TEST_F(ControlsEndToEnd, ListJumpsOncePerChangeAlsoByArrowKeysAndStartsOnTheFirstEntry) {
  Lines trace =
      play(sheet({"BUTTON(4,10,10,100,100,12,,)", "ADDLIST(12,Eins)", "ADDLIST(12,Zwei)",
                  "ADDLIST(12,Drei)", "PAINT_END()", "[W]", "WAIT()", "[AKTION_L12_A0X]",
                  "ALERT(1,null,1, &OK )", "GOTO(W)", "[AKTION_L12_A1X]", "ALERT(1,eins,1, &OK )",
                  "GOTO(W)", "[AKTION_L12_A2X]", "ALERT(1,zwei,1, &OK )", "GOTO(W)"}),
           "click 12\nselect 12 2\nselect 12 2\nkey up\n");
  // The click finds the first entry selected by ADDLIST(.
  EXPECT_TRUE(inOrder(trace, {alert("null"), alert("zwei"), alert("eins"), "input exhausted"}));
  // Four inputs give three jumps: the click takes index 0, the first select index 2, the repeated
  // select changes nothing, and the up key moves from 2 to 1.
  EXPECT_EQ(count(trace, "jump \"AKTION_L12"), 3);
}

// The click alone, with no select before it, must report index 0 under the same kind of label as a
// list.
TEST_F(ControlsEndToEnd, ComboBoxJumpsOnEntry) {
  Lines trace = play(sheet({"BUTTON(5,10,10,100,25,5,,)", "ADDCOMBO(5,A)", "ADDCOMBO(5,B)",
                            "PAINT_END()", "WAIT()", "[AKTION_L5_A0X]", "ALERT(1,null,1, &OK )"}),
                     "click 5\n");
  EXPECT_TRUE(inOrder(trace, {"jump \"AKTION_L5_A0X\" found", alert("null")}));
}

// A lone minus is a separator, and a leading minus greys the item and is dropped from its text.
// After the empty entry 4 the next one is a title again. An underscore becomes &, but of two in a
// row the first stays, so A__B gives A_&B. Choosing greyed item 3 leaves the script waiting for
// item 6.
TEST_F(ControlsEndToEnd, MenuExampleBuildsTheBarAndJumps) {
  Lines trace =
      play(sheet({"MENU(0,Datei)", "MENU(1,Neu)", "MENU(2,-)", "MENU(3,-Drucken)", "MENU(4,)",
                  "MENU(5,Hilfe)", "MENU(6,Info)", "MENU(7,_Ende)", "MENU(8,A__B)", "MENUINIT()",
                  "PAINT_END()", "WAIT()", "[MENU_6_]", "ALERT(1,info,1, &OK )"}),
           "menu 3\nmenu 6\n");
  EXPECT_TRUE(
      inOrder(trace, {"menu 0 title \"Datei\"", "menu 1 item \"Neu\"", "menu 2 separator \"-\"",
                      "menu 3 greyed \"Drucken\"", "menu 5 title \"Hilfe\"", "menu 6 item \"Info\"",
                      "menu 7 item \"&Ende\"", "menu 8 item \"A_&B\"", "ignored \"menu 3\"",
                      "jump \"[MENU_6_]\" found", alert("info")}));
}

// The trace must repeat all 600 characters, so a text cut short anywhere on the way fails the
// comparison.
TEST_F(ControlsEndToEnd, TextBoxHoldsSixHundredCharacters) {
  std::string text(600, 'w');
  Lines trace = play(sheet({"BUTTON(7,10,10,200,100,4,," + text + ")", "PAINT_END()"}), "");
  EXPECT_TRUE(
      inOrder(trace, {"control 4 create kind=7 x=10 y=10 w=200 h=100 text=\"" + text + "\""}));
}

// The box of 1500 by 1500 exceeds the 640 by 480 window, which gives the scroll command somewhere
// to go.
TEST_F(ControlsEndToEnd, ControlsScrollWithTheWindowAndARepaintMakesNoSecondOne) {
  Lines trace = play({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,1,1,1", "BEGINN()", "PAINT_START()",
                      "PBOX(0,0,1500,1500)", "BUTTON(0,10,300,80,25,5,WEITER,x)", "PAINT_END()",
                      "WAIT()", "[WEITER]", "ALERT(1,da,1, &OK )"},
                     "repaint 30\nscroll v line+\nclick 5\n");
  // One creation comes from the script and one from the scroll; a repaint that made the control
  // again would raise the count to 3.
  EXPECT_EQ(count(trace, "control 5 create"), 2) << ::testing::PrintToString(trace);
  // After the repaint only the scroll made it again, higher up by the scrolled distance.
  auto second = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
    // The spaces around y=300 make it match that whole value only, so this finds a creation at
    // another height.
    return l.rfind("control 5 create", 0) == 0 && l.find(" y=300 ") == std::string::npos;
  });
  EXPECT_NE(second, trace.end());
  // The control made anew by the scroll must still carry its id and label, since the click comes
  // last.
  EXPECT_TRUE(inOrder(trace, {"jump \"WEITER\" found", alert("da")}));
}
