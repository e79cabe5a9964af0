#pragma once
// The services of one program run: its clock, its event queue, the input that plays the user and
// the trace. Each program's main() makes one and hands it to those who need it; a test makes a
// fresh one for each case, so nothing of one run reaches the next.

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/trace.h"

namespace mobi::platform {

class PlatformContext {
 public:
  struct Options {
    bool virtualTime = false;
    // For tests without a person: virtual time, so that waits pass at once. (Windows stay
    // unseen because such tests run on the offscreen platform.)
    static Options null() {
      Options o;
      o.virtualTime = true;
      return o;
    }
  };

  PlatformContext() : PlatformContext(Options{}) {}
  explicit PlatformContext(const Options& options);
  ~PlatformContext();
  PlatformContext(const PlatformContext&) = delete;
  PlatformContext& operator=(const PlatformContext&) = delete;

  Clock& clock() { return m_clock; }
  EventQueue& events() { return m_events; }
  Automation& automation() { return m_automation; }
  Trace& trace() { return m_trace; }

 private:
  // In the order they are needed: the queue and the input read the clock and write the trace,
  // and go before them.
  Clock m_clock;
  Trace m_trace;
  Automation m_automation;
  EventQueue m_events;
};

}  // namespace mobi::platform
