// The window layer: client areas, menu bars, scroll bars, snapshots and the input actions that
// reach windows.

#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <filesystem>

#include "platform/automation.h"
#include "platform/events.h"
#include "platform/snapshot.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// Opens windows by their fixed ids and checks what the layer reports for them: client size,
// backing image, menu bar, child controls, delivered events and the pixels that reach a snapshot
// or the screen. Most cases start from the fixture's 300 by 200 window and compare with sizes
// worked out from the borders, caption and scroll bars. The event queue belongs to a context
// shared between tests, so it is emptied before each one. Closing the presentation window
// afterwards also closes a sub-window that has it as parent.
class WindowLayer : public ::testing::Test {
 protected:
  void SetUp() override { mobi::test::context().events().discardAll(); }
  void TearDown() override { closeWindow(kPresentationWindow); }
  static WindowSpec spec(FrameKind frame, bool scroll) {
    WindowSpec s;
    s.x = 10;
    s.y = 20;
    s.width = 300;
    s.height = 200;
    s.frame = frame;
    s.scrollBars = scroll;
    return s;
  }
};

}  // namespace

TEST_F(WindowLayer, ClientAreasFollowTheOldMetrics) {
  // The borders take 2 from each direction, a scroll bar 17 and the caption 19 rows. For the last
  // case that makes 300 - 2 - 17 = 281 wide and 200 - 2 - 19 - 17 = 162 high.
  struct Case {
    FrameKind frame;
    bool scroll;
    Size client;
  } cases[] = {
      {FrameKind::Popup, false, {298, 198}},
      {FrameKind::Popup, true, {281, 181}},
      {FrameKind::Caption, false, {298, 179}},
      {FrameKind::Caption, true, {281, 162}},
  };
  for (const Case& c : cases) {
    // The same id is opened again without being closed in between, so size, image and scroll bars
    // must all follow the new spec.
    ASSERT_TRUE(openWindow(kPresentationWindow, spec(c.frame, c.scroll)));
    EXPECT_EQ(clientSize(kPresentationWindow), c.client);
    EXPECT_EQ(windowImage(kPresentationWindow)->size(), c.client);
    EXPECT_EQ(hasScrollBars(kPresentationWindow), c.scroll);
  }
}

TEST_F(WindowLayer, AMenuBarKeepsTheClientSize) {
  ASSERT_TRUE(openWindow(kPresentationWindow, spec(FrameKind::Caption, false)));
  const RegisteredWindow* w = registeredWindow(kPresentationWindow);
  // setMenuBar is a callable held in the registry entry and is tested before the call, because
  // calling an empty one would not work.
  ASSERT_TRUE(w && w->setMenuBar);
  auto* bar = new QMenuBar;
  bar->addMenu("Datei");
  w->setMenuBar(kPresentationWindow, bar);
  EXPECT_EQ(clientSize(kPresentationWindow), (Size{298, 179}));
  // The frame is now higher than the client area with its two border rows: here the bar's rows are
  // added outside the client area instead of being taken from it.
  EXPECT_GT(w->frame->height(), 179 + 2);
  w->setMenuBar(kPresentationWindow, nullptr);
  EXPECT_EQ(clientSize(kPresentationWindow), (Size{298, 179}));
  // A repaint request comes only from a changed client size.
  EXPECT_FALSE(mobi::test::context().events().poll().has_value());
}

TEST_F(WindowLayer, AMenuBarNeverPushesAFullScreenWindowBelowTheScreen) {
  const Size screen = screenSize();
  for (FrameKind frame : {FrameKind::Popup, FrameKind::Caption}) {
    WindowSpec s = spec(frame, true);
    // At the origin and with the screen's full size, the frame has no room left to grow, unlike
    // the small window of the previous test.
    s.x = 0;
    s.y = 0;
    s.width = screen.width;
    s.height = screen.height;
    ASSERT_TRUE(openWindow(kPresentationWindow, s));
    const Size client = clientSize(kPresentationWindow);
    const RegisteredWindow* w = registeredWindow(kPresentationWindow);
    ASSERT_TRUE(w && w->setMenuBar);
    // The height is taken before the bar is set, as the value every later step has to keep.
    const int outer = w->frame->height();
    auto* bar = new QMenuBar;
    bar->addMenu("Datei");
    w->setMenuBar(kPresentationWindow, bar);
    // The window keeps its size; the bar's rows come off the client area.
    EXPECT_EQ(w->frame->height(), outer);
    EXPECT_EQ(clientSize(kPresentationWindow).width, client.width);
    // The bar's own size hint gives the rows lost: a hint of 20 would leave the client area 20
    // rows lower.
    EXPECT_EQ(clientSize(kPresentationWindow).height, client.height - bar->sizeHint().height());
    EXPECT_EQ(windowImage(kPresentationWindow)->size(), clientSize(kPresentationWindow));
    // A new bar in place of the old one, and none at all, give the rows back.
    auto* second = new QMenuBar;
    second->addMenu("Hilfe");
    // From here on the first bar is not used any more, since the second has taken its place in the
    // window.
    w->setMenuBar(kPresentationWindow, second);
    EXPECT_EQ(w->frame->height(), outer);
    w->setMenuBar(kPresentationWindow, nullptr);
    EXPECT_EQ(w->frame->height(), outer);
    EXPECT_EQ(clientSize(kPresentationWindow), client);
  }
}

