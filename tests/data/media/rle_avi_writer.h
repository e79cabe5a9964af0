#pragma once
// Writes small AVI videos in the 8-bit run-length format of the old video system (RLE8), which
// the ffmpeg program can read but not write: one flat colour a frame, each row one run.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mobi::test {

struct RgbColour {
  uint8_t red = 0, green = 0, blue = 0;
};

// One frame for each colour, width at most 255, framesPerSecond frames a second.
inline std::string writeRle8Avi(int width, int height, int framesPerSecond,
                                const std::vector<RgbColour>& frames) {
  auto le32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto le16 = [](uint32_t v) { return std::string{char(v), char(v >> 8)}; };
  auto chunk = [&](const std::string& fourcc, const std::string& data) {
    std::string c = fourcc + le32(uint32_t(data.size())) + data;
    if (data.size() % 2) c += '\0';
    return c;
  };
  auto list = [&](const std::string& kind, const std::string& data) {
    return chunk("LIST", kind + data);
  };
  const auto n = uint32_t(frames.size());
  // The palette holds the frame colours in order, as blue, green, red and a zero byte.
  std::string palette;
  for (size_t i = 0; i < 256; ++i) {
    RgbColour c = i < frames.size() ? frames[i] : RgbColour{};
    palette += std::string{char(c.blue), char(c.green), char(c.red), '\0'};
  }
  std::string avih = le32(1000000 / uint32_t(framesPerSecond)) + le32(0) + le32(0) + le32(0x10) +
                     le32(n) + le32(0) + le32(1) + le32(0) + le32(uint32_t(width)) +
                     le32(uint32_t(height)) + std::string(16, '\0');
  std::string strh = "vidsmrle" + le32(0) + le16(0) + le16(0) + le32(0) + le32(1) +
                     le32(uint32_t(framesPerSecond)) + le32(0) + le32(n) + le32(0) +
                     le32(0xFFFFFFFF) + le32(0) + le16(0) + le16(0) + le16(uint32_t(width)) +
                     le16(uint32_t(height));
  std::string bitmapInfo = le32(40) + le32(uint32_t(width)) + le32(uint32_t(height)) + le16(1) +
                           le16(8) + le32(1) + le32(0) + le32(0) + le32(0) + le32(256) + le32(0) +
                           palette;
  std::string header = list(
      "hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", bitmapInfo)));
  std::string movi, index;
  uint32_t offset = 4;
  for (uint32_t f = 0; f < n; ++f) {
    std::string rows;
    for (int y = 0; y < height; ++y) rows += std::string{char(width), char(f), '\0', '\0'};
    rows[rows.size() - 1] = '\1';  // the last end of line is the end of the picture
    std::string c = chunk("00dc", rows);
    index += "00dc" + le32(0x10) + le32(offset) + le32(uint32_t(rows.size()));
    movi += c;
    offset += uint32_t(c.size());
  }
  std::string body = "AVI " + header + list("movi", movi) + chunk("idx1", index);
  return "RIFF" + le32(uint32_t(body.size())) + body;
}

}  // namespace mobi::test
