#pragma once
// The pictures of the play, pause and stop buttons: six bitmaps of the program's own, "_RUN",
// "_RUNSEL", "_PAUS", "_PAUSSEL", "_STOP" and "_STOPSEL", each 24 x 22, made once when the program
// starts and kept until it ends. They sit in a table of 51 picture pairs at positions 9 (run),
// 33 (pause) and 34 (stop); the other pairs stay empty. The media control set takes its button
// faces from there.

#include <array>
#include <string_view>

#include "platform/pixel_image.h"

namespace mobi::player {

struct PicturePair {
  int normal = 0;    // picture handle, 0 for none
  int selected = 0;  // the face while the button is held down
};

inline constexpr int kPicturePairs = 51;
inline constexpr int kRunPair = 9;
inline constexpr int kPausePair = 33;
inline constexpr int kStopPair = 34;
inline constexpr int kButtonPictureWidth = 24;
inline constexpr int kButtonPictureHeight = 22;

// The picture of one of the six resources by name; a null image for any other name.
platform::PixelImage buttonResource(std::string_view name);

// The six pictures' handles; registers the pictures in the run's picture table when it does not
// hold them yet.
const std::array<PicturePair, kPicturePairs>& buttonPictures();

}  // namespace mobi::player
