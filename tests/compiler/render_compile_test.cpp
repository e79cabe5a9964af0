// The sheet rendering compile in edit view and preview: PAINT.TMP with the differences from
// the project compile, its index in preview mode, and renders that repeat byte for byte.

#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/render_compile.h"
#include "compiler/script_lines.h"
#include "support/temp_dir.h"

using mobi::compiler::RenderMode;
using mobi::compiler::renderScript;
using mobi::test::Lines;
using mobi::test::records;
using mobi::test::scriptLines;

namespace {

// One sheet with a record for nearly each case in which the two render modes part, shared by the
// tests below so that their expected lists can be laid side by side. The list entries of BUTTON4
// carry an action and its parameter divided by \x1B. The closing AKTION record, which would end
// the program, leaves no line in either mode.
const std::string kSheet = records({
    "Hintergrund=1,16777215,0,0",
    "WINEIGENSCHAFTEN=0,0",
    "LAUFSCHRIFT=0,0.02,10,20,300,60,255,Arial,-17,0,400,0,0,Lauf",
    "TEXT=10,70,200,90,0,Arial,-17,0,400,0,0,1,Titel",
    "UWIN=20,100,220,200,255",
    "MCI_1=0,0,32,32,FILM.AVI",
    "MCI_2=0,0,32,32,T.FLC",
    "MCI_3=0,0,32,32,G.WAV",
    "MCI_9=0,0,32,32,X",
    "MOUSE=1,2,3,4",
    "BUTTON0=0,0,10,10,Vor,system,,,,,,,,1,",
    "BUTTON0=0,0,10,10,Ton,system,,,,,,,,8,G.WAV",
    "BUTTON0=0,0,10,10,Nichts,system,,,,,,,,0,",
    "BUTTON6=5,5,25,25,Feld,system,,,,,,,,9,B.BMP",
    "BUTTON3=0,0,10,10,Bild,system,,,,,,AUF.BMP,,12,Hallo",
    "BUTTON4=0,0,10,10,L,system,,,,,,A{8\x1BX.WAV},B{1\x1B},",
    "AKTION=6,",
});

// The properties stand second on purpose: the preview has to pick them out and put them first. The
// sheet path beside them has no effect on the output.
const std::string kProject = records({"C:\\K\\A.BLT", "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1"});

}  // namespace

// The edit view draws what can be placed on a sheet instead of running it. Running text becomes a
// box with its text, each medium a box with the name of its kind, a mouse path a line.
// DEFLINE(1,1) is set back to (0,1) after each use so that later shapes keep the normal line.
TEST(RenderCompile, EditViewDrawsStandInsAndMakesNoJumps) {
  // The project is passed but its properties are not written. Buttons lead to ENDE whatever their
  // action, even 0. The action field is drawn as a box and takes no number, so the picture button
  // is 304 here and 305 in the preview.
  EXPECT_EQ(scriptLines(renderScript(kSheet, RenderMode::EditView, kProject)),
            (Lines{"BEGINN()",
                   "[START]",
                   "PAINT_START()",
                   "CLR(16777215)",
                   "COLOR(255,16777215)",
                   "SCHRIFT(Arial,-17,0,400,0,0)",
                   "BOX(10,20,300,60)",
                   "TEXT(Lauf,10,20,300,60,0)",
                   "COLOR(0,16777215)",
                   "BOX(10,70,200,90)",
                   "SCHRIFT(Arial,-17,0,400,0,0)",
                   "TEXT(Titel,10,70,200,90,1)",
                   "DEFLINE(1,1)",
                   "COLOR(255,16777215)",
                   "BOX(20,100,220,200)",
                   "DEFLINE(0,1)",
                   "COLOR(0,16777215)",
                   "BOX(0,0,32,32)",
                   "TEXT(VIDEO,0,0,32,32,1)",
                   "COLOR(0,16777215)",
                   "BOX(0,0,32,32)",
                   "TEXT(ANIMATION,0,0,32,32,1)",
                   "COLOR(0,16777215)",
                   "BOX(0,0,32,32)",
                   "TEXT(SOUND,0,0,32,32,1)",
                   "COLOR(0,16777215)",
                   "BOX(0,0,32,32)",
                   "TEXT(unbekannt,0,0,32,32,1)",
                   "COLOR(0,16777215)",
                   "DEFLINE(1,1)",
                   "LINE(1,2,3,4)",
                   "DEFLINE(0,1)",
                   "BUTTON(0,0,0,10,10,301,ENDE,Vor)",
                   "BUTTON(0,0,0,10,10,302,ENDE,Ton)",
                   "BUTTON(0,0,0,10,10,303,ENDE,Nichts)",
                   "COLOR(0,16777215)",
                   "BOX(5,5,25,25)",
                   "SCHRIFT(Arial,-9,0,400,0,0)",
                   "TEXT(Aktionsfeld,5,5,25,25,1)",
                   "GRAFIKLOAD(AUF.BMP,1)",
                   "BUTTON(3,0,0,10,10,304,ENDE,1,1)",
                   "BUTTON(4,0,0,10,10,305,,)",
                   "ADDLIST(305,A)",
                   "ADDLIST(305,B)",
                   "[ENDE]",
                   "End()"}));
}

