/*
 * Reads the whole source into memory before writing the target; -1 means the read failed, -2 the
 * write.
 */
#include "platform/file_copy.h"

#include "common/dospath.h"

namespace mobi::platform {

long copyExpanding(std::string_view source, std::string_view target) {
  auto bytes = dosfs::readFile(source);
  if (!bytes) return -1;
  if (!dosfs::writeFile(target, *bytes)) return -2;
  return static_cast<long>(bytes->size());
}

}  // namespace mobi::platform
