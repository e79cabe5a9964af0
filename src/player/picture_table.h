#pragma once
// The pictures of a run by handle. The 301 slots of the run tables hold 16-bit picture handles
// (0 for an empty slot); the pictures themselves live here until the slot is loaded again,
// CLOSEWINDOW( frees them or the run ends.

#include <cstdint>
#include <unordered_map>

#include "platform/pixel_image.h"

namespace mobi::player {

class PictureTable {
 public:
  // Keeps a picture and returns its new handle (1 to 65535); 0 for a null picture or when every
  // handle is in use.
  int add(platform::PixelImage picture);
  // The picture of a handle, or null for 0 and for handles that are not in use.
  const platform::PixelImage* picture(int handle) const;
  void free(int handle);
  void clear();
  size_t size() const { return m_pictures.size(); }

 private:
  std::unordered_map<int, platform::PixelImage> m_pictures;
  int m_next = 1;
};

}  // namespace mobi::player
