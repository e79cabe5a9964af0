#include "player/window_events.h"

#include <algorithm>
#include <string>

#include "platform/snapshot.h"
#include "platform/trace.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/paint_blocks.h"
#include "player/presentation_window.h"
#include "player/sub_window.h"

namespace mobi::player {

using platform::ScrollAction;

namespace {

int lineStep(int client, int32_t content) {
  return std::min(client, std::max(1, static_cast<int>(0.2 * content)));
}

int pageStep(int extent) { return std::max(1, extent - 20); }

// Applies one step: up and left move toward offset 0, down and right away from it. The result
// is the new position in scroll-bar terms (0 up to the content size).
int64_t stepped(int64_t position, ScrollAction action, int line, int page, int thumb) {
  switch (action) {
    case ScrollAction::LineUp: return position - line;
    case ScrollAction::LineDown: return position + line;
    case ScrollAction::PageUp: return position - page;
    case ScrollAction::PageDown: return position + page;
    case ScrollAction::Thumb: return thumb;
  }
  return position;
}

void traceScroll(Interpreter& in, int window, int x, int y) {
  in.context().trace().line("scroll " + std::to_string(window) + " x=" + std::to_string(x) +
                            " y=" + std::to_string(y));
}

void scrollPresentation(Interpreter& in, const platform::Event& e) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  // A scroll that comes during a replay (a timed wait among the sheet's lines) would take the
  // controls away and move the offsets under the running replay, which ignores the new one;
  // it is dropped, and the thumb stays where it was.
  if (!w.scrollBars || !w.hasMain() || w.replaying) return;
  if (e.vertical) {
    int line = lineStep(w.clientHeight, w.contentHeight);
    int64_t pos = stepped(-int64_t{st.offsetY}, e.scroll, line, pageStep(w.clientHeight), e.thumb);
    st.offsetY = static_cast<int>(-std::clamp<int64_t>(pos, 0, w.contentHeight));
  } else {
    int line = lineStep(w.clientWidth, w.contentWidth);
    int64_t pos = stepped(st.offsetX, e.scroll, line, pageStep(w.clientWidth), e.thumb);
    st.offsetX = static_cast<int>(std::clamp<int64_t>(pos, 0, w.contentWidth));
  }
  platform::setScrollPosition(platform::kPresentationWindow, true, -st.offsetY);
  platform::setScrollPosition(platform::kPresentationWindow, false, st.offsetX);
  traceScroll(in, platform::kPresentationWindow, st.offsetX, st.offsetY);
  platform::Canvas& c = w.main();
  c.setClip({0, 0, w.clientWidth, w.clientHeight});
  c.setOrigin(-st.offsetX, st.offsetY);
  destroySubWindow(w);
  platform::destroyChildControls(w.mainWindow());
  replayPaintBlock(in, w.mainWindow(), false);
}

void scrollSubWindow(Interpreter& in, const platform::Event& e) {
  WindowState& w = in.windows();
  SubWindowState& sub = w.subWindow;
  if (!sub.isOpen || w.replaying) return;
  if (e.vertical) {
    int64_t pos = stepped(-int64_t{sub.scrollY}, e.scroll, 30, pageStep(sub.height), e.thumb);
    sub.scrollY = static_cast<int>(-std::clamp<int64_t>(pos, 0, sub.contentHeight));
  } else {
    int line = lineStep(sub.width, sub.contentWidth);
    int64_t pos = stepped(sub.scrollX, e.scroll, line, pageStep(sub.width), e.thumb);
    sub.scrollX = static_cast<int>(std::clamp<int64_t>(pos, 0, sub.contentWidth));
  }
  platform::setScrollPosition(platform::kSubWindow, true, -sub.scrollY);
  platform::setScrollPosition(platform::kSubWindow, false, sub.scrollX);
  traceScroll(in, platform::kSubWindow, sub.scrollX, sub.scrollY);
  w.replaying = true;
  refreshSubWindow(in);
  w.replaying = false;
}

}  // namespace

void handleRepaintRequest(Interpreter& in, int window) {
  WindowState& w = in.windows();
  if (window == platform::kSubWindow) {
    if (w.replaying || !w.subWindow.isOpen) return;
    in.context().trace().line("repaint " + std::to_string(window));
    w.replaying = true;
    refreshSubWindow(in);
    w.replaying = false;
    return;
  }
  if (window >= platform::kFirstPaintedWindow && window <= platform::kPresentationWindow)
    replayPaintBlock(in, window, true);
}

void handleScrollAction(Interpreter& in, const platform::Event& e) {
  if (e.window == platform::kSubWindow)
    scrollSubWindow(in, e);
  else if (e.window == platform::kPresentationWindow)
    scrollPresentation(in, e);
}

void prepareScrollRanges(Interpreter& in) {
  const WindowState& w = in.windows();
  if (w.scrollBars && platform::windowOpen(platform::kPresentationWindow)) {
    platform::setScrollRange(platform::kPresentationWindow, true, 0, w.contentHeight);
    platform::setScrollRange(platform::kPresentationWindow, false, 0, w.contentWidth);
  }
  const SubWindowState& sub = w.subWindow;
  if (sub.isOpen) {
    platform::setScrollRange(platform::kSubWindow, true, 0, sub.contentHeight);
    platform::setScrollRange(platform::kSubWindow, false, 0, sub.contentWidth);
  }
  // The program is about to block for the user: what the user sees now is a snapshot.
  platform::writeSnapshot();
}

}  // namespace mobi::player
