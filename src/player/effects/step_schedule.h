#pragma once
// When the timed wait of an animation step ends. Each step restarts the clock before it draws,
// so the drawing is part of the pause. A step that starts on time continues the schedule of the
// one before instead of starting from the tick it woke at, so the small lateness of every wake-up
// does not add up over a long animation; a step that starts late (the window system held the
// program, a box was open) starts a new schedule from now, so the animation never races to
// catch up.

#include <cstdint>

namespace mobi::player::effects {

class StepSchedule {
 public:
  // Lateness that still counts as on time, in milliseconds.
  static constexpr double kSlackMs = 5.0;

  // The step starts at nowMs.
  void restart(int64_t nowMs);
  // The end of the current step's wait of the given seconds, in (fractional) milliseconds;
  // records it as the point the next step continues from.
  double deadlineMs(double seconds);
  // Milliseconds left until the end of the current step's wait, never below 0.
  double remainingMs(double seconds, int64_t nowMs);

 private:
  double m_start = 0;
  double m_lastDeadline = 0;
  bool m_haveDeadline = false;
};

}  // namespace mobi::player::effects
