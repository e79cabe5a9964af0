// Scrolling the presentation window and the sub-window while their lines are being replayed.

#include <gtest/gtest.h>

#include "player/window_test_support.h"

namespace mobi::test {

namespace {

class ScrollingTest : public WindowTest {};

}  // namespace

TEST_F(ScrollingTest, AScrollDuringAScrollReplayIsDroppedAndKeepsTheControls) {
  // The sheet waits among its lines, so the replay of the first scroll takes input: the second
  // scroll comes in there.
  Lines got = runSheet({"PAINT_START()", "CLR(16777215)", "PBOX(0,0,10,1000)",
                        "BUTTON(0,20,20,100,30,301,WEITER,Knopf)", "WAIT_TIME(1)",
                        "PBOX(200,0,210,1000)", "PAINT_END()", "WAIT_TIME(-1)", "[WEITER]"},
                       "scroll v line+\nscroll v line+\n", kScrolledWindow);
  EXPECT_EQ(only(got, "scroll"), (Lines{"scroll 30 x=0 y=-200"}));
  EXPECT_EQ(only(got, "control 301"),
            (Lines{"control 301 create kind=0 x=20 y=20 w=100 h=30 text=\"Knopf\"",
                   "control 301 create kind=0 x=20 y=-180 w=100 h=30 text=\"Knopf\""}));
  EXPECT_EQ(in.state().offsetY, -200);
  // Both boxes at the offsets of the one scroll that was served.
  EXPECT_EQ(at(5, 100), kBlack);
  EXPECT_EQ(at(205, 100), kBlack);
}

}  // namespace mobi::test
