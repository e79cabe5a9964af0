#include "platform/events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/context_access.h"
#include "platform/media_module.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

int64_t wallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void pumpWindowSystem() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

// Blocks in the window system until something happens or the real clock reaches ms; false
// when it did not get to the window system.
bool EventQueue::blockUntil(int64_t ms) {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  int64_t left = ms - m_clock.nowMs();
  if (!dispatcher || left <= 0) return false;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(static_cast<int>(std::min<int64_t>(left, 1 << 30)));
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  m_lastWaitPassMs = wallMs();
  return true;
}

// The last few milliseconds of a timed wait, as an animation waits between two steps fifty
// times a second: sleeping through them and then serving the window system in one pass costs
// far less than a blocking pass with a timer of its own, and what the user does meanwhile is
// taken a few milliseconds later, still within the step. Longer waits, and any while a video
// or a sound is due to be served, block in the window system as usual.
bool EventQueue::sleepThroughShortWait(int64_t deadlineMs) {
  constexpr int64_t kShortWaitMs = 25;
  const Clock& clock = m_clock;
  if (clock.isVirtual()) return false;
  const int64_t left = deadlineMs - clock.nowMs();
  if (left <= 0 || left > kShortWaitMs || detail::liveContext().media().msUntilNextFrame() >= 0)
    return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(left));
  return true;
}

std::optional<Event> EventQueue::takeFront() {
  if (m_fifo.empty()) return std::nullopt;
  Event e = m_fifo.front();
  m_fifo.pop_front();
  return e;
}

bool EventQueue::timeLimitReached() const { return m_timeLimit && m_clock.nowMs() >= *m_timeLimit; }

void EventQueue::processPending() { pumpWindowSystem(); }

void EventQueue::processPendingNowAndThen() {
  // Each pass repaints what changed since the last: a new button alone costs a paint of its
  // own, and a sheet of hundreds of buttons took as long to paint as to make.
  constexpr int64_t kPassEveryMs = 10;
  const int64_t now = wallMs();
  if (now - m_lastPassMs < kPassEveryMs) return;
  pumpWindowSystem();
  m_lastPassMs = wallMs();
}

void EventQueue::setTimeLimit(std::optional<int64_t> ms) {
  m_timeLimit = ms;
  m_limitTraced = false;
  m_exhaustedTraced = false;
  m_limitSetAtWallMs = wallMs();
  m_looks = 0;
  m_limitSpanMs = ms ? *ms - m_clock.nowMs() : 0;
}

bool EventQueue::timeLimitPassedWhileRunning() {
  if (!m_timeLimit) return false;
  // Under virtual time a run that never waits keeps the clock still; a minute of wall time is
  // more than any automated run needs between two waits.
  constexpr int64_t kWallLimitMs = 60000;
  bool passed = timeLimitReached() ||
                (m_clock.isVirtual() &&
                 wallMs() - m_limitSetAtWallMs >= std::min(m_limitSpanMs, kWallLimitMs));
#ifdef MOBI_FUZZING
  // Fuzzing builds end such a run after a fixed number of looks as well, so that a loop of
  // quick lines stops at the same turn on every run and not at a tick of the wall clock.
  constexpr int kMaxLooks = 32;
  if (m_clock.isVirtual() && ++m_looks >= kMaxLooks) passed = true;
#endif
  if (passed && !m_limitTraced) m_trace.line("time limit");
  if (passed) m_limitTraced = true;
  return passed;
}

void EventQueue::discardAll() {
  pumpWindowSystem();
  m_fifo.clear();
}

void EventQueue::discardRepaints(int window) {
  pumpWindowSystem();
  dropRepaints(window);
}

void EventQueue::dropRepaints(int window) {
  std::erase_if(m_fifo, [window](const Event& e) {
    return e.kind == EventKind::Repaint && e.window == window;
  });
}

std::optional<Event> EventQueue::poll() {
  pumpWindowSystem();
  Automation& automation = m_automation;
  if (m_fifo.empty() && automation.active()) {
    const InputAction* next = automation.next();
    if (next && next->type != InputAction::Type::Answer &&
        automation.nextDueMs() <= m_clock.nowMs())
      automation.deliverNext();
  }
  return takeFront();
}

void EventQueue::passTimeUntil(int64_t ms) {
  Clock& clock = m_clock;
  if (clock.isVirtual()) {
    clock.advanceTo(ms);
    pumpWindowSystem();
    return;
  }
  while (m_fifo.empty() && clock.nowMs() < ms) {
    blockUntil(ms);
  }
}

bool EventQueue::inputExhausted() {
  Automation& automation = m_automation;
  if (!automation.active() || automation.next()) return false;
  if (!m_exhaustedTraced) m_trace.line("input exhausted");
  m_exhaustedTraced = true;
  return true;
}

void EventQueue::serveUntil(int64_t ms) {
  Clock& clock = m_clock;
  if (clock.isVirtual()) {
    clock.advanceTo(ms);
    pumpWindowSystem();
    return;
  }
  while (clock.nowMs() < ms) blockUntil(ms);
  pumpWindowSystem();
}

std::optional<Event> EventQueue::wait(std::optional<int64_t> deadline) {
  Clock& clock = m_clock;
  Automation& automation = m_automation;
  // The time limit cuts every wait short; a wait for the user stays one, so that running out
  // of input is told apart from running out of time.
  const bool forUser = !deadline;
  if (m_timeLimit && (!deadline || *deadline > *m_timeLimit)) deadline = *m_timeLimit;
  // A blocking pass serves what the window system has pending before it sleeps and what woke
  // it, so the look at the queue after it needs no pass of its own, and a wait with time left
  // can go straight into it: a short timed wait, as every step of an animation makes, is then
  // one pass of the event loop and not three.
  bool served = !automation.active() && !clock.isVirtual() && deadline && clock.nowMs() < *deadline;
  for (;;) {
    if (!served) {
      pumpWindowSystem();
      m_lastWaitPassMs = wallMs();
    }
    served = false;
    if (auto e = takeFront()) return e;
    if (timeLimitReached()) {
      if (!m_limitTraced) m_trace.line("time limit");
      m_limitTraced = true;
      Event e;
      e.kind = EventKind::TimeLimit;
      return e;
    }
    if (deadline && clock.nowMs() >= *deadline) return std::nullopt;
    if (automation.active()) {
      const InputAction* next = automation.next();
      bool blockedForUser = !next || next->type == InputAction::Type::Answer;
      if (blockedForUser) {
        if (forUser) {
          if (!m_exhaustedTraced) m_trace.line("input exhausted");
          m_exhaustedTraced = true;
          Event e;
          e.kind = EventKind::InputExhausted;
          return e;
        }
        passTimeUntil(*deadline);
        continue;
      }
      int64_t due = automation.nextDueMs();
      if (deadline && due > *deadline) {
        passTimeUntil(*deadline);
        continue;
      }
      if (clock.nowMs() < due) {
        passTimeUntil(due);
        if (!m_fifo.empty() || clock.nowMs() < due) continue;
      }
      automation.deliverNext();
      continue;
    }
    if (deadline && sleepThroughShortWait(*deadline)) {
      // Steps of 20 ms need the window system served at every other one only: what the user
      // did is taken at most a step later, and each pass left out is a wake-up's worth of work.
      constexpr int64_t kShortWaitPassEveryMs = 35;
      served = wallMs() - m_lastWaitPassMs < kShortWaitPassEveryMs;
      continue;
    }
    served = blockUntil(deadline.value_or(clock.nowMs() + (1 << 30)));
  }
}

}  // namespace mobi::platform
