/*
 * Checks the sheet dialogs and the flow-record builders as plain functions, with no real window. A
 * dialog test reads a dialog value out of the sheet's content, changes it the way clicks would,
 * applies it to the model and compares the complete content string, so a misplaced record or
 * separator shows up at once. Colour choices differ from this path: they reach the model
 * immediately, and only a cancel with the value saved on opening takes them back. The flow
 * builders turn typed text into one record, or into an empty string when the input is refused.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editor/edit/flow_records.h"
#include "editor/edit/record_search.h"
#include "editor/edit/sheet_edits.h"
#include "editor/edit/sheet_settings.h"
#include "editor/model/fakes.h"

namespace mobi {
namespace {

// Stands between two records. A new sheet has none at its end, so expected strings are joined with
// it rather than terminated by it.
constexpr char S = '\x03';

class SheetSettingsTest : public ::testing::Test, public test::ModelFixture {
 protected:
  // A new sheet already holds two records, the background first and the window properties last.
  // The tests below build their expected strings around these two.
  void SetUp() override { slot = model.newSheet(); }
  int slot = 0;
};

// The new sheet's background has four fields and no comma after them. Writing it back from the
// dialog adds the file field even when it is empty, so plain confirmation changes the content by
// one comma, and that change is one undo step.
TEST_F(SheetSettingsTest, ANewSheetsBackgroundConfirmedUnchangedGainsTheEmptyFileField) {
  BackgroundDialog d = openBackgroundDialog(model.content(slot));
  EXPECT_EQ(d.choice, BackgroundChoice::Colour);
  EXPECT_EQ(d.colour, 16777215);
  applyBackground(model, slot, d);
  EXPECT_EQ(model.content(slot),
            std::string("Hintergrund=1,16777215,0,0,") + S + "WINEIGENSCHAFTEN=0,0");
  EXPECT_TRUE(model.undo(slot));
  EXPECT_EQ(model.content(slot),
            std::string("Hintergrund=1,16777215,0,0") + S + "WINEIGENSCHAFTEN=0,0");
}

TEST_F(SheetSettingsTest, TileThenColourKeepsTheFile) {
  BackgroundDialog d = openBackgroundDialog(model.content(slot));
  defineBackgroundGraphic(d, "C:\\BILDER\\A.BMP");
  // Mode 3 is a tiled graphic and mode 2 a centred one. Mode 1 is a plain colour and mode 0 a
  // gradient.
  clickTile(d);
  EXPECT_EQ(backgroundMode(d), 3);
  applyBackground(model, slot, d);
  EXPECT_EQ(firstRecordOfKind(model.content(slot), RecordKind::Background),
            "Hintergrund=3,16777215,0,0,C:\\BILDER\\A.BMP");
  d = openBackgroundDialog(model.content(slot));
  EXPECT_EQ(d.choice, BackgroundChoice::Graphic);
  EXPECT_TRUE(d.tile);
  EXPECT_FALSE(d.centre);
  // Choosing a colour switches the mode back to 1 but leaves the file name in the record, so the
  // author can return to the graphic later.
  chooseBackgroundColour(d, 255);
  applyBackground(model, slot, d);
  EXPECT_EQ(model.content(slot),
            std::string("Hintergrund=1,255,0,0,C:\\BILDER\\A.BMP") + S + "WINEIGENSCHAFTEN=0,0");
}

TEST(BackgroundDialog, ButtonRules) {
  // The blanks around the file name are dropped on reading. Mode 2 sets the first flag, centre,
  // and leaves tile off; the two exclude each other in the clicks that follow.
  BackgroundDialog d = openBackgroundDialog("Hintergrund=2,1,2,3,  B.BMP  ");
  EXPECT_EQ(d, (BackgroundDialog{BackgroundChoice::Graphic, true, false, 1, 2, 3, "B.BMP"}));
  clickTile(d);
  EXPECT_TRUE(d.tile && !d.centre);
  clickCentre(d);
  EXPECT_TRUE(d.centre && !d.tile);
  // Picking a gradient colour also selects the gradient, so the mode falls to 0. Only the last of
  // the three colours becomes 99, while 1, 2 and the file stay.
  chooseGradientTo(d, 99);
  EXPECT_EQ(backgroundMode(d), 0);
  EXPECT_EQ(backgroundRecord(d), "Hintergrund=0,1,2,99,B.BMP");
  defineBackgroundGraphic(d, "");  // a cancelled file dialog
  EXPECT_EQ(d.choice, BackgroundChoice::Gradient);
  // A sheet without a background record, or with an unknown mode, checks nothing of the
  // graphic and writes a gradient unless a choice is made.
  EXPECT_EQ(openBackgroundDialog("WINEIGENSCHAFTEN=0,0").choice, BackgroundChoice::Gradient);
  // Mode 7 matches no choice. Writing without choosing gives mode 0 and keeps the colour 5 that
  // was read.
  BackgroundDialog odd = openBackgroundDialog("Hintergrund=7,5,0,0");
  EXPECT_EQ(odd.choice, BackgroundChoice::None);
  EXPECT_EQ(backgroundRecord(odd), "Hintergrund=0,5,0,0,");
}

TEST_F(SheetSettingsTest, TwoBackgroundsOrNoneLeaveExactlyOneFirst) {
  model.setContent(
      slot, std::string("BOX=1,1,5,5,0") + S + "Hintergrund=1,1,0,0" + S + "Hintergrund=1,2,0,0");
  // The dialog is filled from the first background, colour 1. Applying removes both and puts the
  // single new one before the box, although it stood behind it.
  applyBackground(model, slot, openBackgroundDialog(model.content(slot)));
  EXPECT_EQ(model.content(slot), std::string("Hintergrund=1,1,0,0,") + S + "BOX=1,1,5,5,0");
  model.setContent(slot, "");
  // With nothing to read, mode and colours are 0. The separator is written behind the new record
  // even though no other record follows.
  applyBackground(model, slot, openBackgroundDialog(""));
  EXPECT_EQ(model.content(slot), std::string("Hintergrund=0,0,0,0,") + S);
}

// Applying takes out the window records it finds and appends one at the end. That is why a second
// confirmation does not add another, and why the record moves behind the box that was appended
// after it.
TEST_F(SheetSettingsTest, WindowPropertiesConfirmedTwiceLeaveOneRecordLast) {
  model.appendRecord(slot, "BOX=1,1,5,5,0");
  EXPECT_EQ(windowKind(model.content(slot)), 0);
  applyWindowProperties(model, slot, true);
  applyWindowProperties(model, slot, true);
  EXPECT_EQ(model.content(slot), std::string("Hintergrund=1,16777215,0,0") + S + "BOX=1,1,5,5,0" +
                                     S + "WINEIGENSCHAFTEN=1,0");
  EXPECT_EQ(windowKind(model.content(slot)), 1);
  // Two records before: one after. Undo gives back the sheet before the dialog.
  std::string two =
      std::string("WINEIGENSCHAFTEN=1,0") + S + "LINE=1,1,2,2,0" + S + "WINEIGENSCHAFTEN=0,0";
  // Two removals and one append count as a single undo step, so one undo brings both records back
  // in their old places.
  model.setContent(slot, two);
  applyWindowProperties(model, slot, false);
  EXPECT_EQ(model.content(slot), std::string("LINE=1,1,2,2,0") + S + "WINEIGENSCHAFTEN=0,0");
  EXPECT_TRUE(model.undo(slot));
  EXPECT_EQ(model.content(slot), two);
  // A sheet with no window record reads as kind 0.
  EXPECT_EQ(windowKind("BOX=1,1,1,1,0"), 0);
}

// The grid dialog treats its two settings differently: the colour goes into the model when chosen,
// while the grid index waits in the dialog value until it is applied.
TEST_F(SheetSettingsTest, GridColourStaysAndDrawingColoursAreRestored) {
  model.gridIndex = 2;
  model.gridColour = 1;
  EXPECT_EQ(gridChoiceNames()[3], "&Raster 15x15");
  GridDialog g = openGridDialog(model);
  EXPECT_EQ(g.gridIndex, 2);
  chooseGridColour(model, 255);  // then "&Abbruch": the colour stays
  EXPECT_EQ(model.gridColour, 255);
  g.gridIndex = 4;
  // Only the difference is compared, so repaints caused by earlier steps do not count.
  int repaints = view.repaints;
  applyGrid(model, g);
  EXPECT_EQ(model.gridStep(), 20);
  EXPECT_EQ(view.repaints, repaints + 1);  // the one open sheet window
  EditorSettings settings;
  storeGridSettings(model, settings);
  EXPECT_EQ(settings.gridIndex, 4);
  EXPECT_EQ(settings.gridColour, 255);
  // Index 9 lies beyond the choices and falls back to 0 instead of being stored.
  g.gridIndex = 9;
  applyGrid(model, g);
  EXPECT_EQ(model.gridIndex, 0);

  model.drawingColour = 10;
  model.backgroundColour = 20;
  // Holds the two colours as they were on opening, 10 and 20. The choices overwrite the model
  // directly, so cancelling depends on this copy.
  DrawingColoursDialog c = openDrawingColours(model);
  chooseDrawingColour(model, 255);
  chooseBackgroundPenColour(model, 0);
  EXPECT_EQ(model.drawingColour, 255);
  cancelDrawingColours(model, c);
  EXPECT_EQ(model.drawingColour, 10);
  EXPECT_EQ(model.backgroundColour, 20);
  EXPECT_EQ(kDrawingColoursTitle, "Faben");
}

// The typed text goes into the record unchanged, blanks included; the number read from it only
// decides whether there is a record. Text that yields zero, such as "0.0" or "abc", gives none.
TEST(FlowRecords, WaitInputs) {
  struct Case {
    const char* typed;
    const char* record;
  } cases[] = {{"-1", "WAIT_TIME(-1)"},
               {"2.5", "WAIT_TIME(2.5)"},
               {"3", "WAIT_TIME(3)"},
               {" 4 ", "WAIT_TIME( 4 )"},
               {"0", ""},
               {"", ""},
               {"abc", ""},
               {"0.0", ""}};
  for (const Case& c : cases) EXPECT_EQ(waitRecordFor(c.typed), c.record) << c.typed;
}

// The reserved words are compared without surrounding blanks and as whole words, so "  ENDE  " is
// refused and "Start2" is accepted. An accepted name keeps its blanks inside the brackets, and
// 10000 characters are not cut.
TEST(FlowRecords, LabelInputs) {
  struct Case {
    std::string typed;
    std::string record;
  } cases[] = {{"start", ""},
               {"Ende", ""},
               {"  ENDE  ", ""},
               {"   ", ""},
               {"", ""},
               {"Intro", "[Intro]"},
               {"Start2", "[Start2]"},
               {" a b ", "[ a b ]"},
               {std::string(10000, 'x'), "[" + std::string(10000, 'x') + "]"}};
  // Prints the length on failure, since one of the names is 10000 characters long.
  for (const Case& c : cases) EXPECT_EQ(labelRecordFor(c.typed), c.record) << c.typed.size();
  EXPECT_EQ(labelInputTitle(), fromUtf8("Sprungmarke einfügen"));
}

// ENDE is offered even when the sheet has no label. Labels are found despite blanks around them
// and listed without those blanks; the jump record then drops the brackets.
TEST(FlowRecords, JumpListHasEndeFirstThenTheLabelsInOrder) {
  std::string content = std::string("Hintergrund=1,16777215,0,0") + S + "[Intro]" + S +
                        "BOX=1,1,2,2,0" + S + "  [Teil 2]  " + S + "GOTO(Intro)";
  EXPECT_EQ(jumpTargets(content), (std::vector<std::string>{"ENDE", "[Intro]", "[Teil 2]"}));
  EXPECT_EQ(jumpTargets(""), (std::vector<std::string>{"ENDE"}));
  EXPECT_EQ(jumpRecordFor("ENDE"), "GOTO(ENDE)");
  EXPECT_EQ(jumpRecordFor("[Teil 2]"), "GOTO(Teil 2)");
}

TEST(FlowRecords, TransitionsKeepTheColoursNotAskedFor) {
  // Carries colours from one call to the next. A call overwrites just the colours it is given and
  // takes the others from here, so the order of the calls below matters.
  TransitionColours last;
  EXPECT_EQ(transitionEffectNames().size(), 9u);
  EXPECT_EQ(transitionEffectNames()[8], fromUtf8("Fächer"));
  EXPECT_EQ(transitionEffectNames()[1], fromUtf8("weis füllen"));
  // "Fächer" with red as the first transition: colour 2 is 0.
  std::vector<int32_t> red{255};
  EXPECT_EQ(transitionRecordFor(8, red, last), "AUSBLENDEN(8,.02,255,0,10)");
  std::vector<int32_t> two{100, 200};
  EXPECT_EQ(transitionRecordFor(2, two, last), "AUSBLENDEN(2,.02,100,200,10)");
  // After an earlier transition: colour 2 is the earlier one's.
  EXPECT_EQ(transitionRecordFor(8, red, last), "AUSBLENDEN(8,.02,255,200,10)");
  EXPECT_EQ(transitionRecordFor(0, {}, last), "AUSBLENDEN(0,.02,255,200,10)");
  // Nine effects are numbered 0 to 8, so 9 yields no record.
  EXPECT_EQ(transitionRecordFor(9, red, last), "");
  struct Asked {
    int effect, colours;
  } asked[] = {{0, 0}, {1, 0}, {2, 2}, {3, 1}, {5, 1}, {8, 1}, {-1, 0}};
  for (const Asked& a : asked) EXPECT_EQ(transitionColoursAsked(a.effect), a.colours);
}

TEST_F(SheetSettingsTest, FlowRecordsAreAppendedAndClearTheSelection) {
  model.appendRecord(slot, "BOX=1,1,5,5,0");
  // Without a selection to begin with, the check that it gets cleared would prove nothing.
  ASSERT_FALSE(model.selection().empty());
  appendFlowRecord(model, slot, labelRecordFor("Intro"));
  EXPECT_EQ(model.selection(), "");
  appendFlowRecord(model, slot, labelRecordFor("ENDE"));  // refused: nothing appended
  // Eight characters are the separator plus the seven of "[Intro]". Had the refused label been
  // appended as an empty record, a further separator would stand at the end.
  EXPECT_EQ(model.content(slot).substr(model.content(slot).size() - 8),
            std::string(1, S) + "[Intro]");
}

}  // namespace
}  // namespace mobi
