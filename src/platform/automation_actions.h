#pragma once
// The lines of an input file: their words, and the action each verb makes of them.

#include <string>
#include <vector>

#include "platform/automation.h"

namespace mobi::platform {

// Splits a line into words; a word in double quotes may hold blanks and \" or \\ escapes, and
// "#" starts a comment (except in "#<k>", an entry number of choose).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);

// A whole number that fits an int; anything else is no number.
bool parseInt(const std::string& text, int& value);

// The action of a line's words (the verb first); empty when they read, else what the verb
// expects ("unknown action" for a verb that is none). `sleep` is no action: the caller takes it.
std::string parseAction(const std::vector<std::string>& words, const std::string& line,
                        InputAction& action);

}  // namespace mobi::platform
