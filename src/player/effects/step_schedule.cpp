/*
 * Turns each step's wait into an absolute deadline: restart picks the start, deadlineMs adds the
 * wait and stores the sum for the next restart to compare with.
 */
#include "player/effects/step_schedule.h"

#include <algorithm>
#include <cmath>

namespace mobi::player::effects {

namespace {
// Longer waits than this (about 31 years) are cut; they stay representable.
constexpr double kLongestMs = 1e12;
}  // namespace

// After a deadline of 100, a start at 96 or 104 continues from 100; one at 106 begins at 106.
void StepSchedule::restart(int64_t nowMs) {
  const double now = static_cast<double>(nowMs);
  const bool onTime = m_haveDeadline && std::abs(now - m_lastDeadline) <= kSlackMs;
  m_start = onTime ? m_lastDeadline : now;
}

// Negative and NaN seconds fail the comparison and count as no wait.
double StepSchedule::deadlineMs(double seconds) {
  const double ms = seconds > 0 ? std::min(seconds * 1000.0, kLongestMs) : 0.0;
  m_lastDeadline = m_start + ms;
  m_haveDeadline = true;
  return m_lastDeadline;
}

// Also stores the deadline, through deadlineMs, so it is no pure query.
double StepSchedule::remainingMs(double seconds, int64_t nowMs) {
  return std::max(deadlineMs(seconds) - static_cast<double>(nowMs), 0.0);
}

}  // namespace mobi::player::effects
