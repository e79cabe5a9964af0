// Transitions and the running text in the player's own windows: in the sub-window, and in a
// presentation window that is scrolled or asked to repaint while they run.

#include <gtest/gtest.h>

#include "player/window_test_support.h"

namespace mobi::test {

namespace {

class EffectWindowTest : public WindowTest {};

}  // namespace

TEST_F(EffectWindowTest, EffectsInTheSubWindowAreSizedOnItsClientArea) {
  // A 200 x 200 sub-window shows 181 x 181 pixels inside its border and scroll bars: half of
  // that is 90, which makes ten steps of ten pixels where the outer size would make eleven.
  Lines got = runSheet({"UNTERFENSTER(50,50,250,250)", "UFENSTER(INFO)", "GOTO(ENDE)",
                        "[UFENSTER_X.INFO.X]", "AUSBLENDEN(4,0,255,0,10)",
                        "AUSBLENDEN(6,0,16711680,0,10)", "UFENSTEND()", "[ENDE]"});
  ASSERT_EQ(platform::clientSize(platform::kSubWindow).width, 181);
  EXPECT_EQ(only(got, "effect"), (Lines{"effect 4 steps=10", "effect 6 steps=10"}));
  EXPECT_EQ(at(0, 0, platform::kSubWindow), kBlue);
  EXPECT_EQ(at(180, 180, platform::kSubWindow), kBlue);
}

}  // namespace mobi::test
