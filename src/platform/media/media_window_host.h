#pragma once
// What the media service needs of the window layer: to know whether a window handle is alive and
// to draw a video frame into it. The window layer implements it; the service's own windows (for
// animations shown without a window of the presentation) do not go through it.

#include <cstdint>

#include "platform/media/media_command.h"

namespace mobi::platform {

// One decoded picture: 32-bit pixels 0xffRRGGBB, row after row, `stride` bytes per row. The
// pixels belong to the service and stay valid only during the call that hands them over.
struct MediaFrame {
  int width = 0;
  int height = 0;
  int stride = 0;
  const uint8_t* pixels = nullptr;
};

class MediaWindowHost {
 public:
  virtual ~MediaWindowHost() = default;
  virtual bool hasWindow(int64_t handle) const = 0;
  // Draws the frame scaled into `rect` (client coordinates of the window) and schedules the
  // window's repaint. Returns false when the window is gone.
  virtual bool drawFrame(int64_t handle, const MediaRect& rect, const MediaFrame& frame) = 0;
};

}  // namespace mobi::platform
