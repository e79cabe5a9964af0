/*
 * Makes the font from a copy of the description, so the face put in for a fixed pitch stays out of
 * the caller's.
 */
#include "player/print_form_session.h"

#include "common/cp1252.h"

namespace mobi::player {

platform::Font createDescribedFont(const PrintFontDescription& description) {
  platform::FontDescription want = description.font;
  if (trimBlanks(want.face).empty() && description.pitch == kFixedPitch) want.face = "Courier New";
  return platform::Font::create(want);
}

}  // namespace mobi::player
