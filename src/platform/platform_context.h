#pragma once
// The services of one program run: its clock, its event queue, the input that plays the user and
// the trace, and the platform's own tables of the run (windows, their controls, menu bars,
// picture handles, redraws, the snapshot and image-printer settings). Each program's main() makes
// one and hands it to those who need it; a test makes a fresh one for each case, so nothing of one
// run reaches the next.

#include <memory>
#include <utility>
#include <vector>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/media_module.h"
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
  // The media service, loaded at the first media command.
  MediaModule& media() { return m_media; }

  // A table of the platform's own, one of each type for the run: made at its first use and torn
  // down with the context, the last made first, while the queue and the trace it may still use
  // are there. Each part of the platform names its table with a type of its own.
  template <class Table>
  Table& table() {
    static const char key = 0;
    for (auto& [k, made] : m_tables)
      if (k == &key) return *static_cast<Table*>(made.get());
    auto made = std::make_shared<Table>();
    Table& table = *made;
    m_tables.emplace_back(&key, std::move(made));
    return table;
  }

 private:
  // In the order they are needed: the queue and the input read the clock and write the trace,
  // and go before them.
  Clock m_clock;
  Trace m_trace;
  Automation m_automation;
  EventQueue m_events;
  MediaModule m_media;
  std::vector<std::pair<const void*, std::shared_ptr<void>>> m_tables;
};

}  // namespace mobi::platform
