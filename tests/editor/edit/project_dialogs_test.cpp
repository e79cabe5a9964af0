/*
 * Covers the dialogs that edit a project's own records: its properties, the run order and the menu
 * designer. The first two are tested as plain values that are opened from a record, changed and
 * turned back into text. The designer works on live state instead: it takes the MENU record out of
 * the list in slot 50, shows its rows in a grid and acts on the active row. Closing it with ok,
 * cancel or fail decides which menu goes back into the list, so those tests compare the complete
 * content of the slot.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editor/edit/menu_designer.h"
#include "editor/edit/project_dialogs.h"
#include "editor/model/fakes.h"
#include "editor/model/order_lists.h"
#include "editor/model/project.h"

namespace mobi {
namespace {

// Separates the records of a list. The concatenations below start from a std::string, since adding
// a char to a bare literal would only move a pointer.
constexpr char S = '\x03';
const WindowSize kScreen{1280, 1024};

TEST(ProjectPropertiesDialog, SizesNeverBelow100And640x480Stores640_480_2) {
  ProjectPropertiesDialog d =
      openProjectPropertiesDialog("PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", kScreen);
  // Entry 0 shows the screen size in the fields, although the record itself holds 0 x 0.
  EXPECT_EQ(d.sizeEntry, 0);
  EXPECT_EQ(d.width, "1280");
  EXPECT_EQ(d.height, "1024");
  chooseSizeEntry(d, 2, kScreen);
  EXPECT_EQ(buildPropertiesRecord(acceptProjectProperties(d)),
            "PROJEKTEIGENSCHAFTEN=640,480,2,NONAME,1,0,0");
  // "freies Format" of a new project shows 0 x 0, raised to 100 when chosen.
  chooseSizeEntry(d, 1, kScreen);
  EXPECT_EQ(d.width, "100");
  // Both a small and a negative number are raised to the minimum of 100.
  d.width = "50";
  d.height = "-7";
  ProjectProperties p = acceptProjectProperties(d);
  EXPECT_EQ(p.width, 100);
  EXPECT_EQ(p.height, 100);
  // Text that is not a number ends at the minimum as well, and a missing selection is stored as
  // entry 0.
  d.width = "abc";
  d.sizeEntry = -1;  // nothing selected
  p = acceptProjectProperties(d);
  EXPECT_EQ(p.width, 100);
  EXPECT_EQ(p.size, 0);
  EXPECT_EQ(windowSizeEntries()[0], fromUtf8("volle Größe"));
}

TEST(ProjectPropertiesDialog, TitleBarAndCloseBoxAreCoupled) {
  ProjectPropertiesDialog d =
      openProjectPropertiesDialog("PROJEKTEIGENSCHAFTEN=800,600,3,Kurs,0,1,1", kScreen);
  EXPECT_EQ(d.width, "800");
  // The coupling keeps a close box from existing without a title bar: removing the bar removes the
  // box, and setting the box brings the bar back. Clearing the box leaves the bar alone, hence the
  // final "1,0".
  setTitleBar(d, false);
  EXPECT_FALSE(d.properties.closeBox);
  setCloseBox(d, true);
  EXPECT_TRUE(d.properties.titleBar);
  setCloseBox(d, false);
  EXPECT_TRUE(d.properties.titleBar);
  EXPECT_EQ(buildPropertiesRecord(acceptProjectProperties(d)),
            "PROJEKTEIGENSCHAFTEN=800,600,3,Kurs,0,1,0");
}

TEST(RunOrderDialog, ItemsShowTheirRecordTextsDecoded) {
  // In a record the comma separates fields, so a text holds \x1b for a comma and \x1c for a space;
  // the list shows them decoded.
  EXPECT_EQ(runOrderItemText("TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,a\x1b"
                             "b\x1c"
                             "c"),
            "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,a,b c");
  RunOrderList list = openRunOrder(std::string("Hintergrund=1,16777215,0,0") + S +
                                   "WINEIGENSCHAFTEN=0,0" + S + "BOX=1,1,2,2,0" + S + "[A]");
  // The WINEIGENSCHAFTEN record is left out of the list shown, while the background and the label
  // stay.
  EXPECT_EQ(runOrderItemTexts(list.items),
            (std::vector<std::string>{"Hintergrund=1,16777215,0,0", "BOX=1,1,2,2,0", "[A]"}));
}

class MenuDesignerTest : public ::testing::Test, public test::ModelFixture {
 protected:
  // Held by the fixture so that it outlives the designer each test creates in its body.
  MemoryMenuGrid grid;
};

TEST_F(MenuDesignerTest, AProjectWithoutMenuStoresTheBareRecord) {
  model.setContent(50, "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0");
  MenuDesigner d(model, grid);
  EXPECT_EQ(d.rowCount(), 0);
  EXPECT_EQ(grid.columnCount(), 1);
  EXPECT_EQ(grid.columnWidth(0), 1);
  EXPECT_EQ(grid.columnWidth(1), 550);
  // Grid row 0 is the heading, so menu rows count from 1 in the grid and rowCount() leaves the
  // heading out.
  EXPECT_EQ(grid.text(1, 0, 255), fromUtf8(" Menü"));
  EXPECT_EQ(d.remove(), DesignerResult::Beep);
  EXPECT_EQ(d.up(), DesignerResult::Beep);
  EXPECT_EQ(d.left(), DesignerResult::Beep);
  EXPECT_FALSE(d.actionToDefine());
  // An empty menu is still written, as "MENU=" with nothing after it.
  d.ok();
  EXPECT_EQ(model.content(50),
            std::string("PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0") + S + "MENU=");
}

TEST_F(MenuDesignerTest, HochOnEndeAndOkWriteTheMenuLast) {
  // A row is its text, then its action in braces, then "|"; a leading "- " marks an entry below a
  // title. The menu stands first here to show that ok() moves it to the end.
  model.setContent(50, std::string("MENU=Datei{}|- Neu{1,}|- Ende{6,}|") + S + "A.BLT" + S +
                           "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0");
  MenuDesigner d(model, grid);
  ASSERT_EQ(d.rowCount(), 3);
  EXPECT_EQ(grid.text(1, 3, 255), "- Ende");
  grid.activate(1, 3);
  // Row 3 trades places with row 2 and stays active, and its action "6," travels with it.
  EXPECT_EQ(d.up(), DesignerResult::Done);
  EXPECT_EQ(d.activeRow(), 2);
  d.ok();
  EXPECT_EQ(model.content(50), std::string("A.BLT") + S +
                                   "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0" + S +
                                   "MENU=Datei{}|- Ende{6,}|- Neu{1,}|");
}

TEST_F(MenuDesignerTest, CancelRestoresTheListByteForByte) {
  // The empty record between two separators and the trailing blanks are there because rebuilding
  // the list from its records could lose them.
  std::string list = std::string("A.BLT") + S + "MENU=Datei{}|- Ende{6,}|" + S + S +
                     "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0  ";
  model.setContent(50, list);
  MenuDesigner d(model, grid);
  EXPECT_EQ(model.content(50).find("MENU="), std::string::npos);  // set aside while open
  d.add("Hilfe");
  grid.activate(1, 1);
  d.remove();
  d.cancel();
  EXPECT_EQ(model.content(50), list);
  d.ok();  // closed already: nothing more happens
  EXPECT_EQ(model.content(50), list);
}

TEST_F(MenuDesignerTest, AFailurePutsTheOldMenuBack) {
  model.setContent(50, std::string("MENU=Datei{}|") + S + "A.BLT");
  MenuDesigner d(model, grid);
  d.add("Neu");
  // Unlike cancel(), this puts the old menu at the end of the list, not where it was; the added
  // "Neu" is dropped.
  d.fail();
  EXPECT_EQ(model.content(50), std::string("A.BLT") + S + "MENU=Datei{}|");
}

TEST_F(MenuDesignerTest, AddBelowAnEntryMakesAnEntryBelowATitleATitle) {
  model.setContent(50, "MENU=Datei{}|");
  MenuDesigner d(model, grid);
  EXPECT_EQ(d.add("Projekt"), DesignerResult::Done);  // below a title: a title
  EXPECT_EQ(d.activeRow(), 2);
  EXPECT_EQ(d.right(), DesignerResult::Done);      // ">" makes it an entry
  EXPECT_EQ(d.right(), DesignerResult::Done);      // and on an entry changes nothing
  EXPECT_EQ(d.add("Ende"), DesignerResult::Done);  // below an entry: an entry
  EXPECT_EQ(d.add("   "), DesignerResult::Beep);
  EXPECT_EQ(d.add("Hilfe {F1}"), DesignerResult::Beep);  // "{" would open the row's action
  EXPECT_EQ(d.add("A}|B"), DesignerResult::Beep);        // "}|" would end the row
  grid.activate(1, 1);
  EXPECT_EQ(d.left(), DesignerResult::Done);           // "<" on a title changes nothing
  EXPECT_EQ(d.insert("Start"), DesignerResult::Done);  // before a title: a title
  // "Start" pushed the rows down by one, so row 3 is now "Projekt", and "Mitte" goes in before it.
  grid.activate(1, 3);
  EXPECT_EQ(d.insert("Mitte"), DesignerResult::Done);  // before an entry: an entry
  EXPECT_EQ(d.activeRow(), 3);
  // Applies to the active row, which is the "Mitte" just inserted.
  d.setAction("6,");
  grid.activate(1, 5);
  EXPECT_EQ(d.down(), DesignerResult::Beep);  // the last row
  std::vector<MenuRow> rows = d.rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(buildMenuRecord(rows), "MENU=Start{}|Datei{}|- Mitte{6,}|- Projekt{}|- Ende{}|");
  MenuSlots placed = menuSlots(rows);
  EXPECT_EQ(placed.texts,
            (std::vector<std::string>{"Start", "", "Datei", "Mitte", "Projekt", "Ende"}));
  // A title after the first row is preceded by an empty slot, so "Datei", row 1, lands in slot 2
  // and the rows after it are shifted by one as well.
  EXPECT_EQ(placed.slotOfRow, (std::vector<int>{0, 2, 3, 4, 5}));
  grid.activate(1, 5);
  EXPECT_EQ(d.remove(), DesignerResult::Done);
  EXPECT_EQ(d.activeRow(), 4);  // the row above becomes active after the last went
}

TEST(MenuSlots, FollowTheCompiledMenuLines) {
  // An entry before any title takes the first slot, as the compiled line does; a "{" typed
  // into a row ends the text the player shows.
  MenuSlots placed = menuSlots({{"- Neu", "1,"}, {"Da{tei", ""}, {"- -", ""}, {"- ", ""}});
  // Only the leading "- " is removed: "- -" leaves "-", and "- " leaves an empty text that still
  // takes a slot.
  EXPECT_EQ(placed.texts, (std::vector<std::string>{"Neu", "", "Da", "-", ""}));
  EXPECT_EQ(placed.slotOfRow, (std::vector<int>{0, 2, 3, 4}));
  EXPECT_TRUE(menuSlots({}).texts.empty());
}

TEST_F(MenuDesignerTest, EditsInTheGridCountAndLongRowsAreCut) {
  std::string longRow(300, 'x');
  model.setContent(50, "MENU=" + longRow + "{}|");
  MenuDesigner d(model, grid);
  // rows() has to reflect the grid's cells, not a copy made when the designer was opened.
  grid.setText(1, 1, "Datei");  // typed into the cell itself
  EXPECT_EQ(d.rows()[0].text, "Datei");
  grid.setText(1, 1, longRow);
  EXPECT_EQ(d.rows()[0].text.size(), kMenuRowTextLimit);
  // A menu of 1000 rows opens whole and refuses another row.
  std::string big = "MENU=";
  for (int i = 0; i < 1000; ++i) big += "R{}|";
  model.setContent(50, big);
  // The first designer is still open on the fixture's grid, so the second one gets its own.
  MemoryMenuGrid bigGrid;
  MenuDesigner full(model, bigGrid);
  EXPECT_EQ(full.rowCount(), 1000);
  EXPECT_EQ(full.add("Noch"), DesignerResult::Beep);
}

TEST_F(MenuDesignerTest, TwoMenusLeaveOnlyTheNewOne) {
  model.setContent(50, std::string("MENU=A{}|") + S + "A.BLT" + S + "MENU=B{}|");
  MenuDesigner d(model, grid);
  // The first MENU record supplies the rows; the second is removed too and does not return on
  // ok().
  EXPECT_EQ(d.rowCount(), 1);
  EXPECT_EQ(grid.text(1, 1, 255), "A");
  d.ok();
  EXPECT_EQ(model.content(50), std::string("A.BLT") + S + "MENU=A{}|");
}

}  // namespace
}  // namespace mobi
