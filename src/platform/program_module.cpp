/*
 * Loads a shared object from the program's own directory by its full path and looks up one symbol
 * in it.
 */
#include "platform/program_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/system_dirs.h"

namespace mobi::platform {

void* loadModuleEntry(const char* moduleFile, const char* entry, const char* debugVariable) {
  const std::string path = programDirectory() + "/" + moduleFile;
  // RTLD_NOW makes unresolved functions fail here, not at a later call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (std::getenv(debugVariable)) std::fprintf(stderr, "%s\n", dlerror());
    return nullptr;
  }
  // Also nullptr when the module lacks the entry.
  return dlsym(handle, entry);
}

}  // namespace mobi::platform
