#include "player/presentation_window.h"

#include <algorithm>

#include "common/field.h"
#include "common/numbers.h"
#include "platform/events.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/paint_blocks.h"

namespace mobi::player {

namespace {

constexpr int kSettlePolls = 11;

int32_t numberField(const std::string& line, int k) { return argInt32(field(line, k, k + 1)); }

}  // namespace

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

void settleMessages() {
  auto& queue = platform::EventQueue::instance();
  for (int i = 0; i < kSettlePolls; ++i) queue.processPending();
}

void destroySubWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  if (platform::windowOpen(platform::kSubWindow)) {
    platform::destroyChildControls(platform::kSubWindow);
    in.windows().dropSub();
    platform::closeWindow(platform::kSubWindow);
  }
  in.windows().dropSub();
  st.subWindowExists = false;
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
  c.setOrigin(-st.offsetX, st.offsetY);
}

void resetWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  RunTables& t = in.tables();
  destroySubWindow(in);
  if (w.mainWindow()) platform::destroyChildControls(w.mainWindow());
  settleMessages();
  st.offsetX = 0;
  st.offsetY = 0;
  makeMainCurrent(in);
  settleMessages();
  for (int id = std::max(0, t.mainRange.low); id <= t.mainRange.high && id < kControlIds; ++id)
    t.actionField(id) = {};
  t.mainRange = {};
  st.subWindowX = 0;
  st.subWindowY = 0;
  w.subWidth = static_cast<int16_t>(w.clientWidth);
  w.subHeight = static_cast<int16_t>(w.clientHeight);
  st.subScrollX = 0;
  st.subScrollY = 0;
  st.subWindowLabel.clear();
  st.subWindowMode = false;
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
    st.offsetX = in.flags().offsetX;
    st.offsetY = in.flags().offsetY;
    makeMainCurrent(in);
    recordPaintStart(in, number);
    return;
  }
  closePresentationWindows(in);
  WindowProperties props = readProperties(st.properties);
  platform::WindowSpec spec = presentationWindowSpec(props, platform::screenSize());
  settleMessages();
  platform::openWindow(platform::kPresentationWindow, spec);
  w.scrollBars = props.scrollBars;
  w.bindMain(platform::kPresentationWindow);
  resetWindow(in);
  platform::EventQueue::instance().discardAll();
  recordPaintStart(in, platform::kPresentationWindow);
}

void closePresentationWindows(Interpreter& in) {
  destroySubWindow(in);
  in.windows().dropMain();
  platform::closeWindow(platform::kViewerWindow);
  platform::closeWindow(platform::kPresentationWindow);
}

VisibleArea visibleArea(Interpreter& in) {
  const InterpreterState& st = in.state();
  const WindowState& w = in.windows();
  VisibleArea v;
  if (st.subWindowMode) {
    platform::Size client = platform::clientSize(platform::kSubWindow);
    v.clientWidth = client.width;
    v.clientHeight = client.height;
    v.left = st.subScrollX;
    v.top = -st.subScrollY;
  } else {
    v.clientWidth = w.clientWidth;
    v.clientHeight = w.clientHeight;
    v.left = st.offsetX;
    v.top = -st.offsetY;
  }
  v.right = v.clientWidth + v.left;
  v.bottom = v.clientHeight + v.top;
  return v;
}

void restoreTargetClip(Interpreter& in) {
  const InterpreterState& st = in.state();
  WindowState& w = in.windows();
  if (st.subWindowMode) {
    platform::Canvas& c = w.sub();
    c.setClip({0, 0, w.subWidth, w.subHeight});
    c.setOrigin(-st.subScrollX, st.subScrollY);
  } else {
    platform::Canvas& c = w.main();
    c.setClip({0, 0, w.clientWidth, w.clientHeight});
    c.setOrigin(-st.offsetX, st.offsetY);
  }
}

}  // namespace mobi::player
