/*
 * Exercises the table of open sheets through a fixture with a model, scripted message answers and
 * a view that records its calls. A test fills a slot with newSheet, loadSheet, setContent or
 * appendRecord, edits its content as one string of records separated by \x03, and then checks the
 * content, selection, undo copy and view calls. Records are found by their text, not by position,
 * which explains several of the expected results. Closing a changed sheet asks a question, so its
 * answer must be placed in messages.answers before the call.
 */
#include <gtest/gtest.h>

#include "editor/model/project.h"
#include "editor/model/sheet_model.h"
#include "fakes.h"
#include "support/temp_dir.h"

namespace mobi {
namespace {

using test::ModelFixture;

// GoogleTest builds a new fixture object for each test, so the slots, recorded calls and dialog
// counts start afresh and the first new sheet gets slot 1.
class SheetModelTest : public ::testing::Test, public ModelFixture {};

TEST_F(SheetModelTest, NewSheetHoldsTheTwoRecordsAndCountsAsUnchanged) {
  int slot = model.newSheet();
  ASSERT_EQ(slot, 1);
  EXPECT_EQ(model.content(1), "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0");
  // Putting in the two default records must not count as an edit, or closing an untouched sheet
  // would ask whether to save it.
  EXPECT_FALSE(model.isChanged(1));
  EXPECT_EQ(model.slot(1).title, "NONAME 1");
  EXPECT_EQ(view.titles.back(), "NONAME 1");
  EXPECT_EQ(model.currentSlot(), 1);
  EXPECT_TRUE(model.selection().empty());
  EXPECT_FALSE(model.undo(1));  // a fresh sheet has nothing to undo
}

TEST_F(SheetModelTest, TwentyOpenSheetsRefuseANewOneWithMessage12) {
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(model.newSheet(), i);
  EXPECT_EQ(model.slot(20).title, "NONAME 20");
  EXPECT_TRUE(messages.shown.empty());
  // A refusal returns 0, opens no window and leaves slot 20 current, as the checks after the
  // message show.
  EXPECT_EQ(model.newSheet(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].code, 12);
  EXPECT_EQ(messages.shown[0].text,
            "Schlie\xdf"
            "en Sie bitte ein Blatt, da gleichzeitig|nicht mehr als 20 Bl\xe4tter "
            "bearbeitet werden|k\xf6nnen!");
  EXPECT_EQ(model.currentSlot(), 20);
  EXPECT_EQ(view.opened.size(), 20u);
  // A closed window frees its slot for the next new sheet.
  ASSERT_EQ(model.closeSheet(7), CloseResult::Closed);
  EXPECT_EQ(model.newSheet(), 7);
}

TEST_F(SheetModelTest, AppendAddsNoLeadingSeparator) {
  model.appendRecord(3, "LINE=1,2,3,4,5");
  EXPECT_EQ(model.content(3), "LINE=1,2,3,4,5");
  // Content made only of blanks counts as empty when append decides on a separator, yet the blanks
  // themselves stay in front of the new record.
  model.setContent(4, "   ");
  model.appendRecord(4, "BOX=1,2,3,4,5");
  EXPECT_EQ(model.content(4), "   BOX=1,2,3,4,5");
  model.appendRecord(4, "");
  model.appendRecord(25, "LINE=1,1,1,1,1");  // only 1 to 20 and 50 take appends
  EXPECT_EQ(model.content(25), "");
  model.appendRecord(50, "A.BLT");
  model.appendRecord(50, "B.BLT");
  EXPECT_EQ(model.content(50),
            "A.BLT\x03"
            "B.BLT");
  EXPECT_TRUE(model.slot(50).undoCopy.empty());
}

TEST_F(SheetModelTest, AppendSelectsShownObjectsOnly) {
  model.newSheet();
  model.appendRecord(1, "LINE=1,2,3,4,5");
  EXPECT_EQ(model.selection(), "LINE=1,2,3,4,5");
  // A background record is stored, but it is not an object that can carry handles, so the line
  // stays selected and the view gets no call.
  model.appendRecord(1, "Hintergrund=1,0,0,0");
  EXPECT_EQ(model.selection(), "LINE=1,2,3,4,5");
  model.appendRecord(1, "BOX=1,2,3,4,5");
  EXPECT_EQ(model.selection(), "BOX=1,2,3,4,5");
  // Drawn, then erased (XOR) before the next one is drawn.
  std::vector<std::string> expected{"LINE=1,2,3,4,5", "LINE=1,2,3,4,5", "BOX=1,2,3,4,5"};
  EXPECT_EQ(view.handleCalls, expected);
  // Append removes separators and line ends from inside the text it is given: "MOUSE=1,2", \x03
  // and "3,4\r\n" join to "MOUSE=1,23,4". A \x03 left in place would split the one record into
  // two.
  model.appendRecord(1,
                     "MOUSE=1,2\x03"
                     "3,4\r\n");
  EXPECT_EQ(model.selection(), "MOUSE=1,23,4");
  EXPECT_EQ(model.content(1).find_first_of("\r\n"), std::string::npos);
}

TEST_F(SheetModelTest, RemovingTheLastRecordLeavesItsSeparator) {
  model.setContent(1,
                   "A=1\x03"
                   "B=2");
  EXPECT_TRUE(model.removeRecord(1, "B=2"));
  // A removal cuts the text and the separator behind it. The last record has none behind it, so
  // the one in front stays.
  EXPECT_EQ(model.content(1), "A=1\x03");
  // The content is not empty, so append adds its own separator after the one left over. The two in
  // a row enclose an empty piece, which splitRecords passes over, hence 2 records and not 3.
  model.appendRecord(1, "C=3");
  EXPECT_EQ(model.content(1),
            "A=1\x03\x03"
            "C=3");
  EXPECT_EQ(splitRecords(model.content(1)).size(), 2u);
  // This takes "A=1" and the first of the two separators, four characters in total, so the second
  // one now leads the content.
  EXPECT_TRUE(model.removeRecord(1, "A=1"));
  EXPECT_EQ(model.content(1),
            "\x03"
            "C=3");
  EXPECT_FALSE(model.removeRecord(1, "X=9"));
  // A blank search text is refused rather than matched against blanks in the content.
  EXPECT_FALSE(model.removeRecord(1, "  "));
  EXPECT_EQ(model.content(1),
            "\x03"
            "C=3");
}

TEST_F(SheetModelTest, TextRulesAreSubstringRules) {
  struct Case {
    const char* content;
    const char* text;
    const char* afterRemove;
  } cases[] = {
      // Two identical records: the first occurrence goes, whichever one was selected.
      {"LINE=1,1,9,9,0\x03X=1\x03LINE=1,1,9,9,0", "LINE=1,1,9,9,0", "X=1\x03LINE=1,1,9,9,0"},
      // The text need not start a record; the cut runs from it through the next separator.
      {"PBOX=1,2,3,4,5\x03Y=1", "BOX=1,2,3,4,5", "PY=1"},
      {"A=1\x03\x03"
       "B=2",
       "A=1",
       "\x03"
       "B=2"},
  };
  for (const Case& c : cases) {
    model.setContent(2, c.content);
    model.removeRecord(2, c.text);
    EXPECT_EQ(model.content(2), c.afterRemove) << c.content;
  }
  model.setContent(2, "Hintergrund=1,0,0,0\x03WINEIGENSCHAFTEN=1,0\x03LINE=1,2,3,4,5");
  // The result runs from the match through the next separator, so it ends in \x03 here, while the
  // last record comes back without one. Callers that compare or reuse the text have to allow for
  // both.
  EXPECT_EQ(model.findRecord(2, "WINEIGENSCHAFTEN="), "WINEIGENSCHAFTEN=1,0\x03");
  EXPECT_EQ(model.findRecord(2, "LINE="), "LINE=1,2,3,4,5");
  EXPECT_EQ(model.findRecord(2, "BOX="), "");
  EXPECT_EQ(model.findRecord(2, " "), "");
}

TEST_F(SheetModelTest, ReplaceKeepsUndoAndAnEmptyTextRemoves) {
  model.setContent(5,
                   "A=1\x03"
                   "B=2\x03"
                   "C=3");
  EXPECT_TRUE(model.replaceRecord(5, "B=2", "B=20"));
  EXPECT_EQ(model.content(5),
            "A=1\x03"
            "B=20\x03"
            "C=3");
  // The undo copy is the whole content as it was just before the replacement, not only the record
  // that changed.
  EXPECT_EQ(model.slot(5).undoCopy,
            "A=1\x03"
            "B=2\x03"
            "C=3");
  // The separator goes along with the record, so no empty piece stays between "A=1" and "C=3".
  EXPECT_TRUE(model.replaceRecord(5, "B=20", ""));
  EXPECT_EQ(model.content(5),
            "A=1\x03"
            "C=3");
  // An empty old text has no place in the content to replace, so the call returns false, as it
  // does for a text that is not found, and changes nothing.
  EXPECT_FALSE(model.replaceRecord(5, "", "X=1"));
  EXPECT_FALSE(model.replaceRecord(5, "Q=1", "X=1"));
  EXPECT_EQ(model.content(5),
            "A=1\x03"
            "C=3");
  // Slot 50 keeps no undo copy.
  model.setContent(50, "A.BLT");
  model.replaceRecord(50, "A.BLT", "B.BLT");
  EXPECT_TRUE(model.slot(50).undoCopy.empty());
}

TEST_F(SheetModelTest, UndoTwiceRestoresTheEdit) {
  model.newSheet();
  std::string before = model.content(1);
  model.appendRecord(1, "LINE=1,2,3,4,5");
  std::string after = model.content(1);
  EXPECT_TRUE(model.isChanged(1));
  // Undo exchanges the content with its copy, so there is one step back, and a second call brings
  // the edit in again. Each of the two calls repaints once.
  EXPECT_TRUE(model.undo(1));
  EXPECT_EQ(model.content(1), before);
  EXPECT_FALSE(model.isChanged(1));  // an edit and its exact reverse count as unchanged
  EXPECT_TRUE(model.selection().empty());
  EXPECT_TRUE(model.undo(1));
  EXPECT_EQ(model.content(1), after);
  EXPECT_EQ(view.repaints, 2);
}

TEST_F(SheetModelTest, LoadedSheetNeverUndoesIntoTheSheetThatHadItsSlot) {
  test::TempDir dir;
  std::string path = dir.write("B.BLT", "LINE=1,2,3,4,5");
  model.newSheet();
  model.appendRecord(1, "BOX=1,1,1,1,1");
  // The sheet has been changed, so closing it asks first; "No" discards the edit and frees slot 1
  // for the load below.
  messages.answers = {kButtonNo};
  ASSERT_EQ(model.closeSheet(1), CloseResult::Closed);
  LoadResult loaded = model.loadSheet(path);
  ASSERT_EQ(loaded.slot, 1);
  // The load must drop the slot's undo copy. If it survived, undo would put the closed sheet's BOX
  // record under the title of B.BLT, and the next save could write it there.
  EXPECT_FALSE(model.undo(1));
  EXPECT_EQ(model.content(1), "LINE=1,2,3,4,5");
}

TEST_F(SheetModelTest, ClosePromptsOnlyForAChangedSheet) {
  test::TempDir dir;
  model.newSheet();
  EXPECT_EQ(model.closeSheet(1), CloseResult::Closed);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(model.slot(1).hasWindow);
  // With no other sheet open, the current slot falls back to 0, which stands for none.
  EXPECT_EQ(model.currentSlot(), 0);

  // "Abbruch" keeps the window and its content.
  model.newSheet();
  model.appendRecord(1, "LINE=1,2,3,4,5");
  messages.answers = {kButtonCancel};
  EXPECT_EQ(model.closeSheet(1), CloseResult::Cancelled);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].code, 14);
  EXPECT_EQ(messages.shown[0].buttons, ButtonSet::YesNoCancel);
  EXPECT_TRUE(model.slot(1).hasWindow);

