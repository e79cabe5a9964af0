#pragma once
// The 16-bit data check of .LZH archives: the reflected polynomial 0xA001 starting from 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mobi::platform {

uint16_t lzhCrc16(uint16_t crc, const void* data, size_t size);
inline uint16_t lzhCrc16(std::string_view bytes) { return lzhCrc16(0, bytes.data(), bytes.size()); }

}  // namespace mobi::platform
