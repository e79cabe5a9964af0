#pragma once
// The media command strings as the player sends them, parsed into one record. Keywords and
// aliases are matched without regard to letter case; a file name is kept as written and may hold
// blanks, since it runs up to the keywords that follow it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mobi::platform {

struct MediaRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const MediaRect&) const = default;
};

enum class MediaVerb { Open, Play, Pause, Stop, Seek, Status, Where, Put, Window, Close };
enum class MediaStatusItem { Length, Position, Mode, WindowHandle };
enum class MediaDeviceType { Auto, AviVideo, Animation };

struct MediaCommand {
  MediaVerb verb = MediaVerb::Open;
  std::string alias;  // upper-cased; empty with `all`
  bool all = false;   // "close all"
  // open
  std::string path;
  MediaDeviceType type = MediaDeviceType::Auto;
  // play [from n]
  std::optional<int64_t> from;
  // seek to n
  int64_t to = 0;
  MediaStatusItem item = MediaStatusItem::Length;
  // put destination at x y w h
  MediaRect rect;
  // window handle n
  int64_t handle = 0;
  bool wait = false;
  bool notify = false;
};

// Parses one command. Returns 0 and fills `out`, or a code of media_errors.h.
uint32_t parseMediaCommand(std::string_view text, MediaCommand& out);

}  // namespace mobi::platform
