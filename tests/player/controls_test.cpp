// BUTTON(, ADDLIST( and ADDCOMBO(: what each kind creates, where, with which table entry, and
// the jumps their clicks and selections make during the waits.

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/controls_qt.h"
#include "player/controls_test_windows.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"
#include "support/trace_lines.h"

using mobi::test::ControlTestWindows;
using mobi::test::RunHarness;
using namespace mobi;
using Lines = std::vector<std::string>;

namespace {

// Runs control commands against windows 30 and 28 and checks the widgets, table entries and jumps
// that follow. Single lines go straight to Interpreter::dispatch; whole scripts go through
// RunHarness, whose input lines act during WAIT() and whose trace is compared line by line.
// Passing an interpreter to the run keeps its tables and state readable afterwards. The test
// windows are declared before the interpreter, so they exist before the first control is made and
// outlive it.
std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, "OK"); }

// Creation lines carry positions and texts that most tests do not care about; without them the
// comparison covers what happens afterwards.
Lines withoutCreates(const Lines& lines) { return mobi::test::traceWithout(lines, {"control "}); }

}  // namespace

TEST(Controls, PushButtonJumpsAndCheckBoxClickDoesNotEndTheWait) {
  ControlTestWindows windows;
  RunHarness h;
  // The arguments of BUTTON( are kind, x, y, width, height, id, label and text, as the create
  // lines below show. ALERT(1,nie,...) directly after WAIT() would appear in the trace if the wait
  // ended without a jump.
  h.writeScript("K.PRX",
                {"BUTTON(1,10,50,80,20,6,X,Haken)", "BUTTON(0,10,10,80,25,5,WEITER,Weiter)",
                 "WAIT()", "ALERT(1,nie,1,OK)", "[WEITER]", "ALERT(1,da,1,OK)"});
  player::Interpreter in{mobi::test::context()};
  // The click on the check box leaves no jump line although its label X does not exist, so no jump
  // was even tried. The wait goes on until the push button is clicked.
  Lines got = h.run("K.PRX", "click 6\nclick 5\n", &in);
  EXPECT_EQ(got, (Lines{"control 6 create kind=1 x=10 y=50 w=80 h=20 text=\"Haken\"",
                        "control 5 create kind=0 x=10 y=10 w=80 h=25 text=\"Weiter\"",
                        "jump \"WEITER\" found", alert("da")}));
  // The click still did its work on the widget.
  EXPECT_TRUE(platform::controlChecked(30, 6));
}

TEST(Controls, IdsBeyondTheOldThousandJumpButTheVideoButtonsDoNot) {
  // A large presentation numbers its controls far beyond 999, and beyond 32767 ids are still the
  // window system's 16 bits. The ids of a video's buttons and slider stay the player's own.
  ControlTestWindows windows;
  RunHarness h;
  // 65535 is the largest 16-bit id. 9991 is created with an empty label.
  h.writeScript("K.PRX", {"BUTTON(0,10,10,80,25,5300,EINS,a)", "BUTTON(0,10,40,80,25,65535,ZWEI,b)",
                          "BUTTON(0,10,70,80,25,9991,,c)", "WAIT()", "ALERT(1,nie,1,OK)", "[EINS]",
                          "WAIT()", "ALERT(1,nie,1,OK)", "[ZWEI]", "ALERT(1,da,1,OK)"});
  player::Interpreter in{mobi::test::context()};
  // The click on 9991 comes first and leaves no trace line, and the same wait then takes the click
  // on 5300.
  Lines got = h.run("K.PRX", "click 9991\nclick 5300\nclick 65535\n", &in);
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"EINS\" found", "jump \"ZWEI\" found", alert("da")}));
}

TEST(Controls, AnIdMadeTwiceNamesTheFirstUntilItIsGone) {
  ControlTestWindows windows;
  platform::ControlSpec spec;
  spec.id = 7;
  spec.text = "erster";
  // A second control with the same id is accepted, but lookups go on finding the first.
  ASSERT_TRUE(platform::createControl(30, spec));
  spec.text = "zweiter";
  ASSERT_TRUE(platform::createControl(30, spec));
  EXPECT_EQ(platform::controlText(30, 7), "erster");
  // The widget is deleted directly and not through destroyControl, so the lookup has to cope with
  // a control that vanished on its own and move on to the next one with this id.
  delete platform::findControl(30, 7);
  EXPECT_EQ(platform::controlText(30, 7), "zweiter");
  platform::destroyControl(30, 7);
  EXPECT_FALSE(platform::controlExists(30, 7));
}

