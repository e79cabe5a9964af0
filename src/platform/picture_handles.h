#pragma once
// Pictures by their 16-bit handles, as the picture table of a run hands them out. Whoever loads
// a picture registers it here under its handle and releases it when the picture is freed;
// picture buttons find their faces through the lookup.

#include "platform/pixel_image.h"

namespace mobi::platform {

// Registers (or replaces) the picture behind a handle; handle 0 is never registered.
void registerPictureHandle(int handle, const PixelImage& image);
void releasePictureHandle(int handle);
// The picture behind a handle; nullptr for 0 and for handles without a picture.
const PixelImage* pictureForHandle(int handle);

}  // namespace mobi::platform
