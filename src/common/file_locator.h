#pragma once
// Finds a file a script names on another drive or in the current directory, so that a
// presentation compiled with absolute paths on one drive also runs from a medium mounted under
// another letter.

#include <bitset>
#include <string>
#include <string_view>

namespace mobi {

class FileLocator {
 public:
  // The name under which the file can be opened, or the trimmed input when nothing was found.
  std::string locate(std::string_view name);

  // Drives found unusable are tried only once for the life of the program.
  bool isMarkedUnusable(char letter) const;

 private:
  bool driveUsable(char letter);
  std::bitset<26> m_unusable;
};

}  // namespace mobi
