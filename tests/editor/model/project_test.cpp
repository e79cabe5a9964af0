/*
 * Tests the project, which the model keeps in slot 50 as one string of records: sheet paths, one
 * properties record and menu records. The cases load and save that string, edit it through the
 * project window, and follow the questions asked before a project is dropped. Files live in a
 * temporary directory, and a path through its absent folder NO makes a write fail. Answers for the
 * questions are queued in advance, one per message in the order asked. The last cases cover the
 * run order of a single sheet and the rows of a menu record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/model/order_lists.h"
#include "editor/model/project.h"
#include "editor/model/project_list.h"
#include "fakes.h"
#include "support/temp_dir.h"

namespace mobi {
namespace {

constexpr char S = '\x03';
// Joins records with a separator between them and none at the ends. An empty record in the middle
// still leaves its separator, so {"A", "", "B"} gives two in a row.
std::string list(std::initializer_list<std::string> records) {
  std::string out;
  for (const std::string& r : records) out += (out.empty() ? "" : std::string(1, S)) + r;
  return out;
}

class ProjectTest : public ::testing::Test, public test::ModelFixture {};

// A key inside the text rules a path out, wherever it stands: a folder named "MENU=" is enough.
// The keys are matched without regard to case, as the lower-case properties record shows.
TEST(ProjectList, WhatCountsAsASheetPath) {
  struct Case {
    const char* record;
    bool isPath;
  } cases[] = {
      {"C:\\KURS\\A.BLT", true},
      {"a.blt", true},
      {"   ", false},
      {"", false},
      {"PROJEKTEIGENSCHAFTEN=0,0", false},
      {"projekteigenschaften=1", false},
      {"MENU=Datei{}|", false},
      {"C:\\MENU=\\A.BLT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSheetPath(c.record), c.isPath) << c.record;
  std::string l =
      list({"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", "A.BLT", "", " ", "B.BLT", "MENU=X{}|"});
  EXPECT_EQ(sheetPaths(l), (std::vector<std::string>{"A.BLT", "B.BLT"}));
}

TEST_F(ProjectTest, NewProjectIsExactlyThePropertiesRecord) {
  // Old content in slot 50, to show that a new project replaces it and does not append to it.
  model.setContent(50, "X");
  newProject(model);
  EXPECT_EQ(model.content(50), "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0");
  EXPECT_EQ(model.projectPath(), "NONAME.PRJ");
  // Although the list was just replaced, a new project counts as unchanged. Otherwise the next
  // command would ask about saving an empty project.
  EXPECT_FALSE(isProjectChanged(model));
  EXPECT_EQ(view.projectTitle, "NONAME.PRJ");
  // Unchanged: no question, straight through.
  EXPECT_TRUE(prepareProjectChange(model));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProjectTest, UnnamedProjectsAreSavedThroughTheDialog) {
  test::TempDir dir;
  newProject(model);
  // A blank name, or one that begins with NONAME in upper or lower case, counts as unnamed. The
  // view's save path is still empty here, so the dialog counts as cancelled four times.
  for (const char* name : {"NONAME.PRJ", "noname.prj", "  ", "NoName2.PRJ"}) {
    model.setProjectPath(name);
    EXPECT_EQ(saveProject(model), FileResult::Cancelled) << name;
  }
  EXPECT_EQ(view.projectDialogs, 4);
  // From here the dialog returns a real path. A successful save takes it over as the project path
  // and clears the changed state.
  view.projectSavePath = dir.str() + "/KURS.PRJ";
  model.appendRecord(50, "A.BLT");
  EXPECT_EQ(saveProject(model), FileResult::Ok);
  EXPECT_EQ(model.projectPath(), view.projectSavePath);
  EXPECT_EQ(dir.read("KURS.PRJ"), list({std::string(kNewProjectList), "A.BLT"}));
  EXPECT_FALSE(isProjectChanged(model));
  model.appendRecord(50, "B.BLT");
  EXPECT_EQ(saveProject(model), FileResult::Ok);  // now under its path, without dialog
  EXPECT_EQ(view.projectDialogs, 5);
}

TEST_F(ProjectTest, ProjectFilesRewriteToIdenticalBytes) {
  test::TempDir dir;
  // Holds an empty record between the properties and the menu, which reading and writing must both
  // keep.
  std::string bytes =
      list({"C:\\KURS\\A.BLT", "C:\\KURS\\B.BLT", "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,0", "",
            "MENU=Datei{}|- Ende{6,}|"});
  // Blanks around the whole file are removed on reading; nothing between the records is touched.
  std::string path = dir.write("K.PRJ", "  " + bytes + " ");
  ASSERT_EQ(readProject(model, path), FileResult::Ok);
  EXPECT_EQ(model.content(50), bytes);
  EXPECT_EQ(model.projectPath(), path);
  model.setProjectPath(dir.str() + "/L.PRJ");
  ASSERT_EQ(writeProject(model), FileResult::Ok);
  EXPECT_EQ(dir.read("L.PRJ"), bytes);
}

TEST_F(ProjectTest, UnreadableOrEmptyProjectFilesGiveAnEmptyList) {
  test::TempDir dir;
  model.setContent(50, "OLD");
  // A failed read still empties the list, so the old project does not stay in memory under the new
  // command. The empty list counts as unchanged.
  EXPECT_EQ(readProject(model, dir.str() + "/FEHLT.PRJ"), FileResult::ReadFailed);
  EXPECT_EQ(model.content(50), "");
  EXPECT_FALSE(isProjectChanged(model));
  model.setContent(50, "OLD");
  // An empty file is a valid project without records, so the result is Ok and not a read error.
  EXPECT_EQ(readProject(model, dir.write("E.PRJ", "")), FileResult::Ok);
  EXPECT_EQ(model.content(50), "");
}

TEST_F(ProjectTest, AFailedProjectWriteChangesNothing) {
  test::TempDir dir;
  std::string path = dir.write("K.PRJ", "OLD");
  readProject(model, path);
  model.appendRecord(50, "A.BLT");
  // The new path is adopted only after the write succeeds. On failure the project keeps its old
  // path and its changed state, and the file on disk keeps its old bytes.
  EXPECT_EQ(saveProjectAs(model, dir.str() + "/NO/K.PRJ"), FileResult::WriteFailed);
  EXPECT_EQ(model.projectPath(), path);
  EXPECT_TRUE(isProjectChanged(model));
  EXPECT_EQ(dir.read("K.PRJ"), "OLD");
  // The change prompt then stops the command rather than dropping the project.
  model.setProjectPath(dir.str() + "/NO/K.PRJ");
  // "Ja" starts a save to a path that cannot be written.
  messages.answers = {kButtonYes};
  EXPECT_FALSE(prepareProjectChange(model));
}

// The project is asked about first with message 13, then changed sheets with message 14. An
// unchanged sheet closes without a question, so sheet 1 uses up no answer.
TEST_F(ProjectTest, ChangePromptAndClosingTheSheets) {
  newProject(model);
  model.appendRecord(50, "A.BLT");
  model.newSheet();
  model.newSheet();
  model.appendRecord(2, "LINE=1,2,3,4,5");

  // Cancelling at the project question comes before any sheet is closed, so both stay open.
  messages.answers = {kButtonCancel};
  EXPECT_FALSE(prepareProjectChange(model));
  EXPECT_EQ(messages.shown.back().code, 13);
  EXPECT_EQ(model.openSheetCount(), 2);

  // "Nein" to the project, then "Abbruch" to the changed second sheet: sheet 1 stays closed.
  messages.answers = {kButtonNo, kButtonCancel};
  EXPECT_FALSE(prepareProjectChange(model));
  EXPECT_EQ(messages.shown.back().code, 14);
  EXPECT_FALSE(model.slot(1).hasWindow);
  EXPECT_TRUE(model.slot(2).hasWindow);
  EXPECT_EQ(model.content(50), list({std::string(kNewProjectList), "A.BLT"}));

  // Answering "Nein" did not mark the project as saved, so it is asked about again before sheet 2.
  // Two answers are needed.
  messages.answers = {kButtonNo, kButtonNo};
  EXPECT_TRUE(prepareProjectChange(model));
  EXPECT_EQ(model.openSheetCount(), 0);
}

TEST_F(ProjectTest, AddingTheSameSheetTwiceListsItOnce) {
  test::TempDir dir;
  newProject(model);
  std::string a = dir.write("A.BLT", "LINE=1,2,3,4,5");
  // A menu action that names the sheet does not make it part of the project.
  model.appendRecord(50, "MENU=Fenster{16," + a + "}|");
  EXPECT_EQ(addSheet(model, a).result, FileResult::Ok);
  EXPECT_EQ(addSheet(model, a).result, FileResult::Ok);
  // Adding the sheet again opens a second window; only the entry in the list is kept single.
  EXPECT_EQ(model.openSheetCount(), 2);
  EXPECT_EQ(sheetPaths(model.content(50)), std::vector<std::string>{a});
  // A file that cannot be read is not entered in the list.
  EXPECT_EQ(addSheet(model, dir.str() + "/FEHLT.BLT").result, FileResult::ReadFailed);
  EXPECT_EQ(sheetPaths(model.content(50)).size(), 1u);
}

// Saving a sheet takes the entry with the same path out of the list and appends the path at the
// end. Only a record that is the path itself is removed; a menu action that mentions it stays
// whole.
TEST_F(ProjectTest, SaveSheetAsMovesThePathToTheEnd) {
  test::TempDir dir;
  std::string b = dir.str() + "/B.BLT";
  std::string menu = "MENU=Hilfe{16," + b + "}|";
  model.setContent(50, list({std::string(kNewProjectList), b, "A.BLT", menu}));
  int slot = model.newSheet();
  ASSERT_EQ(model.saveSheetAs(slot, b), FileResult::Ok);
  // The menu record is kept whole; the path moves behind it.
  EXPECT_EQ(model.content(50), list({std::string(kNewProjectList), "A.BLT", menu, b}));
  EXPECT_EQ(model.slot(slot).title, b);
  // The old path stays in the project when a sheet is saved under a new one.
  std::string c = dir.str() + "/C.BLT";
  ASSERT_EQ(model.saveSheetAs(slot, c), FileResult::Ok);
  EXPECT_EQ(sheetPaths(model.content(50)), (std::vector<std::string>{"A.BLT", b, c}));
  // A failed write leaves project and title alone.
  EXPECT_EQ(model.saveSheetAs(slot, dir.str() + "/NO/D.BLT"), FileResult::WriteFailed);
  EXPECT_EQ(model.slot(slot).title, c);
  EXPECT_EQ(sheetPaths(model.content(50)).size(), 3u);
}

// Entry 0 is the screen size, 1 the project's own stored size, and 2 to 4 are fixed sizes from
// 640x480 to 1024x768.
TEST(ProjectProperties, DialogRecordNeverHoldsSidesBelow100) {
  std::string l = list({"A.BLT", "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", "B.BLT"});
  ProjectProperties p = readProjectProperties(l);
  EXPECT_EQ(p, ProjectProperties{});
  WindowSize screen{1280, 1024};
  EXPECT_EQ(windowSizeFor(0, p, screen), screen);
  // The stored size of a new project is 0 by 0 and is returned as it is. Choosing that entry in
  // the dialog raises both sides to 100.
  EXPECT_EQ(windowSizeFor(1, p, screen), (WindowSize{0, 0}));
  EXPECT_EQ(windowSizeForChosenEntry(1, p, screen), (WindowSize{100, 100}));
  EXPECT_EQ(windowSizeFor(3, p, screen), (WindowSize{800, 600}));
  EXPECT_EQ(windowSizeFor(4, p, screen), (WindowSize{1024, 768}));

  p.size = 2;
  WindowSize s = windowSizeForChosenEntry(2, p, screen);
  p.width = s.width;
  p.height = s.height;
  p.title = "Kurs";
  p.titleBar = true;
  // The old properties record is removed from the middle of the list and the new one appended at
  // the end, with the sheets keeping their order. Its last three fields are scroll bars, title bar
  // and close box.
  storeProjectProperties(l, p);
  EXPECT_EQ(l, list({"A.BLT", "B.BLT", "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,0"}));

  p = ProjectProperties{};
  // Building the record raises each side by itself: 99 and -5 both become 100, while 101 further
  // down stays.
  p.width = 99;
  p.height = -5;
  p.size = 1;
  p.closeBox = true;
  EXPECT_EQ(buildPropertiesRecord(p), "PROJEKTEIGENSCHAFTEN=100,100,1,NONAME,1,0,1");
  p.width = 101;
  EXPECT_EQ(buildPropertiesRecord(p), "PROJEKTEIGENSCHAFTEN=101,100,1,NONAME,1,0,1");

  ProjectProperties read = readProjectProperties("PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,0,1,1");
  EXPECT_EQ(read.width, 640);
  EXPECT_EQ(read.title, "Kurs");
  EXPECT_FALSE(read.scrollBars);
  EXPECT_TRUE(read.closeBox);
}

// Opening sorts the list into three parts: sheets, properties and menu. Only the first menu is
// taken, and empty records and later menus are gone once the window closes with OK.
TEST(ProjectWindow, OkPutsPropertiesBehindTheSheetsAndKeepsTheFirstMenu) {
  std::string props = "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,0";
  std::string l = list({props, "A.BLT", "MENU=Eins{}|", "B.BLT", "", "MENU=Zwei{}|", "C.BLT"});
  ProjectWindowList w = openProjectWindow(l);
  EXPECT_EQ(w.items, (std::vector<std::string>{"A.BLT", "B.BLT", "C.BLT"}));
  EXPECT_EQ(w.properties, props + S);
  EXPECT_EQ(w.menu, "MENU=Eins{}|" + std::string(1, S));
  std::string ok = closeProjectWindow(w);
  // Order of the result: the sheets, the properties, an extra separator, then the menu. The
  // literals are split after \x03 because a following B or C would be read as another hex digit.
  EXPECT_EQ(ok,
            "A.BLT\x03"
            "B.BLT\x03"
            "C.BLT\x03" +
                props +
                "\x03\x03"
                "MENU=Eins{}|\x03");
  EXPECT_EQ(ok.find("Zwei"), std::string::npos);

  // Opened again on its own result, the layout stays as it is.
  EXPECT_EQ(closeProjectWindow(openProjectWindow(ok)),
            "A.BLT\x03"
            "B.BLT\x03"
            "C.BLT\x03" +
                props +
                "\x03\x03"
                "MENU=Eins{}|\x03");

  // Without menu and without sheets.
  EXPECT_EQ(closeProjectWindow(openProjectWindow(kNewProjectList)),
            "\x03" + std::string(kNewProjectList) + "\x03");
}

TEST_F(ProjectTest, ProjectWindowCancelRestoresTheList) {
  std::string l = list({std::string(kNewProjectList), "A.BLT", "B.BLT"});
  model.setContent(50, l);
  // Keeps the list as it was on opening next to the items being edited. Cancelling restores that
  // copy, even after the changed items were already applied to the model.
  ProjectWindowList w = openProjectWindow(model.content(50));
  removeItem(w.items, 0);
  applyProjectWindow(model, w);
  EXPECT_EQ(sheetPaths(model.content(50)), std::vector<std::string>{"B.BLT"});
  cancelProjectWindow(model, w);
  EXPECT_EQ(model.content(50), l);
}

TEST_F(ProjectTest, ProjectWindowLoadsAndDeletesItsItems) {
  test::TempDir dir;
  std::string a = dir.write("A.BLT", "LINE=1,2,3,4,5");
  std::string missing = dir.str() + "/FEHLT.BLT";
  model.setContent(50, list({std::string(kNewProjectList), a, missing}));
  ProjectWindowList w = openProjectWindow(model.content(50));

  // "Laden": the file into a new window, then the open window itself, a missing file not at all.
  LoadResult first = openProjectWindowItem(model, a);
  ASSERT_EQ(first.result, FileResult::Ok);
  // Makes another sheet current, so that the next load has to bring the first window forward
  // again.
  model.newSheet();
  ASSERT_NE(model.currentSlot(), first.slot);
  LoadResult again = openProjectWindowItem(model, a);
  EXPECT_EQ(again.slot, first.slot);
  EXPECT_EQ(model.currentSlot(), first.slot);
  // The second load reused the open window, so there are only the loaded sheet and the new one.
  EXPECT_EQ(model.openSheetCount(), 2);
  EXPECT_EQ(openProjectWindowItem(model, missing).result, FileResult::ReadFailed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].code, 16);
  EXPECT_EQ(messages.shown[0].text, "konnte Datei nicht finden|" + missing);
  EXPECT_EQ(model.openSheetCount(), 2);

  // "löschen" asks with message 15; "Nein" keeps the item, "Ja" takes it out of the list only.
  messages.answers = {kButtonNo, kButtonYes};
  EXPECT_FALSE(deleteProjectWindowItem(model, w, 0));
  EXPECT_EQ(w.items.size(), 2u);
  EXPECT_EQ(messages.shown[1].text,
            "      Wollen Sie wirklich das Blatt|" + a + "|       aus dem Projekt entfernen ?");
  EXPECT_EQ(buttonCaptions(messages.shown[1].buttons), " &Ja | &Nein ");
  EXPECT_TRUE(deleteProjectWindowItem(model, w, 0));
  EXPECT_EQ(w.items, std::vector<std::string>{missing});
  // An index beyond the list is refused before any question. The count therefore stays at three:
  // one message for the missing file and two for the deletions.
  EXPECT_FALSE(deleteProjectWindowItem(model, w, 5));
  EXPECT_EQ(messages.shown.size(), 3u);
  EXPECT_TRUE(std::filesystem::exists(a));
}

// A move returns the item's new index, so a list box can keep it selected. When nothing can move,
// at an edge or with an index outside the list, the given index comes back and the order stays.
TEST(OrderLists, MovesAtTheEdgesChangeNothing) {
  using V = std::vector<std::string>;
  V items{"A", "B", "C"};
  EXPECT_EQ(moveItemUp(items, 0), 0);
  EXPECT_EQ(moveItemDown(items, 2), 2);
  EXPECT_EQ(items, (V{"A", "B", "C"}));
  EXPECT_EQ(moveItemDown(items, 0), 1);
  EXPECT_EQ(items, (V{"B", "A", "C"}));
  // Shifts the items behind it up by one: B A C becomes A C B. It is not a swap with the last
  // item.
  EXPECT_EQ(moveItemLast(items, 0), 2);
  EXPECT_EQ(items, (V{"A", "C", "B"}));
  EXPECT_EQ(moveItemFirst(items, 2), 0);
  EXPECT_EQ(items, (V{"B", "A", "C"}));
  EXPECT_EQ(moveItemUp(items, 2), 1);
  EXPECT_EQ(items, (V{"B", "C", "A"}));
  EXPECT_EQ(moveItemFirst(items, 7), 7);
  EXPECT_EQ(moveItemLast(items, -1), -1);
  EXPECT_FALSE(removeItem(items, 3));
  EXPECT_TRUE(removeItem(items, 1));
  EXPECT_EQ(items, (V{"B", "A"}));
}

// The window record is held apart from the items, so no move can place anything behind it.
// Applying puts it last, clears the selection and saves the previous content for undo.
TEST_F(ProjectTest, RunOrderKeepsTheWindowPropertiesLast) {
  int slot = model.newSheet();
  model.appendRecord(slot, "LINE=1,2,3,4,5");
  model.appendRecord(slot, "[A]");
  RunOrderList r = openRunOrder(model.content(slot));
  // Two records were appended behind it, so it is taken out together with its separator. That is
  // why the rewritten sheet ends with one, while the two-record sheet further down does not.
  EXPECT_EQ(r.windowProperties, "WINEIGENSCHAFTEN=0,0\x03");
  ASSERT_EQ(r.items.size(), 3u);
  moveItemFirst(r.items, 2);
  std::string before = model.content(slot);
  applyRunOrder(model, slot, r);
  EXPECT_EQ(model.content(slot),
            "[A]\x03Hintergrund=1,16777215,0,0\x03LINE=1,2,3,4,5\x03WINEIGENSCHAFTEN=0,0\x03");
  EXPECT_EQ(model.slot(slot).undoCopy, before);
  EXPECT_TRUE(model.selection().empty());
  // The new sheet alone comes back byte for byte.
  EXPECT_EQ(closeRunOrder(openRunOrder("Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0")),
            "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0");
}

// A row is its text, the action in braces and a closing bar. Leading hyphens belong to the text,
// and the action keeps its trailing comma, so that the rows write back to the same bytes.
TEST(MenuRecord, RowsReadAndWriteBack) {
  std::string record = "MENU=Datei{}|- Neu{1,}|- Ende{6,}|";
  std::vector<MenuRow> rows = readMenuRecord(record);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (MenuRow{"- Neu", "1,"}));
  EXPECT_EQ(buildMenuRecord(rows), record);
  EXPECT_EQ(buildMenuRecord({}), "MENU=");
  EXPECT_TRUE(readMenuRecord("MENU=").empty());
  // Only the first piece is a row. The blank piece and the text behind the last bar give none, and
  // the blanks inside the braces are dropped.
  EXPECT_EQ(readMenuRecord("MENU=A{ 7,2 }|  }|rest").size(), 1u);
  EXPECT_EQ(readMenuRecord("MENU=A{ 7,2 }|")[0].action, "7,2");
}

}  // namespace
}  // namespace mobi
