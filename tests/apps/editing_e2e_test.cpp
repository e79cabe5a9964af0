// A presentation built from an empty project through the editing logic alone, the way the
// editor's dialogs drive it, then compiled by MOBIEDIT.EXE and played by MOBIPLAY.EXE.

#include <gtest/gtest.h>

#include <algorithm>

#include "apps/program_runner.h"
#include "editor/edit/flow_records.h"
#include "editor/edit/insert_commands.h"
#include "editor/edit/menu_designer.h"
#include "editor/edit/point_setting.h"
#include "editor/edit/project_dialogs.h"
#include "editor/edit/sheet_edits.h"
#include "editor/edit/sheet_settings.h"
#include "editor/model/fakes.h"
#include "editor/model/order_lists.h"
#include "editor/model/project.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace mobi {
namespace {

using Lines = std::vector<std::string>;

// The author enters two points with the left button.
PointResult enterPoints(PointMode mode, SheetPoint a, SheetPoint b, int grid) {
  PointSetting s(mode, grid);
  s.press(kLeftButton, a);
  s.release(kNoButton, a);
  s.move(kNoButton, b);
  s.press(kLeftButton, b);
  s.release(kNoButton, b);
  return s.result();
}

void insert(SheetModel& model, int slot, InsertCommand command, SheetPoint a, SheetPoint b) {
  InsertInput in;
  in.points = enterPoints(insertSpec(command).mode, a, b, model.gridStep());
  in.drawingColour = model.drawingColour;
  model.appendRecord(slot, buildInsertRecord(command, in));
}

TEST(EditingEndToEnd, APresentationBuiltThroughTheDialogsPlays) {
  test::TempDir dir;
  test::ModelFixture editor;
  SheetModel& model = editor.model;
  newProject(model);
  model.gridIndex = 2;
  chooseDrawingColour(model, 255);

  // Sheet one: a green background, a rectangle drawn backwards, an ellipse, a label, a wait and
  // a closing transition.
  int one = model.newSheet();
  BackgroundDialog background = openBackgroundDialog(model.content(one));
  chooseBackgroundColour(background, 65280);
  applyBackground(model, one, background);
  insert(model, one, InsertCommand::FilledBox, {204, 147}, {18, 33});
  insert(model, one, InsertCommand::Ellipse, {300, 200}, {340, 230});
  appendFlowRecord(model, one, labelRecordFor("Intro"));
  appendFlowRecord(model, one, waitRecordFor("2.5"));
  TransitionColours last;
  std::vector<int32_t> red{255};
  appendFlowRecord(model, one, transitionRecordFor(8, red, last));
  ASSERT_EQ(model.saveSheetAs(one, dir.str() + "/EINS.BLT"), FileResult::Ok);

  // Sheet two: the window kind confirmed twice, a jump back to the label list's end.
  int two = model.newSheet();
  applyWindowProperties(model, two, false);
  applyWindowProperties(model, two, false);
  insert(model, two, InsertCommand::Line, {10, 10}, {200, 10});
  appendFlowRecord(model, two, labelRecordFor("Schluss"));
  ASSERT_EQ(model.saveSheetAs(two, dir.str() + "/ZWEI.BLT"), FileResult::Ok);

  // The menu: Datei with "Letztes Blatt" and "Ende" (quit).
  MemoryMenuGrid grid;
  MenuDesigner designer(model, grid);
  ASSERT_EQ(designer.add("Datei"), DesignerResult::Done);
  designer.add("Letztes Blatt");
  designer.right();
  designer.setAction("4,");
  designer.add("Ende");  // below an entry: an entry
  designer.setAction("6,");
  designer.ok();

  // The window: 640 x 480 with title bar and close box; the project window's "&OK".
  ProjectPropertiesDialog properties =
      openProjectPropertiesDialog(model.content(kProjectSlot), {1024, 768});
  chooseSizeEntry(properties, 2, {1024, 768});
  setCloseBox(properties, true);
  properties.properties.title = "Kurs";
  applyProjectProperties(model, acceptProjectProperties(properties));
  applyProjectWindow(model, openProjectWindow(model.content(kProjectSlot)));
  ASSERT_EQ(saveProjectAs(model, dir.str() + "/KURS.PRJ"), FileResult::Ok);

  const std::string project = dir.read("KURS.PRJ");
  EXPECT_NE(project.find("PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,1"), std::string::npos);
  EXPECT_NE(project.find("MENU=Datei{}|- Letztes Blatt{4,}|- Ende{6,}|"), std::string::npos);
  const std::string eins = dir.read("EINS.BLT");
  EXPECT_EQ(eins.substr(0, eins.find('\x03')), "Hintergrund=1,65280,0,0,");
  EXPECT_NE(eins.find("PBOX=20,30,200,150,255"), std::string::npos);
  EXPECT_NE(eins.find("CIRCLE=300,200,40,30,255"), std::string::npos);
  EXPECT_NE(eins.find("AUSBLENDEN(8,.02,255,0,10)"), std::string::npos);

  auto build =
      test::runProgram("MOBIEDIT.EXE", dir.str(),
                       {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"}, "", false);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  // Menu items count from 0: the title Datei, then "Letztes Blatt" and "Ende".
  auto play = test::runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/KURS.PRX"},
                               "menu 1\nmenu 2\nanswer 1\n");
  Lines flow = test::traceWithout(
      play.trace, {"window ", "menu ", "control ", "snapshot ", "repaint ", "scroll "});
  EXPECT_EQ(flow,
            (Lines{"start \"out/KURS.PRX\"", "jump \"START\" found", "jump \"[MENU_1_]\" found",
                   "jump \"FENSTER2X\" found", "jump \"[MENU_2_]\" found", "jump \"ENDE\" found",
                   test::quitQuestionTrace() + "1", "end"}))
      << play.output;
}

}  // namespace
}  // namespace mobi
