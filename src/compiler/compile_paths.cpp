#include "compiler/compile_paths.h"

#include <cstdlib>

#include "common/dospath.h"
#include "editor/model/editor_settings.h"

namespace mobi::compiler {

std::string temporaryDirectory() {
  for (const char* name : {"TEMP", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && *value && dosfs::directoryExists(value)) return value;
  }
  return "/tmp";
}

std::string indexPathFor(std::string_view scriptPath) {
  std::string name = fileNameOf(scriptPath);
  size_t dot = name.rfind('.');
  // A dot of a directory name does not count: the index stays beside the script.
  if (dot == std::string::npos) return std::string(scriptPath) + ".INX";
  size_t cut = scriptPath.size() - name.size() + dot + 1;
  return std::string(scriptPath.substr(0, cut)) + "INX";
}

std::string inDirectory(std::string_view directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  // A directory written the DOS way gets a backslash, any other the native separator.
  bool dos = directory.find('\\') != std::string_view::npos || driveLetterOf(directory) != 0;
  if (dos) return joinPath(directory, name);
  std::string path(directory);
  if (path.back() != '/') path += '/';
  return path + std::string(name);
}

}  // namespace mobi::compiler
