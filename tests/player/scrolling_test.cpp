// Scrolling the presentation window and the sub-window while their lines are being replayed.

#include <gtest/gtest.h>

#include "player/window_test_support.h"
#include "support/trace_lines.h"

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

TEST_F(ScrollingTest, WindowEventsDuringAWaitAmongTheSubWindowsLinesLetThemGoOn) {
  // A wait or a transition among the sub-window's lines, and the window system asks for a
  // repaint or the user scrolls meanwhile: the sub-window is drawn again from its label, and
  // then the interrupted lines go on into it and return after their UFENSTER( line.
  const std::vector<std::string> inputs = {"repaint 28", "repaint 30", "scroll v line+",
                                           "scroll v line+ sub"};
  for (const std::string middle : {"WAIT_TIME(1)", "AUSBLENDEN(6,.02,255,0,10)"}) {
    for (const std::string& input : inputs) {
      SCOPED_TRACE(middle + " / " + input);
      h.writeScript("T.PRX", {kScrolledWindow, "BEGINN()", "PAINT_START()", "CLR(16777215)",
                              "PBOX(0,0,10,1000)", "PAINT_END()", "UNTERFENSTER(50,50,250,250)",
                              "UFENSTER(INFO)", "ALERT(1,zurueck,1,OK)", "GOTO(ENDE)",
                              "[UFENSTER_X.INFO.X]", "CLR(65280)", middle, "COLOR(16711680,0)",
                              "PBOX(0,0,5,5)", "UFENSTEND()", "[ENDE]"});
      // A run that comes back to its UFENSTEND() for ever ends at the time limit.
      Lines got = h.run("T.PRX", "sleep 50\n" + input + "\n", &in, 20000);
      EXPECT_EQ(only(got, "msgbox"), (Lines{oneButtonBoxTrace("zurueck", "OK")}));
      EXPECT_TRUE(only(got, "time limit").empty());
      EXPECT_EQ(at(2, 2, platform::kSubWindow), kBlue) << "the lines after the wait draw there";
      EXPECT_EQ(at(100, 100, platform::kSubWindow), middle[0] == 'A' ? kRed : 0x00FF00u);
      EXPECT_FALSE(in.windows().subWindow.isTarget);
      platform::closeWindow(platform::kSubWindow);
    }
  }
}

}  // namespace mobi::test
