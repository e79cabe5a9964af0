// The presentation window, its paint blocks, the sub-window and scrolling.

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/picture_files.h"
#include "player/presentation_window.h"
#include "player/window_test_support.h"
#include "support/trace_lines.h"

using namespace mobi;
using namespace mobi::test;

namespace {

// The trace line that a script's ALERT(1,text,1,OK) leaves.
std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, "OK"); }

}  // namespace

// The third property picks the size. With 1 the given size is centred and cut to the screen: 1000
// x 201 becomes 800 x 201 at y (600 - 201) / 2 = 199, rounded down. With 2 it is 640 x 480
// whatever the line says, and the unknown 7 gives an empty window at the screen's centre. An empty
// line means a full-screen popup.
TEST(WindowGeometry, PropertyLineCases) {
  const platform::Size screen{800, 600};
  struct Case {
    const char* line;
    int x, y, w, h;
    platform::FrameKind frame;
    const char* title;
    bool scroll, close;
  } cases[] = {
      {"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", 0, 0, 800, 600, platform::FrameKind::Popup, "",
       true, false},
      {"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", 80, 60, 640, 480, platform::FrameKind::Caption,
       "Kurs", false, true},
      {"PROJEKTEIGENSCHAFTEN=0,0,4,X,0,0,0", 0, 0, 800, 600, platform::FrameKind::Popup, "", false,
       false},
      {"PROJEKTEIGENSCHAFTEN=0,0,2,X,0,0,0", 80, 60, 640, 480, platform::FrameKind::Popup, "",
       false, false},
      {"PROJEKTEIGENSCHAFTEN=0,0,3,X,0,0,0", 0, 0, 800, 600, platform::FrameKind::Popup, "", false,
       false},
      {"PROJEKTEIGENSCHAFTEN=0,0,7,X,0,0,0", 400, 300, 0, 0, platform::FrameKind::Popup, "", false,
       false},
      {"PROJEKTEIGENSCHAFTEN=1000,201,1,X,0,0,0", 0, 199, 800, 201, platform::FrameKind::Popup, "",
       false, false},
      {"", 0, 0, 800, 600, platform::FrameKind::Popup, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    platform::WindowSpec s = player::presentationWindowSpec(player::readProperties(c.line), screen);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, c.y);
    EXPECT_EQ(s.width, c.w);
    EXPECT_EQ(s.height, c.h);
    EXPECT_EQ(s.frame, c.frame);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(s.scrollBars, c.scroll);
    EXPECT_EQ(s.closeBox, c.close);
  }
}

TEST_F(WindowTest, BeginnOpensTheWindowCentredWithItsClientArea) {
  Lines got = runSheet({}, "", "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1");
  const platform::Size screen = platform::screenSize();
  // The position is worked out from the real screen, so the test does not depend on its size.
  const std::string open = "window 30 open x=" + std::to_string((screen.width - 640) / 2) +
                           " y=" + std::to_string((screen.height - 480) / 2) +
                           " w=640 h=480 title=\"Kurs\" frame=caption scroll=0 close=1";
  EXPECT_EQ(only(got, "window"), (Lines{open}));
  // Border and title bar come off the outer size.
  EXPECT_EQ(platform::clientSize(30), (platform::Size{638, 459}));
}

TEST_F(WindowTest, ClrFillsTheVisibleAreaAndLeavesTheForegroundBlack) {
  // Colours hold red in the lowest byte, so 255 is red. No COLOR( comes before the line, which
  // therefore shows the foreground that CLR( left.
  runSheet({"CLR(255)", "LINE(10,10,20,10)"});
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(399, 299), kRed);
  EXPECT_EQ(at(15, 10), kBlack);
}

