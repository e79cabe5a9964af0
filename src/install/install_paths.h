#pragma once
// The directories of an installation, as DOS paths through the drive table.

#include <string>
#include <string_view>

namespace mobi::install {

// The installation directory the directory field names: blanks removed at both ends, a final
// "\" removed, and the default directory appended directly when less than 3 characters are
// left ("C:\" gives "C:" + default directory). Without a final "\".
std::string installationDirectory(std::string_view field, std::string_view defaultDirectory);

// A native directory (UTF-8) as a DOS path with "\" appended: the drive whose root holds it most
// closely, so that a program started from drive A:'s directory reads from "A:\".
std::string dosDirectory(const std::string& nativeDirectory);

// The directory of the installer's own program file, with "\" appended.
std::string sourceDirectory();
// The Windows directory, with "\" appended.
std::string windowsDirectoryPath();

}  // namespace mobi::install
