#include "platform/platform_context.h"

#include <cassert>

#include "platform/context_access.h"

namespace mobi::platform {

namespace {
PlatformContext* g_live = nullptr;
}  // namespace

PlatformContext& detail::liveContext() {
  assert(g_live && "no platform context alive");
  return *g_live;
}

bool detail::contextAlive() { return g_live != nullptr; }

PlatformContext::PlatformContext(const Options& options)
    : m_automation(m_clock, m_events, m_trace), m_events(m_clock, m_automation, m_trace) {
  // Two runs at once would share the platform's leaves; a program has one, a test one per case.
  assert(!g_live && "a platform context is alive already");
  g_live = this;
  m_clock.setVirtual(options.virtualTime);
}

size_t PlatformContext::nextTableIndex() {
  // Taken once per table type, at its first lookup in any context.
  static size_t next = 0;
  return next++;
}

void PlatformContext::keepTable(size_t index, std::shared_ptr<void> table) {
  if (index >= m_tables.size()) m_tables.resize(index + 1);
  m_tables[index] = std::move(table);
  m_madeOrder.push_back(index);
}

PlatformContext::~PlatformContext() {
  // The media close before the windows they play in, the windows go before the tables their
  // controls and pictures were in, the tables before the queue and the trace.
  m_media.shutdown();
  // A table going may make another anew (a window's controls tell their own table they are
  // gone); that one goes in a later round.
  while (!m_madeOrder.empty()) {
    std::shared_ptr<void> last = std::move(m_tables[m_madeOrder.back()]);
    m_madeOrder.pop_back();
    last.reset();
  }
  if (g_live == this) g_live = nullptr;
}

}  // namespace mobi::platform
