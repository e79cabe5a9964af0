/*
 * Reads a sheet or project file into one record string without the blanks around it, and writes
 * such a string back through writeFileSafely, which replaces the file by a rename.
 */
#include "editor/model/sheet_file.h"

#include "common/cp1252.h"
#include "common/dospath.h"
#include "editor/model/safe_file_write.h"

namespace mobi {

std::optional<std::string> readRecordFile(std::string_view path, dosfs::FileKind kind) {
  std::optional<std::string> bytes = dosfs::readFile(path, kind);
  if (!bytes) return std::nullopt;
  std::string_view kept = trimBlanks(*bytes);
  if (kept.size() == bytes->size()) return bytes;
  return std::string(kept);
}

bool writeRecordFile(std::string_view path, std::string_view content) {
  return writeFileSafely(path, content);
}

}  // namespace mobi