// The script stops at its wait, read but not executed, and the repaint is served there as the
// event loop would do it. The box inside the block appears once in the first pass and once in the
// replay, hence two answers.
TEST_F(WindowTest, RepaintDuringAWaitReplaysTheBlockWithoutCreatingAnythingTwice) {
  h.dir().write("F.WMF", WmfBuilder().record(0x041B, {10, 10, 0, 0}).build(false));
  start({"PAINT_START()", "ALERT(1,block,1,OK)", "COLOR(255,16777215)", "PBOX(10,10,20,20)",
         "GRAFIK(F.WMF,100,100,150,150)", "PAINT_END()", "COLOR(16711680,16777215)",
         "PBOX(10,10,20,20)", "WAIT_TIME(-1)"},
        "answer 1\nanswer 1\n");
  ASSERT_TRUE(runTo());
  player::handleRepaintRequest(in, 30);
  Lines got = finish();
  EXPECT_EQ(only(got, "msgbox"), (Lines{alert("block"), alert("block")}));
  EXPECT_EQ(only(got, "repaint"), (Lines{"repaint 30"}));
  // The box drawn over the block's box after PAINT_END( is gone again: the block was replayed.
  EXPECT_EQ(at(15, 15), kRed);
  // The metafile's control was made once.
  EXPECT_EQ(platform::childControlCount(30), 1);
}

// Here the wait stands inside the block. The replay may run only as far as the wait, so it shows
// \"eins\" again but not \"zwei\", which comes once when finish() goes on. A replay up to
// PAINT_END( would show \"zwei\" twice.
TEST_F(WindowTest, RepaintBeforePaintEndReplaysUpToWhereTheScriptStood) {
  start(
      {"PAINT_START()", "ALERT(1,eins,1,OK)", "WAIT_TIME(-1)", "ALERT(1,zwei,1,OK)", "PAINT_END()"},
      "answer 1\nanswer 1\nanswer 1\n");
  ASSERT_TRUE(runTo());
  player::handleRepaintRequest(in, 30);
  Lines got = finish();
  EXPECT_EQ(only(got, "msgbox"), (Lines{alert("eins"), alert("eins"), alert("zwei")}));
}

TEST_F(WindowTest, SubWindowLinesRunFromTheirLabelAndReturnAfterUfenster) {
  // UNTERFENSTER( takes two corners, so 50,60 to 250,210 opens 200 x 150. The label is found
  // although its case differs from the name in UFENSTER(. GOTO(ENDE) keeps the main flow from
  // running into the sub-window's lines a second time.
  Lines got = runSheet({"UNTERFENSTER(50,60,250,210)", "UFENSTER(C:\\KURS\\INFO.BLT)",
                        "ALERT(1,zurueck,1,OK)", "GOTO(ENDE)", "[ufenster_x.c:\\kurs\\info.blt.x]",
                        "ALERT(1,drinnen,1,OK)", "COLOR(255,16777215)", "PBOX(0,0,10,10)",
                        "UFENSTEND()", "ALERT(1,nie,1,OK)", "[ENDE]"});
  EXPECT_EQ(only(got, "msgbox"), (Lines{alert("drinnen"), alert("zurueck")}));
  EXPECT_EQ(
      only(got, "window 28"),
      (Lines{"window 28 open x=50 y=60 w=200 h=150 title=\"\" frame=popup scroll=1 close=0"}));
  EXPECT_EQ(at(5, 5, platform::kSubWindow), kRed);
  // After UFENSTEND() drawing must go to the presentation window again.
  EXPECT_FALSE(in.windows().subWindow.isTarget);
}

// Window 28 is the sub-window. Its box comes once from UFENSTER( and once from the repaint at the
// wait; NEWWINDOW() runs only afterwards, in finish().
TEST_F(WindowTest, SubWindowRepaintRunsItsLinesAgainAndNewWindowRemovesIt) {
  start({"UNTERFENSTER(0,0,100,100)", "UFENSTER(INFO)", "WAIT_TIME(-1)", "NEWWINDOW()",
         "GOTO(ENDE)", "[UFENSTER_X.INFO.X]", "ALERT(1,sub,1,OK)", "UFENSTEND()", "[ENDE]"},
        "answer 1\nanswer 1\n");
  ASSERT_TRUE(runTo());
  player::handleRepaintRequest(in, 28);
  Lines got = finish();
  EXPECT_EQ(only(got, "msgbox"), (Lines{alert("sub"), alert("sub")}));
  EXPECT_EQ(only(got, "window 28").back(), "window 28 close");
  EXPECT_FALSE(platform::windowOpen(platform::kSubWindow));
}

