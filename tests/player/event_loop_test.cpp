// The waits: the timed wait and what ends it, the negative WAIT_TIME(, MOUSEMOVE( with its timed
// steps, KILLEVENT(, the close box and the sub-window's action fields.

#include <gtest/gtest.h>

#include "platform/controls_pointer.h"
#include "platform/events.h"
#include "player/controls_test_windows.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"
#include "support/trace_lines.h"

using mobi::test::ControlTestWindows;
using mobi::test::RunHarness;
using namespace mobi;
using Lines = std::vector<std::string>;

namespace {

std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, "OK"); }

const std::string kQuit = mobi::test::quitQuestionBox();

// Scripts with BUTTON( also trace lines about the control itself; dropping them leaves jumps,
// moves and boxes to compare.
Lines withoutCreates(const Lines& lines) { return mobi::test::traceWithout(lines, {"control "}); }

}  // namespace

TEST(EventLoop, TimedWaitIgnoresPlainInputAndEndsEarlyOnAJump) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX", {"BUTTON(0,10,10,80,25,5,WEITER,x)", "WAIT_TIME(2)", "ALERT(1,zeit,1,OK)",
                          "WAIT_TIME(10)", "ALERT(1,nie,1,OK)", "[WEITER]", "ALERT(1,knopf,1,OK)"});
  int64_t start = h.clockMs();
  // The key and the click 500 ms into WAIT_TIME(2) must not end it: otherwise the button would
  // come after 3.5 s and not after 5. "click 5" names the button by the sixth argument of BUTTON(.
  Lines got = h.run("K.PRX", "sleep 500\nkey space\nmouse 5 5\nanswer 1\nsleep 3000\nclick 5\n");
  EXPECT_EQ(withoutCreates(got), (Lines{alert("zeit"), "jump \"WEITER\" found", alert("knopf")}));
  // Two seconds, then the click three seconds after the answer.
  EXPECT_EQ(h.clockMs() - start, 5000);
}

TEST(EventLoop, NegativeWaitEndsAtAKeyOrALeftClickInTheWindows) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX",
                {"WAIT_TIME(-1)", "ALERT(1,taste,1,OK)", "WAIT_TIME(-1)", "ALERT(1,links,1,OK)",
                 "WAIT_TIME(-1)", "ALERT(1,unten,1,OK)", "WAIT_TIME(-1)", "ALERT(1,nie,1,OK)"});
  // Four waits meet three inputs that may end them: the key, the left click and the click at
  // 350,250. If the right click counted too, the fourth wait would end and show "nie" instead of
  // "input exhausted".
  Lines got =
      h.run("K.PRX", "key a\nanswer 1\nmouse 5 5 right\nmouse 5 5\nanswer 1\nmouse 350 250\n");
  EXPECT_EQ(got, (Lines{alert("taste"), alert("links"), alert("unten"), "input exhausted"}));
}

TEST(EventLoop, NegativeWaitStillJumpsForAnActionField) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX",
                {"BUTTON(6,100,100,50,50,7,FELD,)", "WAIT_TIME(-1)", "ALERT(1,daneben,1,OK)",
                 "WAIT_TIME(-1)", "ALERT(1,nie,1,OK)", "[FELD]", "ALERT(1,feld,1,OK)"});
  // The field starts at 100,100 and is 50 by 50 in size. The click at 10,10 misses it and merely
  // ends the wait; 120,120 lies inside, so the run jumps to FELD and past "nie".
  Lines got = h.run("K.PRX", "mouse 10 10\nanswer 1\nmouse 120 120\nanswer 1\n");
  EXPECT_EQ(withoutCreates(got), (Lines{alert("daneben"), "jump \"FELD\" found", alert("feld")}));
}

TEST(EventLoop, EscapeAndTheCloseBoxAskBeforeQuitting) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  mobi::test::context().automation().setActive(true);
  std::string error;
  // The answers belong to the second and third close below. If the close for window 29 asked as
  // well, it would use up "answer 2" and the next call would already return true.
  ASSERT_TRUE(mobi::test::context().automation().parse("answer 2\nanswer 1\n", error));
  platform::Event close;
  close.kind = platform::EventKind::Close;
  close.window = 29;
  EXPECT_FALSE(in.eventLoop().handle(close, true));  // not the presentation window
  close.window = 30;
  EXPECT_FALSE(in.eventLoop().handle(close, false));  // "nein"
  EXPECT_TRUE(in.eventLoop().handle(close, false));   // "ja"
  EXPECT_TRUE(in.state().quitConfirmed);
  mobi::test::context().automation().setActive(false);
}

