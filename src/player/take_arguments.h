#pragma once
// Converts every argument of a command as its table entry lists them, so that a command whose
// behaviour is still to come already fails where it will later (a bad picture slot, say).

#include "player/command_table.h"

namespace mobi::player {

class Arguments;

void takeArguments(const Arguments& args, Command command);

}  // namespace mobi::player
