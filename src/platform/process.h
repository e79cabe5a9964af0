#pragma once
// Starting another program, which then runs independently of ours.

#include <string>
#include <string_view>

namespace mobi::platform {

// Starts program (a path as written, resolved through the DOS path layer) with the parameters,
// split at blanks into arguments. No shell is involved, so nothing in the parameters can start
// anything else. Returns false when the program could not be started.
bool startProgram(std::string_view program, std::string_view parameters);

}  // namespace mobi::platform