TEST_F(WindowTest, ScrollingStepsAndLimitsAndReplaysAtTheNewOffsets) {
  // Client 383 x 283; the content reaches 1000 pixels down.
  start({"PAINT_START()", "CLR(16777215)", "COLOR(255,16777215)", "PBOX(0,0,10,1000)",
         "COLOR(16711680,16777215)", "PBOX(20,300,30,310)", "PAINT_END()", "WAIT_TIME(-1)"},
        "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  // A page is the client height less 20: 283 - 20 = 263. The line step then adds 200, which gives
  // 463. The trace shows y as a negative offset but x as a positive one, though both move the
  // content towards the top left.
  scroll(30, true, platform::ScrollAction::PageDown);
  scroll(30, true, platform::ScrollAction::LineDown);
  scroll(30, false, platform::ScrollAction::LineDown);
  Lines got = finish();
  // Line steps: min(283, 0.2 x 1000) down, min(383, 0.2 x 30) across.
  EXPECT_EQ(only(got, "scroll"),
            (Lines{"scroll 30 x=0 y=-263", "scroll 30 x=0 y=-463", "scroll 30 x=6 y=-463"}));
  EXPECT_EQ(in.state().offsetY, -463);
  // Content x 0 to 10 now shows at -6 to 4; the blue box at content y 300 is above the view.
  EXPECT_EQ(at(2, 100), kRed);
  // The red box ends at 10 - 6 = 4, so column 6 is already background.
  EXPECT_EQ(at(6, 100), kWhite);
  // Column 19 is the middle of the blue box after the shift. Rows 7 apart cannot miss a box 10
  // high.
  for (int y = 0; y < 283; y += 7) EXPECT_NE(at(25 - 6, y), kBlue) << y;
}

TEST_F(WindowTest, APageDownShowsTheContentMovedUp) {
  start({"PAINT_START()", "CLR(16777215)", "COLOR(16711680,16777215)", "PBOX(20,300,30,310)",
         "PAINT_END()", "WAIT_TIME(-1)"},
        "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  scroll(30, true, platform::ScrollAction::PageDown);
  finish();
  // Content rows 305 and 315 land on 42 and 52; the box ends at 310, so the first is inside it and
  // the second below.
  EXPECT_EQ(at(25, 300 - 263 + 5), kBlue);
  EXPECT_EQ(at(25, 300 - 263 + 15), kWhite);
}

// The content ends at 400, which caps the second page (526) and the thumb. A page up from 400
// gives 137. The last scroll goes left from 0: it moves nothing but is still traced.
TEST_F(WindowTest, ThumbAndPagesNeverGoBeyondTheContent) {
  start({"PAINT_START()", "PBOX(0,0,10,400)", "PAINT_END()", "WAIT_TIME(-1)"}, "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  using platform::ScrollAction;
  scroll(30, true, ScrollAction::PageDown);
  scroll(30, true, ScrollAction::PageDown);
  scroll(30, true, ScrollAction::PageUp);
  scroll(30, true, ScrollAction::Thumb, 9999);
  scroll(30, false, ScrollAction::PageUp);
  Lines got = finish();
  EXPECT_EQ(only(got, "scroll"),
            (Lines{"scroll 30 x=0 y=-263", "scroll 30 x=0 y=-400", "scroll 30 x=0 y=-137",
                   "scroll 30 x=0 y=-400", "scroll 30 x=0 y=-400"}));
}

// The tall box makes the content 400 high, so a line step is 80 and the two scrolls cancel out.
// Both replay the block, yet the running text may be traced only once.
TEST_F(WindowTest, AScrollReplayShowsTheRunningTextBoxWithoutRunningItAgain) {
  start({"PAINT_START()", "CLR(16777215)", "PBOX(0,0,10,400)", "SCHRIFT(Arial,-12,0,400,0,0)",
         "LAUFTEXT(1,0,20,20,200,40,Hallo)", "PAINT_END()", "WAIT_TIME(-1)"},
        "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  scroll(30, true, platform::ScrollAction::LineDown);
  scroll(30, true, platform::ScrollAction::LineUp);
  Lines got = finish();
  EXPECT_EQ(only(got, "lauftext"), (Lines{"lauftext passes=1 interrupted=0"}));
  // Back at the top the box is white again: the text that had scrolled in is not drawn.
  for (int x = 20; x < 200; x += 3)
    for (int y = 20; y < 40; y += 2) ASSERT_EQ(at(x, y), kWhite) << x << "," << y;
}

TEST_F(WindowTest, AReplayTakesTheClientSizeAgain) {
  // A full-screen window keeps its size when a menu bar comes; the bar takes rows of the
  // client area, and the gradient of a repaint reaches the new bottom.
  start({"MENU(0,_Datei)", "MENU(1,_Info)", "MENU(2,)", "MENUINIT()", "PAINT_START()",
         "FARBVERLAUF(0,0,0,255,255,255,1)", "PAINT_END()", "WAIT_TIME(-1)"},
        "", "PROJEKTEIGENSCHAFTEN=0,0,0,,0,0,0");
  ASSERT_TRUE(runTo());
  const platform::Size client = platform::clientSize(30);
  // The stored height must still be the old one here, or the check after the repaint would prove
  // nothing.
  ASSERT_LT(client.height, in.windows().clientHeight) << "the bar took no rows";
  player::handleRepaintRequest(in, 30);
  finish();
  EXPECT_EQ(in.windows().clientHeight, client.height);
  // The last row is one row short of the second colour; with the old size it was 21 rows short.
  EXPECT_GE(at(5, client.height - 1) & 0xFF, 253u);
}

// The x offset is subtracted and the y offset added: the box from 20,30 to 25,35 lands on 10,10 to
// 15,15. Its far corner is painted too, so 16,16 is the first pixel outside. BEGINN() must open no
// window of its own.
TEST_F(WindowTest, EditViewDrawsIntoTheEditorsWindowAtItsOffsets) {
  platform::PixelImage sheet(200, 100);
  platform::lendWindow(5, &sheet);
  in.flags().standalone = false;
  in.flags().askBeforeQuit = false;
  in.flags().editView = true;
  in.flags().sheetWindowNumber = 5;
  in.flags().offsetX = 10;
  in.flags().offsetY = -20;
  h.writeScript("T.PRX", {"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "BEGINN()",
                          "COLOR(255,16777215)", "PBOX(20,30,25,35)", "WAIT()", "END()"});
  Lines got = h.run("T.PRX", "", &in);
  // The lent image is a local of this test, so it is taken back before it goes out of scope.
  platform::takeBackWindow(5);
  EXPECT_TRUE(only(got, "window").empty()) << testing::PrintToString(got);
  EXPECT_EQ(sheet.pixel(10, 10), kRed);
  EXPECT_EQ(sheet.pixel(15, 15), kRed);
  EXPECT_EQ(sheet.pixel(16, 16), kWhite);
}

// TearDown() closes the window too, but only after these checks, so the close seen here comes from
// END().
TEST_F(WindowTest, EndClosesTheWindow) {
  Lines got = runSheet({"END()"}, "answer 1\n");
  EXPECT_EQ(only(got, "window").back(), "window 30 close");
  EXPECT_FALSE(platform::windowOpen(30));
}
