#pragma once
// Our -lh5- compressor: LZ77 over an 8 KiB window with matches of 3 to 256 bytes, coded in
// blocks of static Huffman tables as the archive readers of the old platform expect them.

#include <string>
#include <string_view>

namespace mobi::platform {

// The compressed stream of `data`, without any archive header. Empty input gives an empty
// stream; the archive writer stores such members uncompressed anyway.
std::string encodeLh5(std::string_view data);

}  // namespace mobi::platform