TEST_F(WindowLayer, ChildWindowsCloseWithTheirParentAndControlsGoOnRequest) {
  ASSERT_TRUE(openWindow(kPresentationWindow, spec(FrameKind::Popup, false)));
  WindowSpec sub;
  sub.x = 50;
  sub.y = 40;
  sub.width = 100;
  sub.height = 80;
  sub.scrollBars = true;
  sub.parent = kPresentationWindow;
  ASSERT_TRUE(openWindow(kSubWindow, sub));
  // The same metrics apply to a sub-window: 100 - 2 - 17 = 81 and 80 - 2 - 17 = 61.
  EXPECT_EQ(clientSize(kSubWindow), (Size{81, 61}));
  // The widget belongs to the client widget as its Qt parent, so it needs no variable here. It
  // counts as a control while the open sub-window does not, which is why the count is 1 and the
  // sub-window survives destroyChildControls.
  new QWidget(registeredWindow(kPresentationWindow)->client);
  EXPECT_EQ(childControlCount(kPresentationWindow), 1);
  destroyChildControls(kPresentationWindow);
  EXPECT_EQ(childControlCount(kPresentationWindow), 0);
  EXPECT_TRUE(windowOpen(kSubWindow));
  closeWindow(kPresentationWindow);
  EXPECT_FALSE(windowOpen(kSubWindow));
  // The registry entry goes with the window, so a pointer obtained earlier from registeredWindow
  // must not be kept across a close.
  EXPECT_EQ(registeredWindow(kSubWindow), nullptr);
}

TEST_F(WindowLayer, InputActionsReachTheWindows) {
  ASSERT_TRUE(openWindow(kPresentationWindow, spec(FrameKind::Popup, true)));
  WindowSpec sub;
  sub.x = 50;
  sub.y = 40;
  sub.width = 100;
  sub.height = 80;
  sub.scrollBars = true;
  sub.parent = kPresentationWindow;
  ASSERT_TRUE(openWindow(kSubWindow, sub));
  Automation& a = mobi::test::context().automation();
  std::string error;
  ASSERT_TRUE(
      a.parse("mouse 60 50\nmouse 10 10 right\nscroll v page+ sub\nrepaint 30\nclose\n", error));
  // One call delivers one script line. The five lines make seven events, because each of the two
  // clicks is a press and a release.
  for (int i = 0; i < 5; ++i) a.deliverNext();
  std::vector<Event> got;
  while (auto e = mobi::test::context().events().poll()) got.push_back(*e);
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0].kind, EventKind::MouseDown);
  EXPECT_EQ(got[0].window, kSubWindow);
  EXPECT_EQ(got[0].x, 60);  // client coordinates of window 30
  EXPECT_EQ(got[0].buttons, kLeftButton);
  EXPECT_EQ(got[1].kind, EventKind::MouseUp);
  // A release carries the buttons still held afterwards, which is none.
  EXPECT_EQ(got[1].buttons, 0);
  // The point 10,10 lies outside the sub-window at 50,40, so the second click goes to the
  // presentation window, whereas 60,50 fell inside it.
  EXPECT_EQ(got[2].window, kPresentationWindow);
  EXPECT_EQ(got[2].buttons, kRightButton);
  EXPECT_EQ(got[4].kind, EventKind::Scroll);
  EXPECT_EQ(got[4].window, kSubWindow);
  EXPECT_EQ(got[4].scroll, ScrollAction::PageDown);
  EXPECT_EQ(got[5].kind, EventKind::Repaint);
  EXPECT_EQ(got[5].window, kPresentationWindow);
  EXPECT_EQ(got[6].kind, EventKind::Close);
  // Neither the click into the sub-window nor the close action, which arrives as an event, moves
  // the keyboard away from the presentation window.
  EXPECT_EQ(a.keyWindow(), kPresentationWindow);
}