// The preview starts media and gives working actions a section behind End(), which returns to
// WARTEN1X. Labels count buttons, not sections: the first button leads straight to ENDE and the
// third has no action, so only X2, X4 and X5 exist. List entries are named by button number and
// position, as in L306_A1X; that one would leave the sheet and therefore only goes back to
// waiting.
TEST(RenderCompile, PreviewPlaysMediaAndLetsOnlyShowingActionsWork) {
  EXPECT_EQ(
      scriptLines(renderScript(kSheet, RenderMode::Preview, kProject)),
      (Lines{"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "BEGINN()", "[START]", "PAINT_START()",
             "CLR(16777215)", "COLOR(255,16777215)", "SCHRIFT(Arial,-17,0,400,0,0)",
             "LAUFTEXT(0,0.02,10,20,300,60,Lauf)", "COLOR(0,16777215)",
             "SCHRIFT(Arial,-17,0,400,0,0)", "TEXT(Titel,10,70,200,90,1)",
             "UNTERFENSTER(20,100,220,200)", "PLAYAVI(0,FILM.AVI,0,0,32,32)",
             "PLAYANI(0,T.FLC,0,0,32,32)", "PLAYSOUND(0,G.WAV)", "MOUSEMOVE(1,2)", "MOUSEMOVE(3,4)",
             // Leaving the sheet ends the preview; no action at all has no label.
             "BUTTON(0,0,0,10,10,301,ENDE,Vor)", "BUTTON(0,0,0,10,10,302,AKTION_X2X,Ton)",
             "BUTTON(0,0,0,10,10,303,,Nichts)", "BUTTON(6,5,5,20,20,304,AKTION_X4X,Feld)",
             "GRAFIKLOAD(AUF.BMP,1)", "BUTTON(3,0,0,10,10,305,AKTION_X5X,1,1)",
             "BUTTON(4,0,0,10,10,306,,)", "ADDLIST(306,A)", "ADDLIST(306,B)", "PAINT_END()",
             "[WARTEN1X]", "WAIT()", "[ENDE]", "End()", "[AKTION_X2X]", "PLAYSOUND(0,G.WAV)",
             "GOTO(WARTEN1X)", "[AKTION_X4X]", "PLAYGRAFIK(0,B.BMP)", "GOTO(WARTEN1X)",
             "[AKTION_X5X]", "ALERT(1,Hallo,1, &OK )", "GOTO(WARTEN1X)", "[AKTION_L306_A0X]",
             "PLAYSOUND(0,X.WAV)", "GOTO(WARTEN1X)", "[AKTION_L306_A1X]", "GOTO(WARTEN1X)"}));
}

// Both modes write to the same PAINT.TMP, so each result has to be read before the next render
// replaces it.
TEST(RenderCompile, WritesPaintTmpAndInPreviewItsIndexIdenticallyEachTime) {
  mobi::test::TempDir dir;
  mobi::compiler::CompileFeedback feedback;
  auto edit = mobi::compiler::renderCompile(kSheet, RenderMode::EditView, "", dir.str(), feedback);
  ASSERT_TRUE(edit.ok);
  // The edit view has no jumps to look up and reports no index path.
  EXPECT_TRUE(edit.indexPath.empty());
  std::string first = dir.read("PAINT.TMP");
  ASSERT_TRUE(
      mobi::compiler::renderCompile(kSheet, RenderMode::EditView, "", dir.str(), feedback).ok);
  EXPECT_EQ(dir.read("PAINT.TMP"), first);

  auto preview =
      mobi::compiler::renderCompile(kSheet, RenderMode::Preview, "", dir.str(), feedback);
  ASSERT_TRUE(preview.ok);
  EXPECT_EQ(preview.indexPath, (dir.path() / "PAINT.INX").string());
  std::string script = dir.read("PAINT.TMP"), index = dir.read("PAINT.INX");
  // Without a project the preview starts at BEGINN().
  EXPECT_EQ(scriptLines(script)[0], "BEGINN()");
  EXPECT_EQ(scriptLines(index)[0], "[START]");
  // BEGINN() with its line end takes 10 bytes and [START] 9, so the offset is 19. With a
  // properties line in front it would be larger.
  EXPECT_EQ(scriptLines(index)[1], "19");
  ASSERT_TRUE(
      mobi::compiler::renderCompile(kSheet, RenderMode::Preview, "", dir.str(), feedback).ok);
  // Comparing bytes would catch anything that changes from run to run, such as a counter carried
  // over from the render before.
  EXPECT_EQ(dir.read("PAINT.TMP"), script);
  EXPECT_EQ(dir.read("PAINT.INX"), index);
}

TEST(RenderCompile, PreviewEndsAtAJumpBySheetsInsteadOfMissingItsLabel) {
  // The preview holds one sheet: a jump by x sheets from a button ends it like the other ways
  // of leaving the sheet, and from a list entry it does nothing, so no jump names a label that
  // PAINT.TMP does not hold.
  const std::string sheet = records({"Hintergrund=1,16777215,0,0", "WINEIGENSCHAFTEN=0,0",
                                     "BUTTON0=0,0,10,10,Sprung,system,,,,,,,,7,2",
                                     "BUTTON4=0,0,10,10,L,system,,,,,,A{7\x1B"
                                     "1},"});
  Lines lines = scriptLines(renderScript(sheet, RenderMode::Preview, ""));
  // Compares only the action sections, which follow End() in a preview. The button has a section
  // of its own that goes to ENDE, whereas the list entry 0 of button 302 keeps just the return to
  // the waiting loop.
  Lines sections(std::find(lines.begin(), lines.end(), "End()") + 1, lines.end());
  EXPECT_EQ(sections, (Lines{"[AKTION_X1X]", "GOTO(ENDE)", "GOTO(WARTEN1X)", "[AKTION_L302_A0X]",
                             "GOTO(WARTEN1X)"}));
}
