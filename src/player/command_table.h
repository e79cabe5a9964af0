#pragma once
// The command table: every keyword of the script language in the order in which the dispatcher
// tests it, with the source and types of its arguments and its handler. The order is part of the
// language: "GRAFIK(" is contained in "PLAYGRAFIK(", "LINE(" in "DEFLINE(", and the earlier entry
// wins.

#include <array>
#include <string_view>

namespace mobi::player {

class Interpreter;
class Arguments;

enum class Command {
  Beginn,
  End,
  NewWindow,
  Return,
  Clr,
  PaintStart,
  PaintEnd,
  WindowSet,
  Run,
  Wait,
  WaitTime,
  Goto,
  Hilfe,
  Exec,
  MouseMove,
  PlayGrafik,
  Grafik,
  GrafikSet,
  GrafikMove,
  GrafikPut,
  GrafikHint,
  GrafikLoad,
  PlaySound,
  Farbverlauf,
  PrintText,
  Lauftext,
  Ausblenden,
  Schrift,
  Text,
  PBox,
  Box,
  DefLine,
  Line,
  PCircle,
  Circle,
  Button,
  Alert,
  Color,
  PlayAvi,
  PlayAni,
  AddList,
  AddCombo,
  CloseWindow,
  Unterfenster,
  UFenstEnd,
  UFenster,
  Menu,
  MenuKill,
  MenuInit,
  MakeDir,
  Delete,
  Hardcopy,
  Copy,
  KillEvent,
  Projekteigenschaften,
  Count
};

// Where a command's arguments are split from: none, the upper-cased command line, or the raw line
// (which keeps lower case and blanks).
enum class ArgSource { None, CommandLine, RawLine };

using Handler = void (*)(Interpreter&, const Arguments&);

struct CommandSpec {
  Command command;
  std::string_view keyword;
  ArgSource source;
  // One letter per argument: n 16-bit integer, L 32-bit integer, r real, s slot text, t trimmed
  // slot text, p picture slot whose handle is passed, ? read as an earlier argument decides
  // (BUTTON('s caption, or a picture button's two pictures). The handler reads its arguments so.
  std::string_view types;
  Handler handler;
};

const std::array<CommandSpec, static_cast<size_t>(Command::Count)>& commandTable();

// The first keyword of the table, in table order, that occurs anywhere in the command line;
// END() is matched only by the whole line and is not looked for here. Count when none occurs.
Command findKeyword(std::string_view commandLine);

}  // namespace mobi::player
