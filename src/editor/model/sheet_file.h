#pragma once
// Sheet files (".BLT") and project files (".PRJ"): the record string and nothing else, no
// header and no line end. Reading takes the whole file and strips blanks at both ends.

#include <optional>
#include <string>
#include <string_view>

#include "common/dospath.h"

namespace mobi {

// The file's content without blanks at both ends; nullopt when it cannot be read. kind is
// Sheet or Project.
std::optional<std::string> readRecordFile(std::string_view path, dosfs::FileKind kind);
// Writes the record string exactly, never leaving a truncated file behind.
bool writeRecordFile(std::string_view path, std::string_view content);

}  // namespace mobi
