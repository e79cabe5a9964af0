#pragma once
// What the print commands keep from one job to the next: the page counter the progress dialog
// shows, the copies count of the last print dialog, and the font description a print form writes
// (its angle and pitch beside the fields SCHRIFT( fills).

#include <cstdint>

#include "platform/font.h"

namespace mobi::player {

inline constexpr int kDefaultPitch = 0;
inline constexpr int kFixedPitch = 1;

struct PrintFontDescription {
  platform::FontDescription font;
  int angle = 0;  // escapement in tenths of a degree, counter-clockwise
  int pitch = kDefaultPitch;
};

struct PrintSession {
  // Counts every page end of every print form since the program started; never reset.
  int32_t pageCounter = 0;
  // As the last print dialog left it; the hard copy passes it into its dialog.
  int32_t copies = 1;
  PrintFontDescription fontDescription;
};

}  // namespace mobi::player
