#include "player/picture_table.h"

namespace mobi::player {

int PictureTable::add(platform::PixelImage picture) {
  if (picture.isNull() || m_pictures.size() >= 65535) return 0;
  // Handles are handed out in turn, skipping those still in use, so that a freed handle is not
  // given again at once.
  while (m_pictures.count(m_next)) m_next = m_next % 65535 + 1;
  int handle = m_next;
  m_next = m_next % 65535 + 1;
  m_pictures.emplace(handle, std::move(picture));
  return handle;
}

const platform::PixelImage* PictureTable::picture(int handle) const {
  auto it = m_pictures.find(handle);
  return it == m_pictures.end() ? nullptr : &it->second;
}

void PictureTable::free(int handle) { m_pictures.erase(handle); }

void PictureTable::clear() {
  m_pictures.clear();
  m_next = 1;
}

}  // namespace mobi::player