  // "Ja" on an unnamed sheet asks for a path; a cancelled dialog keeps the sheet open.
  messages.answers = {kButtonYes};
  EXPECT_EQ(model.closeSheet(1), CloseResult::Cancelled);
  EXPECT_EQ(view.sheetDialogs, 1);
  EXPECT_TRUE(model.slot(1).hasWindow);

  // With a path chosen it is written, joins the project at the end, and the window closes.
  model.setContent(50, std::string(kNewProjectList));
  view.sheetSavePath = (dir.path() / "NEU.BLT").string();
  messages.answers = {kButtonYes};
  EXPECT_EQ(model.closeSheet(1), CloseResult::Closed);
  EXPECT_EQ(dir.read("NEU.BLT"),
            "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0\x03LINE=1,2,3,4,5");
  // Slot 50 holds the project as a list of records, so the saved path is appended behind a \x03
  // like any other record.
  EXPECT_EQ(model.content(50), std::string(kNewProjectList) + "\x03" + view.sheetSavePath);
  EXPECT_FALSE(model.slot(1).hasWindow);
  EXPECT_EQ(model.content(1), "");

  // "Nein" closes without writing.
  model.newSheet();
  model.appendRecord(1, "BOX=1,2,3,4,5");
  messages.answers = {kButtonNo};
  EXPECT_EQ(model.closeSheet(1), CloseResult::Closed);
  // The count is still 2, from the two "Yes" answers above: "No" must not bring up the save
  // dialog.
  EXPECT_EQ(view.sheetDialogs, 2);
}

