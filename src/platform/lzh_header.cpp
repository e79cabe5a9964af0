/*
 * Builds and parses the little-endian headers in front of archive members. The writer lays out one
 * level 0 or 1 header and closes it with a size byte and a checksum byte, the pair that the
 * archive walk checks again before it steps over such a member. The walk and the name reader also
 * take levels 2 and 3, and both refuse lengths that run past the data.
 */
#include "platform/lzh_header.h"

#include <ctime>

namespace mobi::platform {

namespace {

constexpr size_t kLevel0Base = 22;  // fixed bytes counted by the size byte, without the name
constexpr size_t kLevel1Base = 25;

void putU16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& s, uint32_t v) {
  putU16(s, v & 0xFFFF);
  putU16(s, v >> 16);
}

uint32_t u16(const uint8_t* p) { return p[0] | (static_cast<uint32_t>(p[1]) << 8); }
uint32_t u32(const uint8_t* p) { return u16(p) | (u16(p + 2) << 16); }

}  // namespace

// The size byte counts the fixed part plus the name, which leaves 255 - 22 = 233 bytes at level 0
// and 230 at level 1.
size_t lzhMaxNameLength(int level) { return 255 - (level == 0 ? kLevel0Base : kLevel1Base); }

std::string lzhHeader(const LzhMember& m) {
  // A method of another length would shift every later field, and the level byte would miss offset
  // 20, where the readers below look for it.
  if ((m.level != 0 && m.level != 1) || m.method.size() != 5 ||
      m.name.size() > lzhMaxNameLength(m.level))
    return {};
  std::string h;
  h += '\0';  // size, filled in below
  h += '\0';  // checksum
  h += m.method;
  putU32(h, m.compressedSize);  // level 1: data only, as we write no extended headers
  putU32(h, m.originalSize);
  putU32(h, m.dosTime);
  h += '\x20';  // level 0: the archive attribute; level 1: the fixed value 0x20
  h += static_cast<char>(m.level);
  h += static_cast<char>(m.name.size());
  h += m.name;
  putU16(h, m.crc);
  if (m.level == 1) {
    h += 'M';      // made on MS-DOS
    putU16(h, 0);  // no extended header follows
  }
  // The size leaves out itself and the checksum: an 8-byte name at level 0 makes a 32-byte header
  // and the value 30.
  h[0] = static_cast<char>(h.size() - 2);
  unsigned sum = 0;
  for (size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  return h;
}

uint32_t lzhDosTime(int64_t unixSeconds) {
  time_t t = static_cast<time_t>(unixSeconds);
  struct tm local {};
  if (!localtime_r(&t, &local) || local.tm_year < 80) return (1u << 21) | (1u << 16);
  // The year has seven bits counted from 1980, so 2107 is the last that fits; seconds are stored
  // halved, 59 as 29.
  if (local.tm_year > 80 + 127) local.tm_year = 80 + 127;
  return (static_cast<uint32_t>(local.tm_year - 80) << 25) |
         (static_cast<uint32_t>(local.tm_mon + 1) << 21) |
         (static_cast<uint32_t>(local.tm_mday) << 16) |
         (static_cast<uint32_t>(local.tm_hour) << 11) | (static_cast<uint32_t>(local.tm_min) << 5) |
         static_cast<uint32_t>(local.tm_sec / 2);
}

std::optional<size_t> lzhAppendOffset(std::string_view archive) {
  const uint8_t* d = reinterpret_cast<const uint8_t*>(archive.data());
  const size_t size = archive.size();
  size_t pos = 0;
  while (pos < size) {
    if (d[pos] == 0) return pos;  // the end marker
    if (size - pos < 24) return std::nullopt;
    const uint8_t* h = d + pos;
    uint64_t headerSize;
    switch (h[20]) {
      case 0:
      case 1: {
        headerSize = static_cast<uint64_t>(h[0]) + 2;
        if (headerSize < (h[20] == 0 ? kLevel0Base : kLevel1Base) + 2 || headerSize > size - pos)
          return std::nullopt;
        unsigned sum = 0;
        for (uint64_t i = 2; i < headerSize; ++i) sum += h[i];
        if ((sum & 0xFF) != h[1]) return std::nullopt;
        break;
      }
      case 2: headerSize = u16(h); break;
      case 3:
        if (size - pos < 28 || u16(h) != 4) return std::nullopt;
        headerSize = u32(h + 24);
        break;
      default: return std::nullopt;
    }
    // Levels 2 and 3 have had no lower bound until here. A level 3 header of size 0 without data
    // would otherwise leave pos in place for ever.
    if (headerSize < 24 || h[2] != '-' || h[6] != '-') return std::nullopt;
    // Level 1 counts its extended headers in the compressed size, so data follow the base header.
    uint64_t member = headerSize + u32(h + 7);
    // The sum is 64 bits wide, so a compressed size near 4 GiB cannot wrap and pass.
    if (member > size - pos) return std::nullopt;
    pos += static_cast<size_t>(member);
  }
  return pos;
}

std::optional<std::string> lzhStoredName(const uint8_t* raw, size_t size) {
  if (size < 22) return std::nullopt;
  const int level = raw[20];
  std::string name;
  std::string directory;
  size_t chain;          // offset of the first "size of next extended header" field
  size_t fieldSize = 2;  // width of those size fields
  if (level == 0 || level == 1) {
    size_t length = raw[21];
    if (22 + length > size) return std::nullopt;
    name.assign(reinterpret_cast<const char*>(raw + 22), length);
    for (char& c : name)
      if (c == '\\') c = '/';
    if (level == 0) return name;
    size_t base = static_cast<size_t>(raw[0]) + 2;
    // The base header must hold its 27 fixed bytes and the name; its last two bytes are the first
    // link of the chain.
    if (base < 27 + length || base > size) return std::nullopt;
    chain = base - 2;
  } else if (level == 2) {
    chain = 24;
  } else if (level == 3) {
    chain = 28;
    fieldSize = 4;
  } else {
    return std::nullopt;
  }
  // Extended headers: the type byte, the payload, then the size of the next one.
  while (chain + fieldSize <= size) {
    size_t next = fieldSize == 2 ? u16(raw + chain) : u32(raw + chain);
    if (next == 0) break;
    // A size covers the type byte, the payload and the size field after it. With 2-byte fields a
    // 5-byte payload has size 8, so the link at 24 leads to the one at 32. Anything below
    // fieldSize + 1 would make the payload length underflow.
    if (next < fieldSize + 1 || next > size - chain - fieldSize) return std::nullopt;
    const uint8_t* ext = raw + chain + fieldSize;
    std::string payload(reinterpret_cast<const char*>(ext + 1), next - fieldSize - 1);
    if (ext[0] == 0x01) name = payload;
    if (ext[0] == 0x02) {
      for (char& c : payload)
        if (static_cast<unsigned char>(c) == 0xFF || c == '\\') c = '/';
      directory = payload;
    }
    chain += next;
  }
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory + name;
}

}  // namespace mobi::platform
