#pragma once
// Small picture and metafile writers for the tests: every fixture is made in the test that
// needs it, so each case shows exactly the bytes it feeds in.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mobi::test {

inline void put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
inline void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

struct BmpLayout {
  int width = 0;
  int height = 0;  // negative: top-down rows
  int bitCount = 8;
  uint32_t compression = 0;
  bool core = false;
  uint32_t colourUsed = 0;
  std::vector<uint32_t> table = {};  // 0x00RRGGBB entries
  std::vector<uint32_t> masks = {};  // for BITFIELDS
  std::string pixels = {};           // exactly as stored in the file
  // When set, replaces the computed pixel offset.
  int64_t offBitsOverride = -1;
};

inline std::string makeBmp(const BmpLayout& s) {
  std::string info;
  if (s.core) {
    put32(info, 12);
    put16(info, uint32_t(s.width));
    put16(info, uint32_t(s.height));
    put16(info, 1);
    put16(info, uint32_t(s.bitCount));
  } else {
    put32(info, 40);
    put32(info, uint32_t(s.width));
    put32(info, uint32_t(s.height));
    put16(info, 1);
    put16(info, uint32_t(s.bitCount));
    put32(info, s.compression);
    put32(info, uint32_t(s.pixels.size()));
    put32(info, 2835);
    put32(info, 2835);
    put32(info, s.colourUsed);
    put32(info, 0);
    for (uint32_t m : s.masks) put32(info, m);
  }
  for (uint32_t c : s.table) {
    info += char(c & 0xFF);
    info += char((c >> 8) & 0xFF);
    info += char((c >> 16) & 0xFF);
    if (!s.core) info += char(0);
  }
  std::string file = "BM";
  const uint32_t offBits =
      s.offBitsOverride >= 0 ? uint32_t(s.offBitsOverride) : uint32_t(14 + info.size());
  put32(file, uint32_t(14 + info.size() + s.pixels.size()));
  put32(file, 0);
  put32(file, offBits);
  return file + info + s.pixels;
}

// Rows of packed pixel values, bottom row first (or top row first), each padded to 4 bytes.
// value(x, y) gives the pixel at picture row y counted from the top.
inline std::string packRows(int width, int height, int bitCount, bool topDown,
                            const std::function<uint32_t(int, int)>& value) {
  std::string out;
  const int stride = ((width * bitCount + 31) / 32) * 4;
  for (int r = 0; r < height; ++r) {
    const int y = topDown ? r : height - 1 - r;
    std::string row(size_t(stride), '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t v = value(x, y);
      switch (bitCount) {
        case 1: row[size_t(x / 8)] |= char((v & 1) << (7 - x % 8)); break;
        case 4: row[size_t(x / 2)] |= char((v & 0xF) << (x % 2 ? 0 : 4)); break;
        case 8: row[size_t(x)] = char(v); break;
        case 16:
          row[size_t(2 * x)] = char(v & 0xFF);
          row[size_t(2 * x + 1)] = char((v >> 8) & 0xFF);
          break;
        case 24:
          for (int i = 0; i < 3; ++i) row[size_t(3 * x + i)] = char((v >> (8 * i)) & 0xFF);
          break;
        case 32:
          for (int i = 0; i < 4; ++i) row[size_t(4 * x + i)] = char((v >> (8 * i)) & 0xFF);
          break;
      }
    }
    out += row;
  }
  return out;
}

// A metafile built record by record; parameters are 16-bit words in file order.
class WmfBuilder {
 public:
  explicit WmfBuilder(int objects = 8) : m_objects(objects) {}
  WmfBuilder& record(uint16_t function, const std::vector<int>& words) {
    std::string r;
    put32(r, uint32_t(3 + words.size()));
    put16(r, function);
    for (int w : words) put16(r, uint32_t(w) & 0xFFFF);
    m_records += r;
    return *this;
  }
  // Parameters given as raw bytes after the word list (padded to a whole word).
  WmfBuilder& recordBytes(uint16_t function, const std::vector<int>& words, std::string bytes,
                          const std::vector<int>& after = {}) {
    if (bytes.size() % 2) bytes += '\0';
    std::string r;
    put32(r, uint32_t(3 + words.size() + bytes.size() / 2 + after.size()));
    put16(r, function);
    for (int w : words) put16(r, uint32_t(w) & 0xFFFF);
    r += bytes;
    for (int w : after) put16(r, uint32_t(w) & 0xFFFF);
    m_records += r;
    return *this;
  }
  std::string build(bool placeable, int left = 0, int top = 0, int right = 0, int bottom = 0,
                    int inch = 96) const {
    std::string body = m_records;
    put32(body, 3);  // end of file record
    put16(body, 0);
    std::string header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, uint32_t((18 + body.size()) / 2));
    put16(header, uint32_t(m_objects));
    put32(header, 64);
    put16(header, 0);
    std::string out;
    if (placeable) {
      put32(out, 0x9AC6CDD7);
      put16(out, 0);
      put16(out, uint32_t(left) & 0xFFFF);
      put16(out, uint32_t(top) & 0xFFFF);
      put16(out, uint32_t(right) & 0xFFFF);
      put16(out, uint32_t(bottom) & 0xFFFF);
      put16(out, uint32_t(inch));
      put32(out, 0);
      uint16_t sum = 0;
      for (size_t i = 0; i + 1 < out.size(); i += 2)
        sum ^= uint16_t(uint8_t(out[i]) | (uint8_t(out[i + 1]) << 8));
      put16(out, sum);
    }
    return out + header + body;
  }

 private:
  int m_objects;
  std::string m_records;
};

}  // namespace mobi::test