TEST(Controls, KindsTheirTableEntriesAndTexts) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  in.dispatch("BUTTON(2,0,0,50,20,1,A,Radio)");
  in.dispatch("BUTTON(4,0,30,50,50,2,B,)");
  in.dispatch("BUTTON(5,0,90,50,20,3,C,)");
  // In the text, byte 0x1B stands for a comma, which would otherwise end the argument, and 0x1C
  // for a line break. The literal is split because "c" is a hex digit.
  in.dispatch(
      "BUTTON(7,0,120,50,50,4,CENTER,a\x1B b\x1C"
      "c)");
  in.dispatch("BUTTON(9,0,180,50,20,7,LOS,Los)");
  in.dispatch("BUTTON(3,0,210,50,20,8,BILD,1,2)");
  // Kinds 2, 4, 5 and 7 store a fixed word for their kind in place of the label given, while kinds
  // 9 and 3 keep the label as the target of their jump.
  const auto& c = in.tables().controls;
  EXPECT_EQ(c[1], "RADIO");
  EXPECT_EQ(c[2], "LIST");
  EXPECT_EQ(c[3], "COMBO");
  EXPECT_EQ(c[4], "CHECK");
  EXPECT_EQ(c[7], "LOS");
  EXPECT_EQ(c[8], "BILD");
  EXPECT_EQ(platform::controlText(30, 4), "a, b\r\nc");
  // Empty picture slots give handle 0 twice; the button draws nothing. Its window text is the
  // pair through the text codec, which turns the comma into the codec's byte.
  EXPECT_EQ(platform::controlText(30, 8),
            "0\x1B"
            "0");
  EXPECT_EQ(platform::controlKindOf(platform::findControl(30, 7)),
            platform::ControlKind::PushButton);
  EXPECT_TRUE(platform::findControl(30, 2)->font().italic());  // the player's standard font
  // Kind 9 is an ordinary push button to the window layer, but it does not get the italic font the
  // list box has.
  EXPECT_FALSE(platform::findControl(30, 7)->font().italic());

  // Long captions are cut, text boxes hold everything; ADDLIST( selects the first entry.
  in.dispatch("BUTTON(0,0,0,50,20,10,X," + std::string(300, 'k') + ")");
  in.dispatch("BUTTON(7,0,0,50,20,11,X," + std::string(600, 't') + ")");
  EXPECT_EQ(platform::controlText(30, 10), std::string(240, 'k'));
  EXPECT_EQ(platform::controlText(30, 11), std::string(600, 't'));
  in.dispatch("ADDLIST(2,Eins)");
  in.dispatch("ADDLIST(2,Zwei)");
  in.dispatch("ADDCOMBO(3,a\x1B b)");  // entries are not decoded
  // Adding the second entry leaves the selection on the first, and the text of a list box asked
  // for without an index is that of the selected entry.
  EXPECT_EQ(platform::controlSelection(30, 2), 0);
  EXPECT_EQ(platform::controlText(30, 2), "Eins");
  EXPECT_EQ(platform::controlText(30, 3), "a\x1B b");
}

TEST(Controls, PositionsFollowTheScrollOffsetsAndTheSubWindow) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  // The horizontal offset is subtracted and the vertical one added: 10 - 5 = 5 and 50 + (-20) =
  // 30.
  in.state().offsetX = 5;
  in.state().offsetY = -20;
  in.dispatch("BUTTON(0,10,50,80,25,1,A,a)");
  // Kind 6 makes no widget. It enters a rectangle in the table of action fields, stored by its
  // edges: 5 + 80 = 85 and 30 + 25 = 55.
  in.dispatch("BUTTON(6,10,50,80,25,2,F,)");
  EXPECT_EQ(platform::findControl(30, 1)->geometry(), QRect(5, 30, 80, 25));
  const auto& f = in.tables().actionFields[2];
  EXPECT_EQ((std::array<int, 4>{f.x1, f.y1, f.x2, f.y2}), (std::array<int, 4>{5, 30, 85, 55}));
  EXPECT_EQ(in.tables().mainRange.low, 2);
  EXPECT_TRUE(in.tables().subRange.empty());

  // Sub-window mode: the sub-window's scroll, also while its lines are replayed.
  in.windows().subWindow.isTarget = true;
  // The sub-window's own scroll replaces the main offsets, with the same signs: 10 - 3 = 7 and 10
  // + (-4) = 6.
  in.windows().subWindow.scrollX = 3;
  in.windows().subWindow.scrollY = -4;
  in.state().repainting = true;
  in.dispatch("BUTTON(0,10,10,40,20,3,B,b)");
  in.dispatch("BUTTON(6,10,10,40,20,9,G,)");
  in.dispatch("BUTTON(4,60,10,40,60,4,L,)");
  in.dispatch("ADDLIST(4,unten)");
  EXPECT_EQ(platform::findControl(28, 3)->geometry(), QRect(7, 6, 40, 20));
  EXPECT_EQ(platform::controlText(28, 4), "unten");
  EXPECT_EQ(in.tables().subRange.low, 9);
  // The range of the main window takes in the sub-window's field 9 too, so it now runs from 2 to
  // 9, while subRange starts at 9.
  EXPECT_EQ(in.tables().mainRange.high, 9);

  // Replaying window 30's block makes no controls and adds no entries.
  in.windows().subWindow.isTarget = false;
  in.dispatch("BUTTON(0,10,10,40,20,5,C,c)");
  in.dispatch("ADDLIST(4,nie)");
  EXPECT_FALSE(platform::controlExists(30, 5));
  EXPECT_EQ(platform::controlEntryCount(28, 4), 1);
  // Window 30 still has just button 1, since action field 2 is not a control.
  EXPECT_EQ(platform::controlCount(30), 1);
}

