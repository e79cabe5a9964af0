#pragma once
// Writes small FLC animations for tests: a 128-byte header, then one frame chunk per picture
// holding its palette (COLOR_256) and its pixels uncompressed (FLI_COPY).

#include <cstdint>
#include <string>
#include <vector>

namespace mobi::test {

struct FlicPicture {
  std::vector<uint8_t> pixels;   // width * height palette indexes
  std::vector<uint8_t> palette;  // 256 * 3 bytes, red green blue
};

inline std::string writeFlc(int width, int height, uint32_t msPerFrame,
                            const std::vector<FlicPicture>& pictures) {
  std::string out(128, '\0');
  auto put16 = [](std::string& s, size_t at, uint32_t v) {
    s[at] = char(v & 0xFF);
    s[at + 1] = char((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::string& s, size_t at, uint32_t v) {
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
  };
  auto append16 = [&](std::string& s, uint32_t v) {
    s.append(2, '\0');
    put16(s, s.size() - 2, v);
  };
  auto append32 = [&](std::string& s, uint32_t v) {
    s.append(4, '\0');
    put32(s, s.size() - 4, v);
  };
  put16(out, 4, 0xAF12);
  put16(out, 6, uint32_t(pictures.size()));
  put16(out, 8, uint32_t(width));
  put16(out, 10, uint32_t(height));
  put16(out, 12, 8);
  put16(out, 14, 3);
  put32(out, 16, msPerFrame);
  put16(out, 38, 1);
  put16(out, 40, 1);
  put32(out, 80, 128);
  for (const FlicPicture& p : pictures) {
    if (&p == &pictures[1 % pictures.size()] && pictures.size() > 1)
      put32(out, 84, uint32_t(out.size()));
    std::string color;
    append32(color, 0);
    append16(color, 4);
    append16(color, 1);
    color.push_back(0);  // skip
    color.push_back(0);  // count 0 means 256
    color.append(p.palette.begin(), p.palette.end());
    if (color.size() & 1) color.push_back(0);
    put32(color, 0, uint32_t(color.size()));
    std::string copy;
    append32(copy, 0);
    append16(copy, 16);
    copy.append(p.pixels.begin(), p.pixels.end());
    if (copy.size() & 1) copy.push_back(0);
    put32(copy, 0, uint32_t(copy.size()));
    std::string frame;
    append32(frame, uint32_t(16 + color.size() + copy.size()));
    append16(frame, 0xF1FA);
    append16(frame, 2);
    frame.append(8, '\0');
    out += frame + color + copy;
  }
  put32(out, 0, uint32_t(out.size()));
  return out;
}

// A picture of one colour: palette entry 1 is (r, g, b), every pixel uses it.
inline FlicPicture flatFlicPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  FlicPicture p;
  p.pixels.assign(size_t(width) * size_t(height), 1);
  p.palette.assign(256 * 3, 0);
  p.palette[3] = r;
  p.palette[4] = g;
  p.palette[5] = b;
  return p;
}

}  // namespace mobi::test
