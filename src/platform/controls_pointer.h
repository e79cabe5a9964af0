#pragma once
// The mouse pointer as MOUSEMOVE( moves it, in the coordinates of a window's client area. Where
// the window system lets a program place the pointer it really moves; on the offscreen platform,
// and while no window is there, the position is kept here, so a movement starts where the last
// one ended. It starts at 0, 0.

#include "platform/pixel_image.h"

namespace mobi::platform {

Point pointerPosition(int window);
void setPointerPosition(int window, Point position);

}  // namespace mobi::platform
