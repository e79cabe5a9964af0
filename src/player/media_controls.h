#pragma once
// The media control set: the play, pause and stop buttons (picture buttons 9991 to 9993, 24 x 22
// each, side by side) and the position slider 9994, a horizontal scroll bar to their right, all
// one row 22 pixels high. A video or an animation gets one below its picture.

#include "platform/trace.h"

namespace mobi::player {

inline constexpr int kPlayButton = 9991;
inline constexpr int kPauseButton = 9992;
inline constexpr int kStopButton = 9993;
inline constexpr int kPositionSlider = 9994;
inline constexpr int kMediaButtonWidth = 24;
inline constexpr int kMediaControlHeight = 22;

// Creates the set in the window's client area with its top left corner at (x, y); the slider
// starts at x + 72 and is sliderWidth wide.
void createMediaControls(platform::Trace& trace, int window, int x, int y, int sliderWidth);
void destroyMediaControls(platform::Trace& trace, int window);

}  // namespace mobi::player
