#pragma once
// LAUFTEXT(: one line of text that enters a box at its right edge and moves to the left one
// pixel per timed step, pass after pass, until the passes are done or the user makes a jump.

#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace mobi::player::effects {

class EffectTarget;

struct RunningTextRequest {
  int passes = 0;                      // 0 runs until a jump
  double pause = 0;                    // seconds after every one-pixel step
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the box in content coordinates
  std::string text;                    // decoded, Windows-1252
};

struct RunningTextResult {
  int64_t completedPasses = 0;
  bool interrupted = false;  // a wait made a jump or quitting was confirmed
  int64_t pixelSteps = 0;    // timed steps, one pixel each
};

// The blanks that follow the text before it starts again.
inline constexpr int kTrailingBlanks = 3;

// Runs the animation on the target (the drawing state of the command from the copy mode and
// transparent background to the restored clip and origin) and returns how it ended.
RunningTextResult runRunningText(EffectTarget& target, const RunningTextRequest& request);

// What the command leaves behind in every case, also when it draws nothing: copy mode and the
// opaque text background.
void endRunningText(platform::Canvas& canvas);

}  // namespace mobi::player::effects
