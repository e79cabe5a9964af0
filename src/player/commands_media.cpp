// Sound, video and animation.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handlePlaySound(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::PlaySound);
}

void handlePlayAvi(Interpreter&, const Arguments& args) { takeArguments(args, Command::PlayAvi); }

void handlePlayAni(Interpreter&, const Arguments& args) { takeArguments(args, Command::PlayAni); }

}  // namespace mobi::player
