/*
 * Keeps pictures by handle in a table of the live platform context, so a context must be alive for
 * each call and the pictures go with it. Registered pictures are searched before the optional
 * lookup function.
 */
#include "platform/picture_handles.h"

#include <unordered_map>

#include "platform/context_access.h"

namespace mobi::platform {

namespace {
struct PictureHandles {
  std::unordered_map<int, PixelImage> pictures;
  PictureLookup lookup;
};
std::unordered_map<int, PixelImage>& pictures() {
  return detail::liveContext().table<PictureHandles>().pictures;
}
PictureLookup& lookup() { return detail::liveContext().table<PictureHandles>().lookup; }

}  // namespace

void setPictureLookup(PictureLookup function) { lookup() = std::move(function); }

void registerPictureHandle(int handle, const PixelImage& image) {
  if (handle == 0) return;
  pictures()[handle] = image;
}

void releasePictureHandle(int handle) { pictures().erase(handle); }

const PixelImage* pictureForHandle(int handle) {
  if (handle == 0) return nullptr;
  auto it = pictures().find(handle);
  // A null picture registered here ends the search: the lookup isn't asked. The pointer lasts
  // until the handle is released.
  if (it != pictures().end()) return it->second.isNull() ? nullptr : &it->second;
  const PixelImage* found = lookup() ? lookup()(handle) : nullptr;
  return found && !found->isNull() ? found : nullptr;
}

}  // namespace mobi::platform
