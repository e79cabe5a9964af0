#pragma once
// The picture of a whole window that a hard copy prints: W x H pixels, the window's client
// size, taken from the screen at the window's outer top left corner, so that the frame and the
// title bar are included and the same amount of the client area is missing at the right and
// bottom. Where the window system does not give the screen's pixels (the offscreen platform,
// some compositors), the picture is the client area itself.
//
// This header is free of Qt; the player includes it.

#include "platform/pixel_image.h"

namespace mobi::platform {

struct WindowPicture {
  PixelImage picture;
  int clientWidth = 0;
  int clientHeight = 0;
  int dpiX = 96;  // pixels per inch of the screen the window is on
  int dpiY = 96;
  bool fromScreen = false;  // false: the client area was taken instead
};

// False when the window does not exist or has no client area.
bool captureWindowPicture(int number, WindowPicture& out);

}  // namespace mobi::platform
