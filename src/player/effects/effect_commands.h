#pragma once
// AUSBLENDEN( and LAUFTEXT( on a given target: the command handlers pass the current window's
// target (currentEffectTarget), tests a target of their own. A null target takes the arguments
// and keeps every rule that needs no window (the edit view, replay, error 6, the paint block).

namespace mobi::player {

class Interpreter;
class Arguments;

namespace effects {

class EffectTarget;

void runAusblenden(Interpreter& in, const Arguments& args, EffectTarget* target);
void runLauftext(Interpreter& in, const Arguments& args, EffectTarget* target);

}  // namespace effects
}  // namespace mobi::player
