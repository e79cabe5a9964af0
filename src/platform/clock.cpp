/*
 * Keeps one millisecond reading continuous while its source switches between the steady clock and
 * a stored value.
 */
#include "platform/clock.h"

#include <chrono>

namespace mobi::platform {

namespace {
int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock::Clock() : m_realStart(steadyMs()) {}

int64_t Clock::nowMs() const { return m_virtual ? m_virtualNow : steadyMs() - m_realStart; }

void Clock::setVirtual(bool on) {
  if (on == m_virtual) return;
  if (on) {
    m_virtualNow = nowMs();
  } else {
    // Steady 9000 with virtual 500 gives start 8500, so real time resumes at 500.
    m_realStart = steadyMs() - m_virtualNow;
  }
  m_virtual = on;
}

void Clock::advanceTo(int64_t ms) {
  if (m_virtual && ms > m_virtualNow) m_virtualNow = ms;
}

}  // namespace mobi::platform
