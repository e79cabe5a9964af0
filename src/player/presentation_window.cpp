/*
 * Turns the script's property line into the presentation window and keeps the client size, clip
 * and origin that drawing relies on. For a normal run the old windows are closed, the new one is
 * opened, bound and reset, and only then is the start of its paint block recorded. The edit view
 * binds the editor's window instead and skips the reset. The visible area and the restored clip
 * both follow the sub-window while it is the target, and the main window otherwise.
 */
#include "player/presentation_window.h"

#include <algorithm>

#include "common/field.h"
#include "common/numbers.h"
#include "platform/events.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/paint_blocks.h"
#include "player/sub_window.h"

namespace mobi::player {

namespace {

constexpr int kSettlePolls = 11;

int32_t numberField(const std::string& line, int k) { return argInt32(field(line, k, k + 1)); }

}  // namespace

// An empty line leaves the defaults of WindowProperties in place. Fields count from 0, and a
// switch is on for any number other than 0.
WindowProperties readProperties(const std::string& line) {
  WindowProperties p;
  if (line.empty()) return p;
  p.width = numberField(line, 0);
  p.height = numberField(line, 1);
  p.size = numberField(line, 2);
  p.title = field(line, 3, 4);
  p.scrollBars = numberField(line, 4) != 0;
  p.titleBar = numberField(line, 5) != 0;
  p.closeBox = numberField(line, 6) != 0;
  return p;
}

// Size 1 takes the line's own width and height, and an unknown size leaves both at 0. Size 3 on a
// 1024 x 768 screen gives 800 x 600 at (112, 84); on 640 x 480 it is cut to the screen and sits at
// (0, 0).
platform::WindowSpec presentationWindowSpec(const WindowProperties& p, platform::Size screen) {
  platform::WindowSpec spec;
  spec.frame = p.titleBar ? platform::FrameKind::Caption : platform::FrameKind::Popup;
  spec.title = p.titleBar ? p.title : std::string();
  spec.scrollBars = p.scrollBars;
  spec.closeBox = p.closeBox;
  int32_t w = 0, h = 0;
  switch (p.size) {
    case 0:
      w = screen.width;
      h = screen.height;
      break;
    case 1:
      w = p.width;
      h = p.height;
      break;
    case 2:
      w = 640;
      h = 480;
      break;
    case 3:
      w = 800;
      h = 600;
      break;
    case 4:
      w = 1024;
      h = 768;
      break;
    default: break;
  }
  w = std::min(w, screen.width);
  h = std::min(h, screen.height);
  spec.width = w;
  spec.height = h;
  spec.x = (screen.width - w) / 2;
  spec.y = (screen.height - h) / 2;
  return spec;
}

// Ends after a fixed number of passes, not on a test for an empty queue.
void settleMessages(Interpreter& in) {
  auto& queue = in.context().events();
  for (int i = 0; i < kSettlePolls; ++i) queue.processPending();
}

void makeMainCurrent(Interpreter& in) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  st.currentWindow = w.mainWindow() ? w.mainWindow() : platform::kPresentationWindow;
  platform::Size client = platform::clientSize(st.currentWindow);
  w.clientWidth = client.width;
  w.clientHeight = client.height;
  platform::Canvas& c = w.main();
  c.setClip({0, 0, w.clientWidth, w.clientHeight});
  // The two offsets have opposite signs: offsetX 30 with offsetY -40 gives the origin (-30, -40),
  // and visibleArea then starts at left 30, top 40.
  c.setOrigin(-st.offsetX, st.offsetY);
}

