#pragma once
// Writing a file so that it is never left truncated or mixed: the bytes go to a new file beside
// the target, are flushed and closed, and only then take the target's name. When anything
// fails, the target stays as it was and the new file is removed. A run that was killed while
// writing leaves its new file behind; the next write of the same target removes it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mobi {

// How far a write is made to last. Synced files are on the disk before they take their name, so
// that after a crash of the machine the name holds the old content or the new one. Files that
// are made again from their sources (a compile's scripts, indexes and link lists) are only put
// in place by the rename: a killed run still leaves no half-written file, and the compile does
// not wait for the disk.
enum class Durability { Synced, Rebuildable };

// The path is resolved through the drive table like every file access. Returns false when the
// file could not be written; the old file, if any, is then unchanged.
bool writeFileSafely(std::string_view path, std::string_view bytes,
                     Durability durability = Durability::Synced);

struct FileToWrite {
  std::string path;
  std::string_view bytes;
};

// Files that belong together, such as a script and its index: all are written in full beside
// their targets first, and only then take their names, one right after the other, so that a
// run killed meanwhile leaves old files beside old files nearly always. When a file cannot be
// written, no target changes. Returns the index of the file that failed, or -1.
int writeFilesSafely(const std::vector<FileToWrite>& files,
                     Durability durability = Durability::Synced);

namespace detail {
// For tests: fails the write after this many bytes reached the temporary file, as a full disk
// or an I/O error would. A negative value disables it.
void setWriteFailureAfter(long long bytes);
}  // namespace detail

}  // namespace mobi
