#pragma once
// The scratch directory of a fuzzing process, under the temporary directory: fuzzers that run
// side by side must not see each other's files, and one that ends leaves nothing behind.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mobi::fuzz {

// Made on first use as <temporary directory>/<name>-<process number>; every later call returns
// the same one. The path is never destroyed, so that the exit handler can still remove it.
inline const std::filesystem::path& scratchDirectory(const std::string& name) {
  static const std::filesystem::path* dir = nullptr;
  if (!dir) {
    dir = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                    (name + "-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*dir, ec);
    });
  }
  return *dir;
}

}  // namespace mobi::fuzz
