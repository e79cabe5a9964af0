#include "player/event_loop.h"

#include <cmath>

#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "player/interpreter.h"
#include "player/window_events.h"

namespace mobi::player {

using platform::Event;
using platform::EventKind;

namespace {

constexpr int kPresentationWindow = 30;
constexpr int kSubWindow = 28;

bool inPresentation(int window) { return window == kPresentationWindow || window == kSubWindow; }

}  // namespace

bool EventLoop::handle(const Event& e, bool anyInputEnds) {
  InterpreterState& st = m_in.state();
  RunTables& tables = m_in.tables();
  switch (e.kind) {
    case EventKind::KeyDown: {
      bool done = false;
      if (e.key == platform::key::Escape && m_in.quitQuestion()) done = true;
      return done || anyInputEnds;
    }
    case EventKind::Close:
      if (e.window == kPresentationWindow) return m_in.quitQuestion();
      return false;
    case EventKind::Menu: m_in.gotoLabel("[MENU_" + formatInt(e.menuItem) + "_]"); return true;
    case EventKind::Command: {
      if (e.controlId < 0 || e.controlId >= kControlIds) return false;
      const std::string& entry = tables.controls[static_cast<size_t>(e.controlId)];
      if (entry == "CHECK" || entry == "RADIO" || entry == "LIST" || entry == "COMBO") return false;
      m_in.gotoLabel(entry);
      return true;
    }
    case EventKind::InputExhausted:
    case EventKind::TimeLimit:
      // The run ends as after a confirmed quit.
      st.quitConfirmed = true;
      return true;
    case EventKind::Scroll:
    case EventKind::Repaint:
    case EventKind::KeyUp: return false;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove: break;
  }
  // Mouse events.
  bool leftAlone = e.buttons == platform::kLeftButton;
  if (anyInputEnds && leftAlone && inPresentation(e.window)) return true;
  if (leftAlone && inPresentation(e.window)) {
    bool sub = e.window == kSubWindow;
    const IdRange& range = sub ? tables.subRange : tables.mainRange;
    int hit = -1;
    for (int id = range.low; id <= range.high && id < kControlIds; ++id) {
      const ActionField& f = tables.actionFields[static_cast<size_t>(id)];
      if (f.x1 < e.x && e.x < f.x2 && f.y1 < e.y && e.y < f.y2) hit = id;
    }
    if (hit >= 0) {
      m_in.gotoLabel(tables.controls[static_cast<size_t>(hit)]);
      return true;
    }
  }
  return false;
}

void EventLoop::waitForEvents(bool anyInputEnds) {
  InterpreterState& st = m_in.state();
  auto& queue = platform::EventQueue::instance();
  if (!st.quitConfirmed) prepareScrollRanges(m_in);
  while (!st.quitConfirmed) {
    auto e = queue.wait(std::nullopt);
    if (!e) continue;
    if (handle(*e, anyInputEnds)) return;
  }
}

bool EventLoop::waitTimed(double seconds) {
  InterpreterState& st = m_in.state();
  auto& queue = platform::EventQueue::instance();
  auto& clock = platform::Clock::instance();
  // Huge waits are bounded so that the deadline stays representable.
  double ms = std::min(seconds * 1000.0, 1e15);
  int64_t deadline = clock.nowMs() + static_cast<int64_t>(ms);
  while (!st.quitConfirmed) {
    auto e = queue.wait(deadline);
    if (!e) return false;
    if (handle(*e, false)) return true;
  }
  return true;
}

void EventLoop::discardInput() { platform::EventQueue::instance().discardAll(); }

}  // namespace mobi::player
