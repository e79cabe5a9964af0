#pragma once
// Member headers of .LZH archives: writing level 0 and level 1 headers, walking the members of
// an archive to find its end, and reading the name of a member exactly as it is stored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mobi::platform {

struct LzhMember {
  std::string method;  // "-lh5-" or "-lh0-"
  uint32_t compressedSize = 0;
  uint32_t originalSize = 0;
  uint32_t dosTime = 0;  // date in the high word, time in the low word, local time
  uint16_t crc = 0;
  std::string name;  // Windows-1252, without directory
  int level = 1;     // 0 or 1
};

// The longest name a header of that level can hold (its size is one byte).
size_t lzhMaxNameLength(int level);

// The header bytes; empty when the name is too long or the level unknown.
std::string lzhHeader(const LzhMember& member);

// The DOS date and time of a time stamp in local time; before 1980 gives 1 January 1980.
uint32_t lzhDosTime(int64_t unixSeconds);

// The offset at which a new member goes: the end marker of the archive, or its end when the
// marker is missing. Empty when a member header does not fit into the data, so that nothing is
// appended to a damaged or foreign file.
std::optional<size_t> lzhAppendOffset(std::string_view archive);

// The stored path of a member from its raw header (all extended headers included), directory
// parts separated by "/" in place of the separators of the format. Empty when the header cannot
// be read.
std::optional<std::string> lzhStoredName(const uint8_t* raw, size_t size);

}  // namespace mobi::platform