// Needs a bound main window, as it draws through w.main(). The offsets are cleared before
// makeMainCurrent, which derives the origin from them, and the sub-window takes its size
// afterwards from the client size measured there.
void resetWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  RunTables& t = in.tables();
  destroySubWindow(w);
  if (w.mainWindow()) platform::destroyChildControls(w.mainWindow());
  settleMessages(in);
  st.offsetX = 0;
  st.offsetY = 0;
  makeMainCurrent(in);
  settleMessages(in);
  // Only the ids in the recorded range are cleared, held within the table: a range of -1 to 4
  // clears 0 to 4. The range itself may be emptied only after the loop.
  for (int id = std::max(0, t.mainRange.low); id <= t.mainRange.high && id < kControlIds; ++id)
    t.actionField(id) = {};
  t.mainRange = {};
  SubWindowState& sub = w.subWindow;
  sub.left = 0;
  sub.top = 0;
  sub.width = static_cast<int16_t>(w.clientWidth);
  sub.height = static_cast<int16_t>(w.clientHeight);
  sub.scrollX = 0;
  sub.scrollY = 0;
  sub.label.clear();
  sub.isTarget = false;
  platform::Canvas& c = w.main();
  c.setClip({0, 0, w.clientWidth, w.clientHeight});
  c.setOrigin(0, 0);
  w.contentWidth = 1;
  w.contentHeight = 1;
}

void beginPresentation(Interpreter& in) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  if (in.flags().editView) {
    // The editor's sheet window: the property line and window 30 are left alone.
    int number = in.flags().sheetWindowNumber;
    w.bindMain(number);
    st.currentWindow = number;
    // The offsets must be in place before makeMainCurrent turns them into the canvas origin.
    st.offsetX = in.flags().offsetX;
    st.offsetY = in.flags().offsetY;
    makeMainCurrent(in);
    recordPaintStart(in, number);
    return;
  }
  closePresentationWindows(in);
  WindowProperties props = readProperties(st.properties);
  platform::WindowSpec spec = presentationWindowSpec(props, platform::screenSize());
  settleMessages(in);
  platform::openWindow(platform::kPresentationWindow, spec);
  w.scrollBars = props.scrollBars;
  w.bindMain(platform::kPresentationWindow);
  resetWindow(in);
  // Events still queued from before or during the opening are dropped, so that they do not act on
  // the new sheet.
  in.context().events().discardAll();
  recordPaintStart(in, platform::kPresentationWindow);
}

void closePresentationWindows(Interpreter& in) {
  destroySubWindow(in.windows());
  // The binding goes before the window does, so that the state does not refer to a closed window.
  in.windows().dropMain();
  platform::closeWindow(platform::kViewerWindow);
  platform::closeWindow(platform::kPresentationWindow);
}

VisibleArea visibleArea(Interpreter& in) {
  const InterpreterState& st = in.state();
  const WindowState& w = in.windows();
  const SubWindowState& sub = w.subWindow;
  VisibleArea v;
  if (sub.isTarget) {
    platform::Size client = platform::clientSize(platform::kSubWindow);
    v.clientWidth = client.width;
    v.clientHeight = client.height;
    v.left = sub.scrollX;
    v.top = -sub.scrollY;
  } else {
    v.clientWidth = w.clientWidth;
    v.clientHeight = w.clientHeight;
    v.left = st.offsetX;
    v.top = -st.offsetY;
  }
  // Right and bottom lie one past the last visible pixel: a client width of 640 with left 30 gives
  // 670.
  v.right = v.clientWidth + v.left;
  v.bottom = v.clientHeight + v.top;
  return v;
}

// Works from the stored sizes and offsets; unlike makeMainCurrent it neither measures the client
// area again nor changes the current window.
void restoreTargetClip(Interpreter& in) {
  const InterpreterState& st = in.state();
  WindowState& w = in.windows();
  const SubWindowState& sub = w.subWindow;
  if (sub.isTarget) {
    platform::Canvas& c = w.sub();
    c.setClip({0, 0, sub.width, sub.height});
    c.setOrigin(-sub.scrollX, sub.scrollY);
  } else {
    platform::Canvas& c = w.main();
    c.setClip({0, 0, w.clientWidth, w.clientHeight});
    c.setOrigin(-st.offsetX, st.offsetY);
  }
}

}  // namespace mobi::player
