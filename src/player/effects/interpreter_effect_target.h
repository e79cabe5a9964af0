#pragma once
// The part of an effect target that every window of a run shares: the timed wait between the
// steps, taken by the interpreter's event loop, so buttons, action fields and menus stay usable
// while an animation runs. A window supplies the rest (canvas, size, offsets, validation).

#include "player/effects/effect_target.h"
#include "player/effects/step_schedule.h"

namespace mobi::player::effects {

class InterpreterEffectTarget : public EffectTarget {
 public:
  explicit InterpreterEffectTarget(Interpreter& in) : m_in(in) {}

  void restartStepClock() override;
  // The interpreter's timed wait for what is left of the step. A run on virtual time with a
  // pause of 0 never moves the clock, so the time limit of an automated run is checked here on
  // the wall clock as well, as the line loop does.
  bool waitStep(double seconds) override;

 protected:
  Interpreter& interpreter() { return m_in; }

 private:
  Interpreter& m_in;
  StepSchedule m_schedule;
};

}  // namespace mobi::player::effects
