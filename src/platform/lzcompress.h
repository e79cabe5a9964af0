#pragma once
// The counterpart of the LZ expansion service: writes a file in the old compressed-file format
// (the "SZDD" header with mode 'A' and its LZSS data), as the system's distribution stores its
// programs. Whatever it writes, the expansion turns back into the same bytes.

#include <string>
#include <string_view>

namespace mobi::platform {

// The compressed form of data. missingChar is the last character of the file's name, which the
// compressed name replaces by "_" (0 when it is not known).
std::string lzCompressBytes(std::string_view data, char missingChar);

// Compresses source into target (DOS paths), the last character of the source's name kept in
// the header. Returns the bytes written, or a negative code of the LZ service.
long lzCompressFile(std::string_view source, std::string_view target);

}  // namespace mobi::platform
