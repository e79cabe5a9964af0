#include <gtest/gtest.h>

#include <string>

#include "editor/edit/handles.h"
#include "editor/edit/hit_test.h"

namespace mobi {
namespace {

std::string sheet(std::initializer_list<std::string> records) {
  std::string out;
  for (const std::string& r : records) out += (out.empty() ? "" : "\x03") + r;
  return out;
}

const std::string kBackground = "Hintergrund=1,16777215,0,0";
const std::string kWindow = "WINEIGENSCHAFTEN=0,0";

TEST(HitTest, NearestOutlineElseLastContainingElseNothing) {
  const std::string small = "PBOX=100,100,140,140,255";
  const std::string large = "BOX=50,50,300,300,0";
  const std::string line = "LINE=400,10,500,10,0";
  const std::string ellipse = "CIRCLE=600,300,40,20,0";
  std::string content = sheet({kBackground, large, small, line, ellipse, kWindow});
  struct Case {
    SheetPoint at;
    std::string expected;
  } cases[] = {
      // Inside the filled rectangle, far from its edges: the last record holding the point.
      {{120, 120}, small},
      // 5 pixels from the edge of the larger rectangle: its outline is nearest within 10.
      {{55, 120}, large},
      // Inside the larger one only, far from every outline.
      {{200, 200}, large},
      // Near the line, also beyond its end point within 10 pixels.
      {{450, 15}, line},
      {{505, 13}, line},
      {{511, 10}, ""},
      // On the ellipse outline and inside it.
      {{640, 302}, ellipse},
      {{600, 300}, ellipse},
      // Far from everything.
      {{900, 900}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitTest(content, c.at).record, c.expected) << c.at.x << "," << c.at.y;
}

TEST(HitTest, TheEarlierRecordWinsATieAndOnlyStrictlyNearerReplacesIt) {
  const std::string a = "LINE=0,100,100,100,0";
  const std::string b = "LINE=0,110,100,110,1";
  EXPECT_EQ(hitTest(sheet({a, b}), {50, 105}).record, a);
  EXPECT_EQ(hitTest(sheet({a, b}), {50, 106}).record, b);
  // Two identical records: the first.
  EXPECT_EQ(hitTest(sheet({a, a}), {50, 100}).record, a);
  // Exactly 10 pixels away is not nearer than the starting minimum.
  EXPECT_EQ(hitTest(sheet({a}), {50, 110}).record, "");
}

TEST(HitTest, SkippedRecords) {
  // A click near (0,0) finds nothing in the background or a transition, nor in records without
  // a comma, but it does find the window-properties record at its numbers.
  EXPECT_EQ(hitTest(sheet({kBackground, "AUSBLENDEN(4,.02,0,0,10)", "WAIT_TIME(2)", "[INTRO]",
                           "GOTO(ENDE)"}),
                    {3, 3})
                .record,
            "");
  EXPECT_EQ(hitTest(sheet({kBackground, kWindow}), {3, 3}).record, kWindow);
  // Upper-case matching also skips a text whose words mention it.
  EXPECT_EQ(hitTest("TEXT=0,0,100,100,0,Arial,-17,0,400,0,0,0,ausblenden", {50, 50}).record, "");
  // Empty records between separators are passed over.
  EXPECT_EQ(hitTest("\x03\x03"
                    "BOX=0,0,10,10,0\x03",
                    {0, 5})
                .record,
            "BOX=0,0,10,10,0");
}

TEST(HitTest, CoordinateFieldsByKind) {
  // Scrolling text from field 3, graphics from field 2.
  const std::string scrolling = "LAUFSCHRIFT=0,0.02,100,100,200,150,0,Arial,-17,0,400,0,0,Hallo";
  const std::string graphic = "GRAFIK(A.BMP,300,100,400,150)";
  const std::string own = "GRAFIKSET(A.BMP,500,100,600,150)";
  std::string content = sheet({scrolling, graphic, own});
  EXPECT_EQ(hitTest(content, {150, 125}).record, scrolling);
  EXPECT_EQ(hitTest(content, {350, 125}).record, graphic);
  EXPECT_EQ(hitTest(content, {599, 149}).record, own);
}

TEST(HitTest, BadRecordsGiveNoCrashAndReadMissingNumbersAsZero) {
  struct Case {
    std::string record;
    SheetPoint at;
    bool found;
  } cases[] = {
      {"BOX=10,10", {5, 10}, true},     // too short: the far corner reads (0,0)
      {"BOX=a,b,c,d,e", {2, 2}, true},  // not numbers: all zero
      {"BOX=1e9,1e9,-1e9,-1e9,0", {0, 0}, false},
      {"BOX=-1e9,-1e9,1e9,1e9,0", {0, 0}, true},  // inside a huge rectangle
      {"LINE=-1000000000,5,1000000000,5,0", {123456, 0}, true},
      {"CIRCLE=100,100,0,0,0", {103, 104}, true},  // radius 0: a point
      {"CIRCLE=100,100,0,0,0", {120, 100}, false},
      {"CIRCLE=100,100,30,0,0", {125, 100}, true},  // flat: near the horizontal diameter
      {"CIRCLE=100,100,0,30,0", {100, 125}, true},  // thin: near the vertical one
      {"PCIRCLE=1e9,1e9,1e9,1e9,0", {0, 0}, false},
      {"CIRCLE=,,,,", {0, 0}, true},
  };
  for (const Case& c : cases) {
    HitResult r = hitTest(c.record, c.at);
    EXPECT_EQ(r.errorStep, 0) << c.record;
    EXPECT_EQ(!r.record.empty(), c.found) << c.record;
  }
}

TEST(HitTest, CoordinatesReadAsTheUsualNumberConversion) {
  for (const char* field : {"12",
                            "-12",
                            "+7",
                            "  42",
                            "3.9",
                            "-3.9",
                            "1e3",
                            "$10",
                            "&H10",
                            "x",
                            "",
                            "- 5",
                            "12)",
                            "99999999999",
                            "-99999999999",
                            "1234567890123456789",
                            "2147483647",
                            "2147483648",
                            "-2147483649",
                            "12e",
                            "007"}) {
    std::string record = std::string("BOX=") + field + ",0,0,0,0";
    std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
    ASSERT_TRUE(c) << field;
    EXPECT_EQ(c->x1, recordInt(record, 1)) << field;
  }
}

TEST(HitTest, EllipseDistanceUsesItsK) {
  ObjectCoordinates e{ObjectShape::Ellipse, 0, 0, 40, 20};
  bool inside = false;
  // On the vertical axis 25 pixels down: r = 25 / (20/40) = 50, distance 10.
  EXPECT_DOUBLE_EQ(ellipseDistance(0, 25, e, &inside), 10.0);
  EXPECT_FALSE(inside);
  EXPECT_DOUBLE_EQ(ellipseDistance(30, 0, e, &inside), 10.0);
  EXPECT_TRUE(inside);
  EXPECT_DOUBLE_EQ(segmentDistance(5, 5, 0, 0, 10, 0), 5.0);
  EXPECT_DOUBLE_EQ(segmentDistance(13, 4, 0, 0, 10, 0), 5.0);  // beyond the end: to the end
  EXPECT_DOUBLE_EQ(segmentDistance(3, 4, 0, 0, 0, 0), 5.0);
}

TEST(HitTest, TheSearchErrorMessage) {
  EXPECT_EQ(findObjectErrorText(3), "FEHLER FINDOBJ.|3");
  EXPECT_EQ(kFindObjectErrorButton, "OK");
}

TEST(Handles, PointsSquaresAndTheGrab) {
  ObjectCoordinates box{ObjectShape::Rectangle, 10, 20, 110, 70};
  EXPECT_EQ(handlePoints(box), (std::vector<SheetPoint>{{10, 20}, {10, 70}, {110, 20}, {110, 70}}));
  ObjectCoordinates line{ObjectShape::Segment, 10, 20, 110, 70};
  EXPECT_EQ(handlePoints(line), (std::vector<SheetPoint>{{10, 20}, {110, 70}}));
  // A line is grabbed at the corners of its rectangle, as every other non-ellipse.
  EXPECT_EQ(grabbedHandle(line, {111, 21}), 2);
  ObjectCoordinates ellipse{ObjectShape::Ellipse, 100, 100, 30, 20};
  EXPECT_EQ(handlePoints(ellipse),
            (std::vector<SheetPoint>{{130, 100}, {70, 100}, {100, 120}, {100, 80}}));
  EXPECT_EQ(handleSquare({10, 20}), (HandleSquare{8, 18}));
  EXPECT_EQ(handleSquares("CIRCLE=100,100,30,20,0").size(), 4u);
  EXPECT_TRUE(handleSquares("Hintergrund=1,16777215,0,0").empty());
  struct Case {
    SheetPoint press;
    int handle;
  } cases[] = {{{10, 20}, 0},  {{12, 22}, 0},  {{13, 20}, -1}, {{8, 68}, 1},
               {{110, 72}, 3}, {{60, 20}, -1}, {{112, 18}, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(grabbedHandle(box, c.press), c.handle) << c.press.x << "," << c.press.y;
  EXPECT_EQ(grabbedHandle(ellipse, {101, 81}), 3);
}

}  // namespace
}  // namespace mobi
