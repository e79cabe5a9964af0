// The window commands: the presentation window, its paint blocks and the sub-window.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handleBeginn(Interpreter&, const Arguments& args) { takeArguments(args, Command::Beginn); }

void handleNewWindow(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::NewWindow);
}

void handleClr(Interpreter&, const Arguments& args) { takeArguments(args, Command::Clr); }

void handlePaintStart(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::PaintStart);
}

void handlePaintEnd(Interpreter&, const Arguments& args) { takeArguments(args, Command::PaintEnd); }

void handleWindowSet(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::WindowSet);
}

void handleCloseWindow(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::CloseWindow);
}

void handleUnterfenster(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::Unterfenster);
}

void handleUFenstEnd(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::UFenstEnd);
}

void handleUFenster(Interpreter&, const Arguments& args) { takeArguments(args, Command::UFenster); }

void handleProjekteigenschaften(Interpreter& in, const Arguments&) {
  in.state().properties = in.rawLine();
}

}  // namespace mobi::player
