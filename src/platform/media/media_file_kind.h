#pragma once
// What a media file holds, told by its first bytes rather than by its name, so that a file with
// the wrong extension still reaches the right device and garbage reaches none.

#include <cstdint>
#include <string_view>

namespace mobi::platform {

enum class MediaFileKind { Unknown, Wave, Midi, Avi, Flic };

MediaFileKind mediaFileKind(std::string_view head);  // at least the first 16 bytes when there are

// The header of a FLI or FLC animation: frame count and the duration of one frame.
struct FlicHeader {
  int frames = 0;
  int width = 0;
  int height = 0;
  int64_t microsPerFrame = 0;
};
bool readFlicHeader(std::string_view head, FlicHeader& out);  // needs 128 bytes

}  // namespace mobi::platform
