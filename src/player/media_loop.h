#pragma once
// The loop that runs while a video or an animation plays: it takes the user's play, pause, stop,
// slider, Escape and close actions, follows the device's position and ends when the user or the
// media says so. The device's alias is SOFTVIDEO.

#include <cstdint>

namespace mobi::player {

class Interpreter;

struct MediaLoopOptions {
  double length = 0;         // the answer to "status SOFTVIDEO length"
  int sliderWindow = 0;      // where the slider is kept up to date; 0: it is not
  bool endsAtEnd = true;     // ends when the last frame has been played (and not paused)
  bool mouseEnds = false;    // ends while a mouse button is held down
  int64_t driverWindow = 0;  // the service's own window to raise; 0: none
};

// Runs the loop; the device is playing when it starts.
void runMediaLoop(Interpreter& in, const MediaLoopOptions& options);

}  // namespace mobi::player
