/*
 * Measures each pause from restartStepClock(), so waitStep() hands the event loop only the time
 * that drawing has left over.
 */
#include "player/effects/interpreter_effect_target.h"

#include "platform/clock.h"
#include "platform/events.h"
#include "player/interpreter.h"

namespace mobi::player::effects {

void InterpreterEffectTarget::restartStepClock() {
  m_schedule.restart(m_in.context().clock().nowMs());
}

bool InterpreterEffectTarget::waitStep(double seconds) {
  const double left = m_schedule.remainingMs(seconds, m_in.context().clock().nowMs());
  if (m_in.eventLoop().waitTimed(left / 1000.0)) return true;
  if (m_in.context().events().timeLimitPassedWhileRunning()) {
    // A passed time limit ends the run the way a confirmed quit does.
    m_in.state().quitConfirmed = true;
    return true;
  }
  return false;
}

}  // namespace mobi::player::effects