TEST_F(SheetModelTest, AFailedSaveKeepsTheSheetOpen) {
  test::TempDir dir;
  model.newSheet();
  model.appendRecord(1, "LINE=1,2,3,4,5");
  // A title that is a real path sends "Yes" straight to the write, which fails because the
  // directories do not exist. The window must then stay open, since it holds the only copy of the
  // edit.
  model.slot(1).title = (dir.path() / "NO" / "SUCH" / "DIR.BLT").string();
  messages.answers = {kButtonYes};
  EXPECT_EQ(model.closeSheet(1), CloseResult::SaveFailed);
  EXPECT_TRUE(model.slot(1).hasWindow);
  EXPECT_TRUE(model.isChanged(1));
}

TEST_F(SheetModelTest, SaveUsesTheTitleUnlessUnnamed) {
  test::TempDir dir;
  model.newSheet();
  // The leading blank and the small letters show that the test for an unnamed sheet ignores both,
  // so this title still leads to the dialog.
  model.slot(1).title = " noname.blt";
  EXPECT_EQ(model.saveSheet(1), FileResult::Cancelled);  // the dialog was cancelled
  EXPECT_EQ(view.sheetDialogs, 1);
  std::string path = (dir.path() / "A.BLT").string();
  model.slot(1).title = path;
  model.appendRecord(1, "LINE=1,2,3,4,5");
  EXPECT_EQ(model.saveSheet(1), FileResult::Ok);
  EXPECT_FALSE(model.isChanged(1));
  EXPECT_EQ(dir.read("A.BLT"), model.content(1));
  // The count has not moved since the cancelled dialog: a sheet with a real title is written to
  // that path without asking.
  EXPECT_EQ(view.sheetDialogs, 1);
  EXPECT_EQ(model.findSheetWindow(path), 1);
  EXPECT_EQ(model.findSheetWindow(dir.str() + "/a.blt"), 0);  // titles compare exactly
}

