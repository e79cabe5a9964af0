#include <gtest/gtest.h>

#include "editor/edit/object_coordinates.h"
#include "editor/edit/object_drag.h"
#include "editor/edit/sheet_edits.h"
#include "editor/model/fakes.h"

namespace mobi {
namespace {

DragResult drag(std::string_view record, SheetPoint press, SheetPoint release, int grid = 0) {
  std::optional<ObjectDrag> d = ObjectDrag::begin(record, press, grid);
  EXPECT_TRUE(d.has_value()) << record;
  if (!d) return {};
  d->follow(release);
  return d->finish(release);
}

TEST(ObjectDrag, ResizeAtACornerKeepsTheOppositeCorner) {
  const std::string box = "BOX=10,20,110,70,255";
  std::optional<ObjectDrag> d = ObjectDrag::begin(box, {111, 71}, 0);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->resizing());
  EXPECT_EQ(d->handle(), 3);
  EXPECT_EQ(d->prompt(), "");
  EXPECT_EQ(d->finish({150, 90}), (DragResult{"BOX=10,20,150,90,255", true}));
  // Dragged across the opposite corner, the rectangle is ordered again.
  EXPECT_EQ(drag(box, {10, 20}, {200, 100}).record, "BOX=110,70,200,100,255");
  // A line keeps its direction: corner (x2,y1) moves the second end's x and the first end's y.
  EXPECT_EQ(drag("LINE=10,20,110,70,0", {110, 20}, {130, 5}).record, "LINE=10,5,130,70,0");
  // An ellipse keeps its centre; the grabbed point gives the radii as in the ellipse mode.
  EXPECT_EQ(drag("CIRCLE=100,100,30,20,0", {130, 100}, {150, 110}).record,
            "CIRCLE=100,100,50,10,0");
}

TEST(ObjectDrag, MoveOnAnEdgeShiftsWithoutResizing) {
  const std::string box = "BOX=10,20,110,70,255";
  std::optional<ObjectDrag> d = ObjectDrag::begin(box, {60, 20}, 10);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->resizing());
  EXPECT_EQ(d->prompt(), "Objekt verschieben: Punkt setzen");
  // The outline follows the difference of the snapped positions.
  XorUpdate first = d->follow({74, 33});
  EXPECT_EQ(first.draw, (Figure{FigureKind::Rectangle, 20, 30, 120, 80}));
  EXPECT_TRUE(d->follow({73, 31}).empty());
  XorUpdate second = d->follow({91, 20});
  EXPECT_EQ(second.erase, first.draw);
  XorUpdate erase;
  EXPECT_EQ(d->finish({91, 20}, &erase), (DragResult{"BOX=40,20,140,70,255", true}));
  EXPECT_EQ(erase.erase, second.draw);
  // Ellipses move by their centre; graphics keep their file and bracket.
  EXPECT_EQ(drag("PCIRCLE=100,100,30,20,0", {100, 100}, {110, 90}).record,
            "PCIRCLE=110,90,30,20,0");
  EXPECT_EQ(drag("GRAFIK(A.BMP,10,10,50,50)", {30, 30}, {35, 40}).record,
            "GRAFIK(A.BMP,15,20,55,60)");
  EXPECT_EQ(
      drag("LAUFSCHRIFT=0,0.02,10,10,50,50,0,Arial,-17,0,400,0,0,x", {30, 10}, {31, 12}).record,
      "LAUFSCHRIFT=0,0.02,11,12,51,52,0,Arial,-17,0,400,0,0,x");
}

TEST(ObjectDrag, AClickWithoutMovingChangesNothing) {
  EXPECT_EQ(drag("BOX=010,20,110,70,255", {60, 20}, {60, 20}),
            (DragResult{"BOX=010,20,110,70,255", false}));
  // Within the grid step the snapped difference stays zero.
  EXPECT_FALSE(drag("BOX=10,20,110,70,255", {60, 20}, {63, 22}, 10).changed);
  // A click near a handle leaves the corner where it was, and an ellipse keeps its radii.
  EXPECT_FALSE(drag("BOX=10,20,110,70,255", {12, 21}, {12, 21}).changed);
  EXPECT_FALSE(drag("CIRCLE=100,100,30,20,0", {130, 100}, {130, 100}).changed);
  EXPECT_EQ(drag("CIRCLE=100,100,30,20,0", {130, 100}, {140, 110}).record,
            "CIRCLE=100,100,40,10,0");
  EXPECT_FALSE(ObjectDrag::begin("WAIT_TIME(2)", {0, 0}, 0));
  EXPECT_FALSE(ObjectDrag::begin("Hintergrund=1,16777215,0,0", {0, 0}, 0));
}

