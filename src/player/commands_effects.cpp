// The transition effects and the scrolling text.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handleLauftext(Interpreter&, const Arguments& args) { takeArguments(args, Command::Lauftext); }

void handleAusblenden(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::Ausblenden);
}

}  // namespace mobi::player
