#include "platform/picture_handles.h"

#include <unordered_map>

namespace mobi::platform {

namespace {
std::unordered_map<int, PixelImage>& pictures() {
  static std::unordered_map<int, PixelImage> table;
  return table;
}
}  // namespace

void registerPictureHandle(int handle, const PixelImage& image) {
  if (handle == 0) return;
  pictures()[handle] = image;
}

void releasePictureHandle(int handle) { pictures().erase(handle); }

const PixelImage* pictureForHandle(int handle) {
  if (handle == 0) return nullptr;
  auto it = pictures().find(handle);
  return it == pictures().end() || it->second.isNull() ? nullptr : &it->second;
}

}  // namespace mobi::platform