TEST(ObjectDrag, BadCoordinatesAndFarDragsStayInRange) {
  // A record too short gets its missing coordinates written.
  EXPECT_EQ(drag("BOX=10,20", {60, 60}, {61, 62}).record, "BOX=11,22,1,2");
  EXPECT_EQ(drag("MOUSE=x,y,1e9,-1e9", {500, 500}, {501, 501}).record,
            "MOUSE=1,1,1000000001,-999999999");
  EXPECT_EQ(drag("BOX=2147483640,0,2147483647,10,0", {2147483640, 5}, {2147483647, 5}).record,
            "BOX=2147483647,0,2147483647,10,0");
}

TEST(RecordCoordinates, ReplacedAroundTheirText) {
  EXPECT_EQ(replaceCoordinates("MCI_1=1,2,3,4,C:\\V.AVI", {ObjectShape::Rectangle, 5, 6, 7, 8}),
            "MCI_1=5,6,7,8,C:\\V.AVI");
  EXPECT_EQ(replaceCoordinates("GRAFIK(A.BMP,1,2,3,4)", {ObjectShape::Rectangle, 5, 6, 7, 8}),
            "GRAFIK(A.BMP,5,6,7,8)");
  EXPECT_EQ(replaceCoordinates("GRAFIK(A.BMP)", {ObjectShape::Rectangle, 5, 6, 7, 8}),
            "GRAFIK(A.BMP,5,6,7,8)");
  EXPECT_EQ(replaceRecordField("BOX=1,2,3,4", 5, "255"), "BOX=1,2,3,4,255");
  EXPECT_EQ(replaceRecordField("BOX=1,2,3,4,0", 5, "255"), "BOX=1,2,3,4,255");
  EXPECT_TRUE(sameRecordText(" box=1,2,3,4 ", "BOX=1,2,3,4"));
}

class SheetEditTest : public ::testing::Test, public test::ModelFixture {
 protected:
  void SetUp() override { slot = model.newSheet(); }
  int slot = 0;
};

TEST_F(SheetEditTest, ADragReplacesTheRecordWithUndoAndSelectsIt) {
  model.appendRecord(slot, "BOX=10,20,110,70,255");
  std::string before = model.content(slot);
  HitResult hit = selectAt(model, slot, {60, 22});
  ASSERT_EQ(hit.record, "BOX=10,20,110,70,255");
  DragResult r = drag(model.selection(), {60, 22}, {70, 32});
  ASSERT_TRUE(r.changed);
  int repaints = view.repaints;
  EXPECT_TRUE(storeEditedRecord(model, slot, hit.record, r.record));
  EXPECT_EQ(model.selection(), "BOX=20,30,120,80,255");
  EXPECT_EQ(view.repaints, repaints + 1);
  EXPECT_TRUE(model.undo(slot));
  EXPECT_EQ(model.content(slot), before);
  // A click far from everything clears the selection.
  EXPECT_EQ(selectAt(model, slot, {900, 900}).record, "");
  EXPECT_EQ(model.selection(), "");
}

TEST_F(SheetEditTest, AnEmptyResultRemovesTheRecord) {
  model.appendRecord(slot, "LINE=1,1,50,1,0");
  EXPECT_TRUE(storeEditedRecord(model, slot, "LINE=1,1,50,1,0", ""));
  EXPECT_EQ(model.content(slot), "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0\x03");
  EXPECT_EQ(model.selection(), "");
  EXPECT_FALSE(storeEditedRecord(model, slot, "LINE=1,1,50,1,0", "LINE=2,2,50,1,0"));
}

}  // namespace
}  // namespace mobi
