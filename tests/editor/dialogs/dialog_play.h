#pragma once
// Plays an input file at the editor's dialogs while a call runs, and gives the trace back.

#include <functional>
#include <string>
#include <vector>

namespace mobi::test {

std::vector<std::string> playDialogs(const std::string& input, const std::function<void()>& call);

// Whether the trace holds this line.
bool traced(const std::vector<std::string>& lines, const std::string& line);

}  // namespace mobi::test
