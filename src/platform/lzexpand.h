#pragma once
// The LZ expansion service: copies a file and writes it expanded when it is stored in the old
// compressed-file format (the "SZDD" header with mode 'A'); every other file is copied unchanged.
// Script COPY(, the installers and the packager use it. Paths are Windows-1252 text resolved
// through the DOS path layer.

#include <string>
#include <string_view>

namespace mobi::platform {

// The error codes of the old LZ library, negative as it returned them.
inline constexpr long kLzErrorBadInHandle = -1;   // the source cannot be opened
inline constexpr long kLzErrorBadOutHandle = -2;  // the target cannot be created
inline constexpr long kLzErrorRead = -3;          // read failure or a truncated, corrupt source
inline constexpr long kLzErrorWrite = -4;         // the target could not be written (disk full)
inline constexpr long kLzErrorGlobalAlloc = -5;   // out of memory
inline constexpr long kLzErrorGlobalLock = -6;
inline constexpr long kLzErrorBadValue = -7;
inline constexpr long kLzErrorUnknownAlg = -8;  // compressed header with an unknown mode

// Copies source to target, creating or replacing the target, and returns the number of bytes
// written or one of the negative codes above. The target is written beside its final name and
// renamed into place only when everything went well, so a failed copy leaves an existing
// target as it was and creates no partial one. A directory at the target is never replaced.
long lzCopy(std::string_view source, std::string_view target);

// Whether the file starts with the compressed-file header that lzCopy expands.
bool isCompressedFile(std::string_view path);

// Expands the bytes of one compressed file in memory, or copies other bytes unchanged, into
// `out`. Returns the length written or a negative code, as lzCopy does.
long lzExpandBytes(std::string_view source, std::string& out);

}  // namespace mobi::platform
