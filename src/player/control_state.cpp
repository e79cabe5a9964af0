/*
 * Builds the control font on first request and returns that same object until release() drops it.
 */
#include "player/control_state.h"

namespace mobi::player {

const platform::Font& ControlState::standardFont() {
  if (!m_standardFont) {
    platform::FontDescription d;
    d.face = "ARIAL";
    d.height = -12;
    d.italic = true;
    m_standardFont = platform::Font::create(d);
  }
  return *m_standardFont;
}

}  // namespace mobi::player
