// The controls, action fields, menus and input commands.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handleMouseMove(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::MouseMove);
}

void handleButton(Interpreter&, const Arguments& args) { takeArguments(args, Command::Button); }

void handleAddList(Interpreter&, const Arguments& args) { takeArguments(args, Command::AddList); }

void handleAddCombo(Interpreter&, const Arguments& args) { takeArguments(args, Command::AddCombo); }

void handleMenu(Interpreter&, const Arguments& args) { takeArguments(args, Command::Menu); }

void handleMenuKill(Interpreter&, const Arguments& args) { takeArguments(args, Command::MenuKill); }

void handleMenuInit(Interpreter&, const Arguments& args) { takeArguments(args, Command::MenuInit); }

void handleKillEvent(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::KillEvent);
}

}  // namespace mobi::player
