#pragma once
// What the print commands keep from one job to the next: the page counter the progress dialog
// shows, the copies count of the last print dialog, and the one font description that SCHRIFT(
// fills and a print form writes (its angle and pitch beside the fields SCHRIFT( fills).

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

// The font a description asks for, its pitch included: a fixed pitch without a face is the
// typewriter face, on the printer and on the screen alike, so that a SCHRIFT( after a print form
// finds the pitch the form left behind.
platform::Font createDescribedFont(const PrintFontDescription& description);

struct PrintSession {
  // Counts every page end of every print form since the program started; never reset.
  int32_t pageCounter = 0;
  // As the last print dialog left it; the hard copy passes it into its dialog.
  int32_t copies = 1;
  // SCHRIFT( writes its six fields here and makes its font from it; a print form's font tags
  // read and write the same description.
  PrintFontDescription fontDescription;
};

}  // namespace mobi::player
