// Print forms and hard copy.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handlePrintText(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::PrintText);
}

void handleHardcopy(Interpreter&, const Arguments& args) { takeArguments(args, Command::Hardcopy); }

}  // namespace mobi::player
