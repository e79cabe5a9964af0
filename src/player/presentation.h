#pragma once
// A run of the interpreter from start to end: the run's tables are made, the script runs as
// level 1, and everything the run created is released.

#include <string>

namespace mobi::player {

class Interpreter;

// Returns true when the main script could be opened.
bool runPresentation(Interpreter& interpreter, const std::string& scriptPath);

}  // namespace mobi::player
