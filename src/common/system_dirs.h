#pragma once
// The program-wide directories: the Windows directory and the program directory, as the old
// platform named them.

#include <string>

namespace mobi {

// MOBI_WINDIR, else the home directory.
std::string windowsDirectory();
// Where the running program lies.
std::string programDirectory();

}  // namespace mobi
