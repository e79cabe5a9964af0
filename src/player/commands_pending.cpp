// Commands whose behaviour comes with the windows, drawing, controls, effects, media and
// printing layers. Until then each takes its arguments, so that a bad picture slot or too
// many arguments already fail as they will later.

#include "player/arguments.h"
#include "player/command_table.h"
#include "player/commands.h"
#include "player/interpreter.h"

namespace mobi::player {

namespace {

// Calls the accessors only for the checks they make and throws the values away, so a handler built
// on this has no effect on the run beyond a failing argument. The type string of the command
// decides which accessor reads which slot: a string "nLp" would lead to n(0), nL(1) and p(2), in
// that order.
void takeArguments(Interpreter& in, const Arguments& args, Command command) {
  // The enum value serves as the row index, so the rows of commandTable() must stand in the order
  // of Command. A row added in one place and not in the other would shift the handlers behind it
  // onto the types of a different command.
  std::string_view types = commandTable()[static_cast<size_t>(command)].types;
  // Slots are read from left to right, so with two bad arguments the leftmost is met first. An
  // empty type string reads nothing and the handler simply returns.
  for (size_t i = 0; i < types.size(); ++i) {
    // The position in the type string is the argument slot, so a letter without a case below still
    // uses up its slot and the letters after it keep their numbers.
    int slot = static_cast<int>(i);
    switch (types[i]) {
      case 'n': (void)args.n(slot); break;
      case 'L': (void)args.nL(slot); break;
      case 'r': (void)args.r(slot); break;
      case 'p': (void)args.p(slot); break;
      // A letter without an accessor here is passed over: its argument is not read, and so nothing
      // about it is checked at this point.
      default: break;
    }
  }
  (void)in;
}

}  // namespace

// window
void handleBeginn(Interpreter& in, const Arguments& args) {
  // The handler is not told which command called it, so each one has to name its own Command
  // constant. A copied handler that keeps the old constant would still compile, but would check
  // its arguments against the types of the other command.
  takeArguments(in, args, Command::Beginn);
}
void handleNewWindow(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::NewWindow);
}
void handleClr(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::Clr); }
void handlePaintStart(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PaintStart);
}
// No state links this to handlePaintStart: a block end without a start passes unnoticed, as only
// the arguments are looked at.
void handlePaintEnd(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PaintEnd);
}
void handleWindowSet(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::WindowSet);
}
void handleCloseWindow(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::CloseWindow);
}
void handleUnterfenster(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Unterfenster);
}
void handleUFenstEnd(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::UFenstEnd);
}
void handleUFenster(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::UFenster);
}

// drawing
void handlePlayGrafik(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PlayGrafik);
}
void handleGrafik(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Grafik);
}
void handleGrafikSet(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::GrafikSet);
}
void handleGrafikMove(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::GrafikMove);
}
void handleGrafikPut(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::GrafikPut);
}
void handleGrafikHint(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::GrafikHint);
}
void handleGrafikLoad(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::GrafikLoad);
}
void handleFarbverlauf(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Farbverlauf);
}
void handleSchrift(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Schrift);
}
void handleText(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::Text); }
void handlePBox(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::PBox); }
void handleBox(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::Box); }
void handleDefLine(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::DefLine);
}
void handleLine(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::Line); }
void handlePCircle(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PCircle);
}
void handleCircle(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Circle);
}
void handleColor(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Color);
}

// controls
void handleMouseMove(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::MouseMove);
}
void handleButton(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Button);
}
void handleAddList(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::AddList);
}
void handleAddCombo(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::AddCombo);
}
void handleMenu(Interpreter& in, const Arguments& args) { takeArguments(in, args, Command::Menu); }
void handleMenuKill(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::MenuKill);
}
void handleMenuInit(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::MenuInit);
}
void handleKillEvent(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::KillEvent);
}

// effects
void handleLauftext(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Lauftext);
}
// Returns as soon as the arguments are read, without a timed wait, so a sheet runs on at once to
// its next command.
void handleAusblenden(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Ausblenden);
}

// media
void handlePlaySound(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PlaySound);
}
void handlePlayAvi(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PlayAvi);
}
void handlePlayAni(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PlayAni);
}

// printing
void handlePrintText(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::PrintText);
}
void handleHardcopy(Interpreter& in, const Arguments& args) {
  takeArguments(in, args, Command::Hardcopy);
}

// Keeps the whole line as written instead of going through takeArguments, so the parsed arguments
// play no part. A later call replaces what an earlier one stored.
void handleProjekteigenschaften(Interpreter& in, const Arguments&) {
  in.state().properties = in.rawLine();
}

}  // namespace mobi::player
