#include "player/event_loop.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/window_numbers.h"
#include "player/interpreter.h"
#include "player/media_controls.h"
#include "player/window_events.h"

namespace mobi::player {

using platform::Event;
using platform::EventKind;

namespace {

using platform::kPresentationWindow;
using platform::kSubWindow;
// Selections from here on are no entries (the old "no selection" values).
constexpr int kSelectionLimit = 60000;

bool inPresentation(int window) { return window == kPresentationWindow || window == kSubWindow; }

bool isBox(const std::string& entry) { return entry == "LIST" || entry == "COMBO"; }

}  // namespace

bool EventLoop::jumpForSelection(int id, int selection) {
  if (selection < 0 || selection >= kSelectionLimit) return false;
  m_in.state().lastSelection = static_cast<int16_t>(selection);
  m_in.gotoLabel("AKTION_L" + formatInt(id) + "_A" + formatInt(selection) + "X");
  return true;
}

bool EventLoop::handleNotification(const Event& e) {
  // Only controls of the presentation's windows and of the sub-window count.
  if (e.window < 22 || e.window > kPresentationWindow) return false;
  if (e.controlId < 0 || e.controlId >= kControlIds) return false;
  // The buttons and the slider of a video are the player's own; a click on them is no action of
  // the script, whose ids once ended below theirs.
  if (e.controlId >= kPlayButton && e.controlId <= kPositionSlider &&
      m_in.tables().controlAt(e.controlId).empty())
    return false;
  const std::string& entry = m_in.tables().controlAt(e.controlId);
  if (isBox(entry))
    return jumpForSelection(e.controlId, platform::controlSelection(e.window, e.controlId));
  // Check boxes, radio buttons and text boxes change only themselves.
  if (entry == "CHECK" || entry == "RADIO") return false;
  m_in.gotoLabel(entry);
  return true;
}

bool EventLoop::pollFocusedBox() {
  const RunTables& tables = m_in.tables();
  for (int window : {kPresentationWindow, kSubWindow}) {
    int id = platform::focusedControl(window);
    if (id < 0 || id >= kControlIds || !isBox(tables.controlAt(id))) continue;
    int s = platform::controlSelection(window, id);
    if (s == m_in.state().lastSelection) return false;
    return jumpForSelection(id, s);
  }
  return false;
}

bool EventLoop::handlePointer(const Event& e, bool anyInputEnds) {
  const bool leftAlone = e.buttons == platform::kLeftButton;
  if (leftAlone && inPresentation(e.window)) {
    // The pointer in window 30's client area; the sub-window's fields lie in its own.
    const SubWindowState& subWindow = m_in.windows().subWindow;
    const RunTables& tables = m_in.tables();
    const bool sub = e.window == kSubWindow;
    const int x = sub ? e.x - subWindow.left : e.x;
    const int y = sub ? e.y - subWindow.top : e.y;
    const IdRange& range = sub ? tables.subRange : tables.mainRange;
    int hit = -1;
    // Borders do not belong to a field, and the highest id wins where fields overlap.
    for (int id = std::max(range.low, 0); id <= range.high && id < kControlIds; ++id) {
      const ActionField& f = tables.actionFieldAt(id);
      if (f.x1 < x && x < f.x2 && f.y1 < y && y < f.y2) hit = id;
    }
    if (hit >= 0) {
      m_in.gotoLabel(tables.controlAt(hit));
      return true;
    }
    // A left click ends a wait for any input; on an action field it jumps first, as above.
    if (anyInputEnds) return true;
  }
  return pollFocusedBox();
}

bool EventLoop::handle(const Event& e, bool anyInputEnds) {
  InterpreterState& st = m_in.state();
  switch (e.kind) {
    case EventKind::KeyDown: {
      bool done = e.key == platform::key::Escape && m_in.quitQuestion();
      return done || anyInputEnds;
    }
    case EventKind::Close:
      if (e.window == kPresentationWindow) return m_in.quitQuestion();
      return false;
    case EventKind::Scroll:
      // A scroll bar control (the slider of a media control set) scrolls no window.
      if (inPresentation(e.window) && !e.fromControl) handleScrollAction(m_in, e);
      return false;
    case EventKind::Menu: m_in.gotoLabel("[MENU_" + formatInt(e.menuItem) + "_]"); return true;
    case EventKind::Repaint:
      if (e.window >= platform::kFirstPaintedWindow && e.window <= kPresentationWindow)
        handleRepaintRequest(m_in, e.window);
      return false;
    case EventKind::Command: return handleNotification(e);
    case EventKind::InputExhausted:
    case EventKind::TimeLimit:
      // The run ends as after a confirmed quit.
      st.quitConfirmed = true;
      return true;
    case EventKind::KeyUp:
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove: break;
  }
  return handlePointer(e, anyInputEnds);
}

void EventLoop::waitForEvents(bool anyInputEnds) {
  InterpreterState& st = m_in.state();
  if (st.quitConfirmed) return;
  auto& queue = m_in.context().events();
  prepareScrollRanges(m_in);
  while (!st.quitConfirmed) {
    auto e = queue.wait(std::nullopt);
    if (!e) continue;
    if (handle(*e, anyInputEnds)) return;
  }
}

bool EventLoop::waitTimed(double seconds) {
  InterpreterState& st = m_in.state();
  auto& queue = m_in.context().events();
  auto& clock = m_in.context().clock();
  // Huge waits are bounded so that the deadline stays representable; a wait of 2.5 ms lasts
  // until 3 ms have passed, as the tick count counts whole milliseconds.
  double ms = std::min(std::ceil(seconds * 1000.0), 1e15);
  const int64_t deadline = clock.nowMs() + static_cast<int64_t>(ms);
  // Our queue waits for the next record or the deadline, where the old loop polled without a
  // pause; the time is looked at after every record just the same. A wait whose time is already
  // up still looks at the queue once, so an animation at full speed (a pause of 0) still takes
  // the click that ends it.
  while (!st.quitConfirmed) {
    auto e = clock.nowMs() >= deadline ? queue.poll() : queue.wait(deadline);
    if (e && handle(*e, false)) return true;
    if (clock.nowMs() >= deadline) return false;
  }
  return true;
}

void EventLoop::discardInput() { m_in.context().events().discardAll(); }

}  // namespace mobi::player
