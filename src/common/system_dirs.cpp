/*
 * Finds two base directories, each with a fallback instead of an error: the environment lookup
 * ends at "/", the executable lookup at ".".
 */
#include "common/system_dirs.h"

#include <cstdlib>
#include <filesystem>

namespace mobi {

namespace {
std::string fromEnvironment(std::initializer_list<const char*> names, const char* fallback) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so the next name is tried.
    if (value && *value) return value;
  }
  return fallback;
}
}  // namespace

std::string windowsDirectory() { return fromEnvironment({"MOBI_WINDIR", "HOME"}, "/"); }

std::string programDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace mobi
