#pragma once
// The services of one program run: its clock, its event queue, the input that plays the user and
// the trace, and the platform's own tables of the run (windows, their controls, menu bars,
// picture handles, redraws, the snapshot, image-printer and print settings). Each program's main()
// makes one and hands it to those who need it; a test makes a fresh one for each case, so nothing
// of one run reaches the next.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "common/dospath.h"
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

  // The drive table of the run: every file access resolves through it while the context lives.
  DriveTable& drives() { return m_drives; }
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
    // Each table type takes its index once, so that a lookup is one load: the controls look
    // their table up for every event.
    static const size_t index = nextTableIndex();
    if (index < m_tables.size() && m_tables[index])
      return *static_cast<Table*>(m_tables[index].get());
    auto made = std::make_shared<Table>();
    Table& table = *made;
    keepTable(index, std::move(made));
    return table;
  }

 private:
  // In the order they are needed: the queue and the input read the clock and write the trace,
  // and go before them; the drive table outlasts every file the run touches.
  DriveTable m_drives = DriveTable::fromEnvironment();
  DriveTable::Installation m_drivesInUse{m_drives};
  Clock m_clock;
  Trace m_trace;
  Automation m_automation;
  EventQueue m_events;
  MediaModule m_media;
  static size_t nextTableIndex();
  void keepTable(size_t index, std::shared_ptr<void> table);

  std::vector<std::shared_ptr<void>> m_tables;  // by the index of their type
  std::vector<size_t> m_madeOrder;              // the indices in the order the tables were made
};

}  // namespace mobi::platform
