#pragma once
// Pictures by their 16-bit handles, as the picture table of a run hands them out. Whoever loads
// a picture registers it here under its handle and releases it when the picture is freed;
// picture buttons find their faces through the lookup.

#include <functional>

#include "platform/pixel_image.h"

namespace mobi::platform {

// Where pictures are kept elsewhere (the picture table of a run), a lookup from a handle to its
// picture; pictures registered below are found first. An empty function removes the lookup.
using PictureLookup = std::function<const PixelImage*(int handle)>;
void setPictureLookup(PictureLookup lookup);

// Registers (or replaces) the picture behind a handle; handle 0 is never registered.
void registerPictureHandle(int handle, const PixelImage& image);
void releasePictureHandle(int handle);
// The picture behind a handle; nullptr for 0 and for handles without a picture.
const PixelImage* pictureForHandle(int handle);

}  // namespace mobi::platform