TEST(Controls, EditViewSuppressionAndBadIds) {
  ControlTestWindows windows;
  RunHarness h;
  // Three lines are refused with a beep each: the id 65536, the id -1 and the picture slot 32768.
  // The script continues after every one of them.
  h.writeScript("K.PRX",
                {"BUTTON(4,10,10,80,80,1,L,)", "BUTTON(0,10,100,80,25,2,WEITER,x)",
                 "BUTTON(0,1,1,1,1,65536,X,x)", "BUTTON(0,1,1,1,1,-1,X,x)",
                 "BUTTON(3,1,1,1,1,3,X,1,32768)", "WAIT()", "[WEITER]", "ALERT(1,nie,1,OK)"});
  player::Interpreter in{mobi::test::context()};
  in.flags() = {.standalone = false, .askBeforeQuit = false, .editView = true};
  Lines got = h.run("K.PRX", "click 2\n", &in);
  // Bad ids and picture slots beep; the edit view waits for nothing and jumps nowhere.
  EXPECT_EQ(withoutCreates(got), (Lines{"beep", "beep", "beep"}));
  EXPECT_FALSE(platform::controlEnabled(30, 1));
  EXPECT_FALSE(platform::findControl(30, 1)->font().italic());  // the system font
  EXPECT_FALSE(platform::controlEnabled(30, 2));

  // What the controls change in the editor's window is part of its drawing: no repaint remains.
  platform::destroyControls(30);
  // A new interpreter with the same flags starts with empty tables, after the controls of the run
  // were removed from the window.
  player::Interpreter edit{mobi::test::context()};
  edit.flags() = in.flags();
  auto& queue = mobi::test::context().events();
  // A repaint of window 30 is put into the queue before each line, in place of one that the
  // changed control would cause. Dispatching the line has to take it out again.
  for (const char* line : {"BUTTON(4,10,10,80,80,1,L,)", "ADDLIST(1,Eins)"}) {
    platform::Event repaint;
    repaint.kind = platform::EventKind::Repaint;
    repaint.window = 30;
    queue.post(repaint);
    edit.dispatch(line);
    EXPECT_TRUE(queue.empty()) << line;
  }
  EXPECT_EQ(platform::controlEntryCount(30, 1), 1);

  platform::destroyControls(30);
  player::Interpreter suppressed{mobi::test::context()};
  // With this flag the line leaves neither a widget nor a table entry, so nothing remains that a
  // later click could jump for.
  suppressed.flags().controlsSuppressed = true;
  suppressed.dispatch("BUTTON(0,10,100,80,25,2,WEITER,x)");
  EXPECT_EQ(platform::controlCount(30), 0);
  EXPECT_TRUE(suppressed.tables().controlAt(2).empty());
}

TEST(Controls, ListSelectionJumpsOncePerChangeAlsoByArrowKeys) {
  ControlTestWindows windows;
  RunHarness h;
  // A selection jumps to a label built from id and entry index: entry 2 of control 12 gives
  // AKTION_L12_A2X. Each handler returns to [W] and so to the wait for the next input line.
  h.writeScript("K.PRX", {"BUTTON(4,10,10,100,100,12,,)", "ADDLIST(12,Eins)", "ADDLIST(12,Zwei)",
                          "ADDLIST(12,Drei)", "[W]", "WAIT()", "[AKTION_L12_A0X]",
                          "ALERT(1,null,1,OK)", "GOTO(W)", "[AKTION_L12_A1X]", "ALERT(1,eins,1,OK)",
                          "GOTO(W)", "[AKTION_L12_A2X]", "ALERT(1,zwei,1,OK)", "GOTO(W)"});
  player::Interpreter in{mobi::test::context()};
  // Six inputs give three jumps. Selecting entry 2 again changes nothing, the arrow keys go from 2
  // to 1 to 0, the third one stays at the top, and entry 9 does not exist and is traced as
  // ignored.
  Lines got =
      h.run("K.PRX", "select 12 2\nselect 12 2\nkey up\nkey up\nkey up\nselect 12 9\n", &in);
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"AKTION_L12_A2X\" found", alert("zwei"), "jump \"W\" found",
                   "jump \"AKTION_L12_A1X\" found", alert("eins"), "jump \"W\" found",
                   "jump \"AKTION_L12_A0X\" found", alert("null"), "jump \"W\" found",
                   "ignored \"select 12 9\"", "input exhausted"}));
  // The interpreter remembers the entry it last jumped for, here the index 0 reached by the arrow
  // keys.
  EXPECT_EQ(in.state().lastSelection, 0);
}

