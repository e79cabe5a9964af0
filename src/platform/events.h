#pragma once
// Our event records and the one FIFO they wait in. Qt events of our windows become records here;
// an input file plays the user into the same queue. The interpreter takes records only at the
// points where the program waits, as the old message loop did.

#include <cstdint>
#include <deque>
#include <optional>

namespace mobi::platform {

class Automation;
class Clock;
class Trace;

enum class EventKind {
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  Command,  // a control notification
  Menu,
  Scroll,
  Close,  // the close box
  Repaint,
  InputExhausted,  // automation: the input is used up while the program blocks for the user
  TimeLimit,       // automation: --max-time has passed
};

// Mouse button state bits.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// Control notification codes.
inline constexpr int kNotifyClicked = 0;
inline constexpr int kNotifyFocus = 1;
inline constexpr int kNotifyDropDown = 2;
inline constexpr int kNotifySelectionChange = 3;
inline constexpr int kNotifyChange = 4;

// Scroll actions as the old scroll bars reported them.
enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb };

struct Event {
  EventKind kind = EventKind::KeyDown;
  int window = 0;  // window number; 0 is the program itself
  int key = 0;     // key code (platform/keys.h) or character
  int x = 0, y = 0;
  int buttons = 0;  // button state after the event
  int controlId = 0;
  int notification = kNotifyClicked;
  int menuItem = 0;
  bool vertical = true;      // scroll bar
  bool fromControl = false;  // scroll: a scroll bar control (controlId), not the window's bars
  ScrollAction scroll = ScrollAction::LineDown;
  int thumb = 0;
};

class EventQueue {
 public:
  // The queue of one program run: it reads the run's clock, delivers its input and traces.
  EventQueue(Clock& clock, Automation& automation, Trace& trace)
      : m_clock(clock), m_automation(automation), m_trace(trace) {}
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  void post(const Event& event) { m_fifo.push_back(event); }
  bool empty() const { return m_fifo.empty(); }

  // Takes one record without blocking; window-system events and due input actions are
  // processed first.
  std::optional<Event> poll();
  // Blocks until a record arrives or the clock reaches deadlineMs (never, when empty). Returns
  // nothing at the deadline. With automation this is where the input is delivered and where
  // virtual time moves.
  std::optional<Event> wait(std::optional<int64_t> deadlineMs);
  // Lets the window system deliver what is pending, without taking any record.
  void processPending();
  // Lets time pass until the clock reaches ms (virtual: at once), serving the window system
  // meanwhile and leaving every record queued, as a polling wait for an answer does.
  void serveUntil(int64_t ms);
  // The same for a command that runs many times in a row (a sheet making its controls): at most
  // one pass every few milliseconds, so that what changed is drawn a few times during a long
  // run of such lines rather than after each of them. What is left waits for the next pass, the
  // next wait or the next processPending().
  void processPendingNowAndThen();
  // Processes what is pending and throws away every queued record.
  void discardAll();
  // Automation: whether the input is used up, so that nothing will answer the user's side any
  // more; traced once as "input exhausted". False when automation is off.
  bool inputExhausted();
  // Throws away the queued repaint requests of one window: its picture is valid. The window
  // system's pending work is done first, so that requests it still had to make go too;
  // dropRepaints only looks at the queue.
  void discardRepaints(int window);
  void dropRepaints(int window);

  // --max-time: past this clock reading every wait ends with TimeLimit.
  void setTimeLimit(std::optional<int64_t> ms);
  // For code that runs without waiting: whether the limit has passed, on the clock or, under
  // virtual time, on the wall clock, so that a script looping without any wait ends too.
  bool timeLimitPassedWhileRunning();

 private:
  std::optional<Event> takeFront();
  bool timeLimitReached() const;
  // Lets time pass until ms (virtual: at once), returning early when a record arrives.
  void passTimeUntil(int64_t ms);
  // Blocks in the window system until something happens or the clock reaches ms.
  bool blockUntil(int64_t ms);
  bool sleepThroughShortWait(int64_t deadlineMs);

  Clock& m_clock;
  Automation& m_automation;
  Trace& m_trace;

  std::deque<Event> m_fifo;
  std::optional<int64_t> m_timeLimit;
  int64_t m_limitSetAtWallMs = 0;            // when the limit was set, on the wall clock
  int64_t m_limitSpanMs = 0;                 // and how far ahead of the clock it lay
  int m_looks = 0;                           // looks at the limit since it was set
  int64_t m_lastWaitPassMs = INT64_MIN / 2;  // on the wall clock, a wait's last pass
  int64_t m_lastPassMs = INT64_MIN / 2;      // the last pass of processPendingNowAndThen()
  bool m_exhaustedTraced = false;
  bool m_limitTraced = false;
};

}  // namespace mobi::platform