TEST_F(WindowLayer, SnapshotsShowTheClientAreaWithItsChildren) {
  mobi::test::TempDir dir;
  setSnapshotDirectory(dir.str() + "/shots");
  ASSERT_TRUE(openWindow(kPresentationWindow, spec(FrameKind::Popup, false)));
  // PixelImage keeps red in the low byte, while QImage has it in the high one: 0x0000FF here is
  // read back as 0xFF0000 below.
  windowImage(kPresentationWindow)->fill(0x0000FF);
  invalidateWindow(kPresentationWindow);
  PixelImage picture(20, 10, 0xFF0000);
  showPictureControl(kPresentationWindow, Rect::fromSize(5, 5, 20, 10), picture, false);
  // Showing a picture a second time on the same rectangle must not add another control, hence the
  // count of 1.
  showPictureControl(kPresentationWindow, Rect::fromSize(5, 5, 20, 10), picture, true);
  EXPECT_EQ(childControlCount(kPresentationWindow), 1);
  std::string first = writeSnapshot();
  std::string second = writeSnapshot();
  setSnapshotDirectory("");
  EXPECT_EQ(std::filesystem::path(first).filename(), "0001.png");
  EXPECT_EQ(std::filesystem::path(second).filename(), "0002.png");
  QImage shot(QString::fromStdString(first));
  ASSERT_EQ(shot.size(), QSize(298, 198));
  EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);    // red
  // The control covers columns 5 to 24 and rows 5 to 14, so 10,10 lies on it and 0,0 on the bare
  // image.
  EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFF, 0x0000FFu);  // the blue control
}

// An animation's step: the changed rectangle of the backing image is on the screen as soon as
// it is shown, without a pass of the event loop, and nothing else of the image goes with it.
// Where a control covers the rectangle it reaches the screen at the next pass instead, with
// the control left whole.
TEST_F(WindowLayer, AShownRectangleReachesTheScreenAtOnceUnlessAControlCoversIt) {
  ASSERT_TRUE(openWindow(kPresentationWindow, spec(FrameKind::Popup, false)));
  PixelImage& image = *windowImage(kPresentationWindow);
  image.fill(0xFFFFFF);
  invalidateWindow(kPresentationWindow);
  // The first painting has to be finished before the image changes. A paint still pending could
  // otherwise bring the pixel outside the shown rectangle to the screen as well.
  for (int i = 0; i < 5; ++i) mobi::test::context().events().processPending();
  const RegisteredWindow* window = registeredWindow(kPresentationWindow);
  ASSERT_TRUE(window && window->client && window->frame);
  // Reads the pixel from a grab of the screen and not from the backing image, after mapping client
  // coordinates to those of the frame. The result has red in the high byte.
  auto onScreen = [&](int x, int y) {
    const QPoint at = window->client->mapTo(window->frame, QPoint(x, y));
    const QImage shot = window->frame->screen()->grabWindow(window->frame->winId()).toImage();
    return shot.pixel(at) & 0xFFFFFFu;
  };

  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 60; ++x) image.setPixel(x, y, 0x0000FF);  // red
  // This pixel changes in the image but lies outside the rectangle shown next, so it has to stay
  // white on the screen.
  image.setPixel(70, 15, 0x0000FF);
  // The rectangle is given by its edges, with right and bottom exclusive: 59,19 is the last pixel
  // inside.
  showWindowRect(kPresentationWindow, {10, 10, 60, 20});
  EXPECT_EQ(onScreen(10, 10), 0xFF0000u);
  EXPECT_EQ(onScreen(59, 19), 0xFF0000u);
  EXPECT_EQ(onScreen(70, 15), 0xFFFFFFu);

  PixelImage picture(20, 10, 0xFF0000);  // blue
  showPictureControl(kPresentationWindow, Rect::fromSize(100, 100, 20, 10), picture, false);
  for (int i = 0; i < 5; ++i) mobi::test::context().events().processPending();
  // The green area reaches beyond the control on all four sides. 96,96 therefore tests the bare
  // image and 105,105 the control, both within one shown rectangle.
  for (int y = 95; y < 115; ++y)
    for (int x = 95; x < 130; ++x) image.setPixel(x, y, 0x00FF00);  // green
  showWindowRect(kPresentationWindow, {95, 95, 130, 115});
  EXPECT_EQ(onScreen(96, 96), 0xFFFFFFu);
  for (int i = 0; i < 5; ++i) mobi::test::context().events().processPending();
  EXPECT_EQ(onScreen(96, 96), 0x00FF00u);
  EXPECT_EQ(onScreen(105, 105), 0x0000FFu);
}
