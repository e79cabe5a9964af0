/*
 * Recognises a media file by its leading bytes and reads the header of a FLI or FLC animation.
 * Both functions check the length of the head before they read from it, because the little-endian
 * helpers do no bounds check of their own.
 */
#include "platform/media/media_file_kind.h"

#include <algorithm>

namespace mobi::platform {

namespace {
uint32_t le16(std::string_view b, size_t at) {
  // The cast to uint8_t keeps bytes from 0x80 up from being sign-extended; the bytes 12 AF give
  // 0xAF12.
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8;
}
uint32_t le32(std::string_view b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }

bool isFlicMagic(uint32_t magic) {
  return magic == 0xAF11 || magic == 0xAF12 || magic == 0xAF30 || magic == 0xAF31 ||
         magic == 0xAF44;
}
}  // namespace

MediaFileKind mediaFileKind(std::string_view head) {
  if (head.size() >= 12 && head.substr(0, 4) == "RIFF") {
    std::string_view form = head.substr(8, 4);
    if (form == "WAVE") return MediaFileKind::Wave;
    if (form == "AVI " || form == "AVIX") return MediaFileKind::Avi;
    if (form == "RMID") return MediaFileKind::Midi;
    return MediaFileKind::Unknown;
  }
  if (head.size() >= 4 && head.substr(0, 4) == "MThd") return MediaFileKind::Midi;
  if (head.size() >= 16 && isFlicMagic(le16(head, 4))) return MediaFileKind::Flic;
  return MediaFileKind::Unknown;
}

bool readFlicHeader(std::string_view head, FlicHeader& out) {
  if (head.size() < 128) return false;
  uint32_t magic = le16(head, 4);
  if (!isFlicMagic(magic)) return false;
  out.frames = int(le16(head, 6));
  out.width = int(le16(head, 8));
  out.height = int(le16(head, 10));
  // FLI counts in 1/70 s, FLC in milliseconds; 0 would mean "as fast as possible", which we
  // take as the speed the old players fell back to.
  int64_t us =
      magic == 0xAF11 ? int64_t(le16(head, 16)) * 1000000 / 70 : int64_t(le32(head, 16)) * 1000;
  if (us <= 0) us = 1000000 / 15;
  // An FLI delay of 5 gives 5 * 1000000 / 70 = 71428 microseconds; the clamp keeps a frame between
  // 1 ms and 10 s.
  out.microsPerFrame = std::clamp<int64_t>(us, 1000, 10'000'000);
  return true;
}

}  // namespace mobi::platform
