#pragma once
// Small files in the old formats that tests build for themselves: a compressed file of the LZ
// copy and single .LZH members with any name, also names no honest writer stores.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lh5_encoder.h"
#include "platform/lzh_crc16.h"
#include "platform/lzh_header.h"

namespace mobi::test {

// The simplest valid compressed file: the header, then a flag byte 0xFF before every eight
// literal bytes.
inline std::string szddAllLiteral(std::string_view data, char mode = 'A') {
  std::string out = "SZDD\x88\xF0\x27\x33";
  out += mode;
  out += 'T';  // the missing last character of the name
  for (int i = 0; i < 4; ++i) out += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
  for (size_t i = 0; i < data.size(); i += 8) {
    out += '\xFF';
    out += data.substr(i, 8);
  }
  return out;
}

// One member with a level 0 header and any name.
inline std::string lzhMember(std::string_view name, std::string_view data, bool compress = true) {
  platform::LzhMember m;
  m.name = std::string(name);
  m.level = 0;
  m.originalSize = static_cast<uint32_t>(data.size());
  m.crc = platform::lzhCrc16(data);
  m.dosTime = platform::lzhDosTime(0);
  std::string body = compress ? platform::encodeLh5(data) : std::string(data);
  m.method = compress ? "-lh5-" : "-lh0-";
  m.compressedSize = static_cast<uint32_t>(body.size());
  return platform::lzhHeader(m) + body;
}

}  // namespace mobi::test