TEST_F(SheetModelTest, SelectionFollowsTheActiveWindow) {
  model.newSheet();
  model.newSheet();
  model.appendRecord(2, "LINE=1,2,3,4,5");
  // Switching windows clears the selection, and its handles have to be erased first. The view
  // therefore sees the same record twice, once to draw and once to erase.
  model.setCurrentSlot(1);
  EXPECT_EQ(model.currentSlot(), 1);
  EXPECT_TRUE(model.selection().empty());
  EXPECT_EQ(view.handleCalls.size(), 2u);  // drawn and erased
  // No sheet window can have number 33, so the current slot becomes 0 instead of staying at 1.
  model.setCurrentSlot(33);
  EXPECT_EQ(model.currentSlot(), 0);
}

TEST_F(SheetModelTest, ANewOrLoadedSheetErasesTheHandlesOfTheSheetBefore) {
  model.newSheet();
  model.appendRecord(1, "BOX=1,2,3,4,0");
  model.newSheet();
  // Drawn on sheet 1 and erased there again before sheet 2 takes over.
  EXPECT_EQ(view.handleSlots, (std::vector<int>{1, 1}));
  EXPECT_EQ(model.currentSlot(), 2);
  EXPECT_TRUE(model.selection().empty());
}

TEST_F(SheetModelTest, SlotNumbersOutsideTheTableDoNothing) {
  model.appendRecord(0, "LINE=1");
  model.appendRecord(51, "LINE=1");
  // Even an invalid number yields something that can be assigned to, but the value must not stick:
  // content(-1) still reads as empty.
  model.slot(-1).content = "X";
  EXPECT_EQ(model.content(-1), "");
  EXPECT_FALSE(model.removeRecord(99, "X"));
  EXPECT_FALSE(model.replaceRecord(0, "X", "Y"));
  EXPECT_FALSE(model.undo(60));
  EXPECT_EQ(model.findRecord(0, "X"), "");
  // A slot number that has no window counts as closed already, so the caller gets the same result
  // as after a real close.
  EXPECT_EQ(model.closeSheet(21), CloseResult::Closed);
}

TEST_F(SheetModelTest, GridAndColoursHaveTheirDefaults) {
  EXPECT_EQ(model.gridIndex, 0);
  EXPECT_EQ(model.gridStep(), 0);
  model.gridIndex = 3;
  // gridIndex is a position in a list of steps, not a distance: index 0 gives step 0 and index 3
  // gives 15.
  EXPECT_EQ(model.gridStep(), 15);
  EXPECT_EQ(model.drawingColour, 0);
  // This is the same number that newSheet writes into the Hintergrund record of a fresh sheet.
  EXPECT_EQ(model.backgroundColour, 16777215);
}

}  // namespace
}  // namespace mobi
