#pragma once
// A script and its label index written as the compiler writes them, for tests that run a
// presentation without compiling one.

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace mobi::test {

// Writes the lines as NAME with CR LF line ends, and beside it the index (NAME with .INX): each
// label line followed by the offset just after it.
inline void writeScriptWithIndex(const TempDir& dir, const std::string& name,
                                 const std::vector<std::string>& lines) {
  std::string script, index;
  for (const std::string& line : lines) {
    script += line + "\r\n";
    if (!line.empty() && line[0] == '[')
      index += line + "\r\n" + std::to_string(script.size()) + "\r\n";
  }
  dir.write(name, script);
  dir.write(name.substr(0, name.rfind('.') + 1) + "INX", index);
}

}  // namespace mobi::test
