// The drawing, text and picture commands.
// Each command takes its arguments; what it does comes with its layer.

#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/take_arguments.h"

namespace mobi::player {

void handlePlayGrafik(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::PlayGrafik);
}

void handleGrafik(Interpreter&, const Arguments& args) { takeArguments(args, Command::Grafik); }

void handleGrafikSet(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::GrafikSet);
}

void handleGrafikMove(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::GrafikMove);
}

void handleGrafikPut(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::GrafikPut);
}

void handleGrafikHint(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::GrafikHint);
}

void handleGrafikLoad(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::GrafikLoad);
}

void handleFarbverlauf(Interpreter&, const Arguments& args) {
  takeArguments(args, Command::Farbverlauf);
}

void handleSchrift(Interpreter&, const Arguments& args) { takeArguments(args, Command::Schrift); }

void handleText(Interpreter&, const Arguments& args) { takeArguments(args, Command::Text); }

void handlePBox(Interpreter&, const Arguments& args) { takeArguments(args, Command::PBox); }

void handleBox(Interpreter&, const Arguments& args) { takeArguments(args, Command::Box); }

void handleDefLine(Interpreter&, const Arguments& args) { takeArguments(args, Command::DefLine); }

void handleLine(Interpreter&, const Arguments& args) { takeArguments(args, Command::Line); }

void handlePCircle(Interpreter&, const Arguments& args) { takeArguments(args, Command::PCircle); }

void handleCircle(Interpreter&, const Arguments& args) { takeArguments(args, Command::Circle); }

void handleColor(Interpreter&, const Arguments& args) { takeArguments(args, Command::Color); }

}  // namespace mobi::player
