#pragma once
// Writing a file so that it is never left truncated or mixed: the bytes go to a new file beside
// the target, are flushed and closed, and only then take the target's name. When anything
// fails, the target stays as it was and the new file is removed.

#include <cstddef>
#include <string_view>

namespace mobi {

// The path is resolved through the drive table like every file access. Returns false when the
// file could not be written; the old file, if any, is then unchanged.
bool writeFileSafely(std::string_view path, std::string_view bytes);

namespace detail {
// For tests: fails the write after this many bytes reached the temporary file, as a full disk
// or an I/O error would. A negative value disables it.
void setWriteFailureAfter(long long bytes);
}  // namespace detail

}  // namespace mobi
