#include <gtest/gtest.h>

#include "editor/edit/point_setting.h"

namespace mobi {
namespace {

// Plays a click at a point: press and release of the left button.
void click(PointSetting& s, SheetPoint at) {
  s.press(kLeftButton, at);
  s.release(kNoButton, at);
}

PointResult enter(PointMode mode, SheetPoint a, SheetPoint b, int grid = 0) {
  PointSetting s(mode, grid);
  click(s, a);
  s.move(kNoButton, b);
  click(s, b);
  EXPECT_TRUE(s.finished());
  return s.result();
}

TEST(PointSetting, EachModePostProcessesItsPoints) {
  struct Case {
    PointMode mode;
    SheetPoint a, b;
    int grid;
    PointResult expected;
  } cases[] = {
      // A rectangle drawn from bottom right to top left is stored with x1 < x2 and y1 < y2.
      {PointMode::Rectangle,
       {200, 150},
       {20, 30},
       0,
       {PointMode::Rectangle, 20, 30, 200, 150, true}},
      {PointMode::Line, {200, 150}, {20, 30}, 0, {PointMode::Line, 200, 150, 20, 30, true}},
      // The ellipse from centre (100,100) to (130,80): radii 30 and 20.
      {PointMode::Ellipse, {100, 100}, {130, 80}, 0, {PointMode::Ellipse, 100, 100, 30, 20, true}},
      {PointMode::Ellipse, {100, 100}, {70, 100}, 0, {PointMode::Ellipse, 100, 100, 30, 0, true}},
      {PointMode::Move, {50, 50}, {10, 90}, 0, {PointMode::Move, 50, 50, 10, 90, true}},
      // Both points are snapped before the post-processing.
      {PointMode::Rectangle, {14, 25}, {36, 44}, 10, {PointMode::Rectangle, 10, 20, 40, 40, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(enter(c.mode, c.a, c.b, c.grid), c.expected) << static_cast<int>(c.mode);
}

TEST(PointSetting, PointModeEndsAtTheFirstReleaseAndRepeatsThePoint) {
  PointSetting s(PointMode::Point, 10);
  EXPECT_EQ(s.prompt(), "Punkt setzen");
  s.press(kLeftButton, {3, 3});
  EXPECT_FALSE(s.finished());
  s.release(kNoButton, {14, 25});  // the position at release counts
  ASSERT_TRUE(s.finished());
  EXPECT_EQ(s.result(), (PointResult{PointMode::Point, 10, 20, 10, 20, true}));
  EXPECT_EQ(formatPointsTrace(s.result()), "points 3 10 20 10 20 done");
}

TEST(PointSetting, PromptsFollowTheSteps) {
  PointSetting s(PointMode::Ellipse, 0);
  EXPECT_EQ(s.prompt(), "1.) Mittelpunkt setzen");
  s.press(kLeftButton, {1, 1});
  EXPECT_EQ(s.prompt(), "1.) Mittelpunkt setzen");
  s.release(kNoButton, {1, 1});
  EXPECT_EQ(s.prompt(), "2.) Radius setzen");
  PointSetting r(PointMode::Rectangle, 0);
  EXPECT_EQ(r.prompt(), "1.) Anfangspunkt setzen");
  click(r, {1, 1});
  EXPECT_EQ(r.prompt(), "2.) Endpunkt setzen");
  EXPECT_EQ(PointSetting(PointMode::Move, 0).prompt(), "Objekt verschieben: Punkt setzen");
}

TEST(PointSetting, AnyOtherButtonCancels) {
  // At the first point.
  PointSetting first(PointMode::Rectangle, 0);
  first.press(kRightButton, {5, 5});
  EXPECT_TRUE(first.finished());
  EXPECT_TRUE(first.cancelled());
  EXPECT_FALSE(first.result().done);
  // Left and right together is not the left button alone.
  PointSetting both(PointMode::Line, 0);
  both.press(kLeftButton | kRightButton, {5, 5});
  EXPECT_TRUE(both.cancelled());
  // At the second point the rubber band goes away with the cancel.
  PointSetting second(PointMode::Rectangle, 0);
  click(second, {10, 10});
  second.move(kNoButton, {40, 30});
  XorUpdate u = second.press(kMiddleButton, {40, 30});
  EXPECT_TRUE(second.cancelled());
  EXPECT_EQ(u.erase, (Figure{FigureKind::Rectangle, 10, 10, 40, 30}));
  EXPECT_FALSE(u.draw);
  EXPECT_EQ(formatPointsTrace(second.result()), "points 0 10 10 40 30 cancelled");
}

TEST(PointSetting, WaitsUntilNoButtonIsHeldBeforeTheFirstPress) {
  PointSetting s(PointMode::Rectangle, 0, kLeftButton);
  s.press(kLeftButton | kRightButton, {1, 1});  // still waiting: no cancel
  EXPECT_FALSE(s.finished());
  s.release(kRightButton, {1, 1});
  s.release(kNoButton, {1, 1});
  click(s, {10, 10});
  click(s, {20, 20});
  EXPECT_EQ(s.result(), (PointResult{PointMode::Rectangle, 10, 10, 20, 20, true}));
  // A release that went elsewhere: the pointer moving with no button down ends the wait.
  PointSetting lost(PointMode::Line, 0, kLeftButton);
  lost.move(kNoButton, {3, 3});
  click(lost, {10, 10});
  click(lost, {20, 20});
  EXPECT_EQ(lost.result(), (PointResult{PointMode::Line, 10, 10, 20, 20, true}));
}

TEST(PointSetting, TheRubberBandIsErasedBeforeItMoves) {
  PointSetting s(PointMode::Line, 10);
  click(s, {0, 0});
  XorUpdate a = s.move(kNoButton, {21, 9});
  EXPECT_FALSE(a.erase);
  EXPECT_EQ(a.draw, (Figure{FigureKind::Line, 0, 0, 20, 10}));
  // Within the same grid point nothing is redrawn, so nothing flickers.
  EXPECT_TRUE(s.move(kNoButton, {23, 12}).empty());
  XorUpdate b = s.move(kNoButton, {40, 40});
  EXPECT_EQ(b.erase, a.draw);
  EXPECT_EQ(b.draw, (Figure{FigureKind::Line, 0, 0, 40, 40}));
  EXPECT_EQ(s.shownFigure(), b.draw);
  // A move with a button held does not follow.
  EXPECT_TRUE(s.move(kLeftButton, {90, 90}).empty());
  XorUpdate done = s.press(kLeftButton, {40, 40});
  EXPECT_EQ(done.erase, b.draw);
  EXPECT_FALSE(s.finished());  // waits for the release
  s.release(kNoButton, {41, 41});
  EXPECT_TRUE(s.finished());
  EXPECT_EQ(s.result(), (PointResult{PointMode::Line, 0, 0, 40, 40, true}));
  EXPECT_FALSE(s.shownFigure());
}

TEST(PointSetting, RubberBandsOfTheModes) {
  EXPECT_EQ(rubberBand(PointMode::Ellipse, {100, 100}, {130, 80}),
            (Figure{FigureKind::Ellipse, 100, 100, 30, 20}));
  EXPECT_EQ(rubberBand(PointMode::Rectangle, {30, 30}, {10, 5}),
            (Figure{FigureKind::Rectangle, 30, 30, 10, 5}));
  EXPECT_FALSE(rubberBand(PointMode::Point, {1, 1}, {2, 2}));
  ObjectCoordinates ellipse{ObjectShape::Ellipse, 50, 50, 10, 5};
  EXPECT_EQ(rubberBand(PointMode::Move, {0, 0}, {7, -3}, ellipse),
            (Figure{FigureKind::Ellipse, 57, 47, 10, 5}));
  ObjectCoordinates line{ObjectShape::Segment, 0, 0, 10, 10};
  EXPECT_EQ(rubberBand(PointMode::Move, {0, 0}, {7, -3}, line),
            (Figure{FigureKind::Line, 7, -3, 17, 7}));
}

TEST(PointSetting, AFarDragStaysInRange) {
  PointResult r = enter(PointMode::Ellipse, {-2147483647 - 1, 0}, {2147483647, 0});
  EXPECT_EQ(r.x2, 2147483647);  // the radius saturates instead of wrapping
  r = enter(PointMode::Rectangle, {1000000000, -1000000000}, {-1000000000, 1000000000});
  EXPECT_EQ(r, (PointResult{PointMode::Rectangle, -1000000000, -1000000000, 1000000000, 1000000000,
                            true}));
}

}  // namespace
}  // namespace mobi
