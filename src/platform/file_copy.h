#pragma once
// The copy behind COPY(: a source in the old compressed-file format is written expanded, any
// other file is copied unchanged.

#include <string_view>

namespace mobi::platform {

// Returns the number of bytes written, or a negative code when the copy failed.
long copyExpanding(std::string_view source, std::string_view target);

}  // namespace mobi::platform