TEST(Controls, ComboBoxJumpsOnEntryBeforeItsListOpens) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX", {"BUTTON(5,10,10,100,25,5,,)", "ADDCOMBO(5,A)", "ADDCOMBO(5,B)",
                          "ADDCOMBO(5,C)", "[W]", "WAIT()", "[AKTION_L5_A0X]", "ALERT(1,null,1,OK)",
                          "GOTO(W)", "[AKTION_L5_A2X]", "ALERT(1,zwei,1,OK)", "GOTO(W)"});
  // One input line makes three jumps, because a combo box already has its first entry selected
  // once entries are added.
  Lines got = h.run("K.PRX", "select 5 2\n");
  // The focus and the opening find entry 0 selected; the choice then jumps for entry 2.
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"AKTION_L5_A0X\" found", alert("null"), "jump \"W\" found",
                   "jump \"AKTION_L5_A0X\" found", alert("null"), "jump \"W\" found",
                   "jump \"AKTION_L5_A2X\" found", alert("zwei"), "jump \"W\" found",
                   "input exhausted"}));
}

TEST(Controls, ActionFieldsHighestIdWinsAndBordersMiss) {
  ControlTestWindows windows;
  RunHarness h;
  // The fields overlap: field 3 spans 10 to 110 in both directions and field 7 spans 50 to 150.
  h.writeScript("K.PRX", {"BUTTON(6,10,10,100,100,3,FELD3,)", "BUTTON(6,50,50,100,100,7,FELD7,)",
                          "[W]", "WAIT()", "[FELD3]", "ALERT(1,drei,1,OK)", "GOTO(W)", "[FELD7]",
                          "ALERT(1,sieben,1,OK)", "GOTO(W)"});
  // 60,60 lies in both fields and goes to id 7. 10,50 is on the left border of field 3 and misses,
  // 50,20 lies above field 7 and hits field 3, and the right button does not jump, so five clicks
  // give three jumps.
  Lines got = h.run("K.PRX",
                    "mouse 60 60\nmouse 10 50\nmouse 50 20\nmouse 20 20 right\n"
                    "mouse 20 20\n");
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"FELD7\" found", alert("sieben"), "jump \"W\" found",
                   "jump \"FELD3\" found", alert("drei"), "jump \"W\" found",
                   "jump \"FELD3\" found", alert("drei"), "jump \"W\" found", "input exhausted"}));
}

TEST(Controls, PictureButtonFacesComeFromThePictureSlots) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX",
                {"BUTTON(3,10,10,40,40,4,BILD,1,2)", "WAIT()", "[BILD]", "ALERT(1,bild,1,OK)"});
  // The slots are empty in this run: both handles are 0 and the click still jumps.
  Lines got = h.run("K.PRX", "click 4\n");
  // The text is the pair of handles joined by the byte 0x1B. The trace writes that byte as a
  // visible escape, hence the doubled backslash in the literal.
  EXPECT_EQ(got, (Lines{"control 4 create kind=3 x=10 y=10 w=40 h=40 text=\"0\\x1B0\"",
                        "jump \"BILD\" found", alert("bild")}));
}

TEST(Controls, AMissingActionLabelReportsAndStillEndsTheWait) {
  ControlTestWindows windows;
  RunHarness h;
  // No line of the script defines [NIRGENDS], so the click leads to a jump that must fail.
  h.writeScript("K.PRX", {"BUTTON(0,10,10,80,25,5,NIRGENDS,x)", "WAIT()", "ALERT(1,weiter,1,OK)"});
  Lines got = h.run("K.PRX", "click 5\n");
  // The failed jump is traced, then reported in an error box. After that the script goes on with
  // the line behind WAIT() instead of waiting again.
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"NIRGENDS\" missing",
                   "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. "
                   "E2|GOTO: Sprungmarke nicht gefunden!|NIRGENDS\" -> 1",
                   alert("weiter")}));
}
