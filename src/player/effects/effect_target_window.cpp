#include "player/effects/effect_target.h"

namespace mobi::player::effects {

// The presentation window's canvas comes with the window layer; until then the commands take
// their arguments and draw nothing.
EffectTarget* currentEffectTarget(Interpreter&) { return nullptr; }

}  // namespace mobi::player::effects
