/*
 * Finds and overwrites the library search path in the bytes of an ELF object held in memory.
 * pathStrings() goes from the file header through the program headers to the dynamic segment and
 * its string table, and returns file offsets. elfRunpath() reads the text at the first offset,
 * while pointRunpathAtOrigin() changes the text at all of them. The length of the object stays the
 * same, so no other offset in it has to be adjusted.
 */
#include "packager/elf_runpath.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace mobi::packager {

namespace {

constexpr int64_t kDynStrTab = 5;
constexpr int64_t kDynRpath = 15;
constexpr int64_t kDynRunpath = 29;
constexpr uint32_t kLoadSegment = 1;
constexpr uint32_t kDynamicSegment = 2;

template <typename T>
bool readAt(const std::string& bytes, uint64_t offset, T& value) {
  // Comparing by subtraction avoids offset + sizeof(T), which could wrap around for a huge offset
  // taken from a damaged file.
  if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return true;
}

// The file offsets of the path strings in the dynamic string table.
std::vector<uint64_t> pathStrings(const std::string& bytes) {
  std::vector<uint64_t> found;
  // 64 bytes is the size of the 64-bit file header; byte 4 must say 64-bit and byte 5
  // little-endian.
  if (bytes.size() < 64 ||
      bytes.compare(0, 4,
                    "\x7f"
                    "ELF") != 0 ||
      bytes[4] != 2 || bytes[5] != 1)
    return found;
  uint64_t phoff = 0;
  uint16_t phentsize = 0, phnum = 0;
  if (!readAt(bytes, 32, phoff) || !readAt(bytes, 54, phentsize) || !readAt(bytes, 56, phnum) ||
      phentsize < 56)
    return found;
  struct Segment {
    uint32_t type;
    uint64_t offset, vaddr, filesz;
  };
  std::vector<Segment> segments;
  for (uint16_t i = 0; i < phnum; ++i) {
    uint64_t at = phoff + uint64_t(i) * phentsize;
    Segment s{};
    if (!readAt(bytes, at, s.type) || !readAt(bytes, at + 8, s.offset) ||
        !readAt(bytes, at + 16, s.vaddr) || !readAt(bytes, at + 32, s.filesz))
      return found;
    segments.push_back(s);
  }
  // The dynamic segment gives the string table as a memory address. With a segment loaded at
  // 0x1000 from file offset 0x400, address 0x1234 lies at 0x634 in the file.
  auto fileOffset = [&](uint64_t vaddr, uint64_t& offset) {
    for (const Segment& s : segments)
      if (s.type == kLoadSegment && vaddr >= s.vaddr && vaddr < s.vaddr + s.filesz) {
        offset = vaddr - s.vaddr + s.offset;
        return true;
      }
    return false;
  };
  for (const Segment& s : segments) {
    if (s.type != kDynamicSegment) continue;
    uint64_t strtab = 0;
    // The paths are collected first and resolved after the loop, because the entry for the string
    // table may follow them.
    std::vector<uint64_t> paths;
    for (uint64_t at = s.offset; at + 16 <= s.offset + s.filesz; at += 16) {
      int64_t tag = 0;
      uint64_t value = 0;
      if (!readAt(bytes, at, tag) || !readAt(bytes, at + 8, value) || tag == 0) break;
      if (tag == kDynStrTab) strtab = value;
      if (tag == kDynRpath || tag == kDynRunpath) paths.push_back(value);
    }
    uint64_t table = 0;
    if (strtab == 0 || !fileOffset(strtab, table)) return found;
    for (uint64_t p : paths)
      if (table + p < bytes.size()) found.push_back(table + p);
  }
  return found;
}

}  // namespace

std::string elfRunpath(const std::string& bytes) {
  std::vector<uint64_t> at = pathStrings(bytes);
  if (at.empty()) return {};
  return std::string(bytes.c_str() + at.front(),
                     strnlen(bytes.c_str() + at.front(), bytes.size() - at.front()));
}

bool pointRunpathAtOrigin(std::string& bytes) {
  std::vector<uint64_t> found = pathStrings(bytes);
  constexpr std::string_view kOrigin = "$ORIGIN";
  // All strings are checked before one is changed, so a false result leaves the bytes untouched.
  // Each needs room for 7 characters and a closing NUL inside the file.
  for (uint64_t at : found) {
    size_t length = strnlen(bytes.c_str() + at, bytes.size() - at);
    if (length < kOrigin.size() || at + length >= bytes.size()) return false;
  }
  for (uint64_t at : found) {
    // Measured again because both tags may share one string: the second time its length is 7 and
    // nothing is left to pad. A text of 10 characters gets "$ORIGIN" and 3 NUL bytes.
    size_t length = strnlen(bytes.c_str() + at, bytes.size() - at);
    bytes.replace(at, kOrigin.size(), kOrigin);
    std::memset(bytes.data() + at + kOrigin.size(), 0, length - kOrigin.size());
  }
  return !found.empty();
}

}  // namespace mobi::packager
