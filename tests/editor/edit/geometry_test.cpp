/*
 * Pins the integer arithmetic of the sheet: grid rounding, window and sheet positions, the first
 * grid dot and scroll offsets. The tests pass literal numbers to free functions, so they share no
 * state. Many cases sit on ties, a step of 0 or the ends of a range.
 */
#include <gtest/gtest.h>

#include "editor/edit/sheet_geometry.h"

namespace mobi {
namespace {

// A tie goes to the even multiple: 25 / 10 = 2.5 gives 20, while 35 / 10 = 3.5 gives 40.
TEST(GridSnapping, RoundsToTheNearestStepWithHalvesToEven) {
  struct Case {
    int32_t value;
    int step;
    int32_t snapped;
  } cases[] = {
      {15, 10, 20},
      {25, 10, 20},
      {14, 10, 10},
      {16, 10, 20},
      {35, 10, 40},
      {5, 10, 0},
      {0, 10, 0},
      {-15, 10, -20},
      {-25, 10, -20},
      {-14, 10, -10},
      {7, 5, 5},
      {8, 5, 10},
      {22, 15, 15},
      {23, 15, 30},
      {30, 20, 40},
      {50, 20, 40},
      {123, 0, 123},
      {-7, 0, -7},
      // Far out the step still rounds and nothing wraps.
      {1000000005, 10, 1000000000},
      {2147483647, 20, 2147483640},
      {-2147483647 - 1, 20, -2147483640},
  };
  for (const Case& c : cases)
    EXPECT_EQ(snapCoordinate(c.value, c.step), c.snapped) << c.value << " step " << c.step;
  // The Part's example: grid step 10, released at (14,25).
  EXPECT_EQ(snapPoint({14, 25}, 10), (SheetPoint{10, 20}));
}

TEST(SheetCoordinates, WindowPositionsAddTheScrollOffsets) {
  EXPECT_EQ(toSheetPoint(10, 20, 100, 40), (SheetPoint{110, 60}));
  EXPECT_EQ(toWindowPoint({110, 60}, 100, 40), (SheetPoint{10, 20}));
  // 2147483647 + 2000 does not fit in int32_t, so the sum has to stop at the maximum.
  EXPECT_EQ(toSheetPoint(2147483647, 0, 2000, 0).x, 2147483647);
}

TEST(GridDots, FollowTheScrollOffset) {
  EXPECT_EQ(firstGridDot(0, 10), 0);
  EXPECT_EQ(firstGridDot(2, 10), 8);
  EXPECT_EQ(firstGridDot(20, 10), 0);
  // The next multiple of 15 after 26 is 30, seen in the window at 30 - 26 = 4.
  EXPECT_EQ(firstGridDot(26, 15), 4);
  EXPECT_EQ(firstGridDot(26, 0), 0);
}

TEST(ScrollOffsets, StepByTwoAndTwentyWithinZeroTo2000) {
  struct Case {
    int32_t offset;
    ScrollAction action;
    // Nonzero only in Thumb rows, where the bar counts half offsets: 500 gives 1000, and 5000 is
    // held at 2000.
    int32_t position;
    int32_t after;
  } cases[] = {
      {0, ScrollAction::LineDown, 0, 2},       {0, ScrollAction::LineUp, 0, 0},
      {100, ScrollAction::PageUp, 0, 80},      {10, ScrollAction::PageUp, 0, 0},
      {1990, ScrollAction::PageDown, 0, 2000}, {2000, ScrollAction::LineDown, 0, 2000},
      {0, ScrollAction::Thumb, 500, 1000},     {0, ScrollAction::Thumb, 5000, 2000},
      {0, ScrollAction::Thumb, -3, 0},         {700, ScrollAction::Top, 0, 0},
      {7, ScrollAction::Bottom, 0, 2000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scrollOffsetAfter(c.offset, c.action, c.position), c.after)
        << c.offset << " " << static_cast<int>(c.action);
  EXPECT_EQ(scrollBarPosition(2000), 1000);
}

}  // namespace
}  // namespace mobi
