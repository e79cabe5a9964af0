#pragma once
// The program-wide directories: the Windows directory, the temporary directory and the program
// directory, as the old platform named them.

#include <string>

namespace mobi {

// MOBI_WINDIR, else the home directory.
std::string windowsDirectory();
// TEMP, else TMPDIR, else /tmp.
std::string temporaryDirectory();
// Where the running program lies.
std::string programDirectory();

}  // namespace mobi