TEST(EventLoop, SubWindowFieldsAreTestedInTheSubWindowsCoordinates) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  // The flag is set only while BUTTON( runs, so that the field belongs to the sub-window; the
  // later hit test must not depend on the current target.
  in.windows().subWindow.isTarget = true;
  in.dispatch("BUTTON(6,10,10,50,50,4,UNTEN,)");
  in.windows().subWindow.isTarget = false;
  in.windows().subWindow.left = 300;
  in.windows().subWindow.top = 200;
  platform::Event e;
  e.kind = platform::EventKind::MouseDown;
  e.buttons = platform::kLeftButton;
  e.window = 28;
  // Less the sub-window's corner at 300,200 this point is 20,20, inside the field that starts at
  // 10,10; x = 310 below becomes 10.
  e.x = 320;
  e.y = 220;
  EXPECT_TRUE(in.eventLoop().handle(e, false));
  e.x = 310;  // the field's left border
  EXPECT_FALSE(in.eventLoop().handle(e, false));
  e.x = 320;
  e.buttons = platform::kLeftButton | platform::kRightButton;  // not the left button alone
  EXPECT_FALSE(in.eventLoop().handle(e, false));
  // Commands from windows outside 22 to 30 are not the presentation's.
  platform::Event c;
  c.kind = platform::EventKind::Command;
  // Both calls carry the id of the field UNTEN, so the window number alone decides.
  c.controlId = 4;
  c.window = 21;
  EXPECT_FALSE(in.eventLoop().handle(c, false));
  c.window = 28;
  EXPECT_TRUE(in.eventLoop().handle(c, false));
}

TEST(EventLoop, MouseMoveStepsAboutOnePixelPerTenMilliseconds) {
  ControlTestWindows windows;
  RunHarness h;
  // The counts fit the distance cut to a whole number plus one: 141.4 from 0,0 gives 142, 1.4 from
  // 99,99 gives 2, and 140.007 from 99,99 back to 0,0 gives 141. Together 285 steps of 10 ms make
  // 2850 ms.
  h.writeScript("K.PRX", {"MOUSEMOVE(100,100)", "MOUSEMOVE(100,100)", "MOUSEMOVE(0,0)"});
  int64_t start = h.clockMs();
  Lines got = h.run("K.PRX");
  // The last step lies just short of the target, so the pointer stops one pixel before it and
  // the second move takes two steps.
  EXPECT_EQ(got, (Lines{"mousemove 100 100 steps=142", "mousemove 100 100 steps=2",
                        "mousemove 0 0 steps=141"}));
  EXPECT_EQ(h.clockMs() - start, 2850);
  EXPECT_EQ(platform::pointerPosition(30), (platform::Point{0, 0}));
}

TEST(EventLoop, MouseMoveStopsAtAJumpOnTheWay) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX", {"BUTTON(0,10,10,80,25,5,WEITER,x)", "MOUSEMOVE(300,0)",
                          "ALERT(1,nie,1,OK)", "[WEITER]", "ALERT(1,da,1,OK)"});
  // Fifty steps of 10 ms are over at 500 ms, so the click at 505 ms falls into step 51. The jump
  // is traced first because the move writes its line when it ends.
  Lines got = h.run("K.PRX", "sleep 505\nclick 5\n");
  EXPECT_EQ(withoutCreates(got),
            (Lines{"jump \"WEITER\" found", "mousemove 300 0 steps=51", alert("da")}));
  EXPECT_EQ(platform::pointerPosition(30), (platform::Point{49, 0}));
}

TEST(EventLoop, KillEventThrowsAwayWhatIsPending) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  platform::Event e;
  e.kind = platform::EventKind::Repaint;
  e.window = 30;
  mobi::test::context().events().post(e);
  // The event keeps window 30 from above; the repaint must go as well as the key.
  e.kind = platform::EventKind::KeyDown;
  mobi::test::context().events().post(e);
  in.dispatch("KILLEVENT()");
  EXPECT_TRUE(mobi::test::context().events().empty());
}
