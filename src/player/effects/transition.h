#pragma once
// AUSBLENDEN(: the nine transition effects that cover the window between two sheets, drawn step
// by step with a timed wait after every step.

#include <cstdint>

#include "platform/pixel_image.h"

namespace mobi::player::effects {

class EffectTarget;

struct TransitionRequest {
  int effect = 0;
  double pause = 0;  // seconds after every step
  platform::Colour colour1 = 0;
  platform::Colour colour2 = 0;
  int32_t step = 0;  // pixels; raised to at least 3
};

// The effect numbers in the order of the editor's list.
enum TransitionEffect : int {
  kFillBlack = 0,
  kFillWhite = 1,
  kGradient = 2,
  kFillColour = 3,
  kBandOpens = 4,
  kBandCloses = 5,
  kCircleGrows = 6,
  kCircleShrinks = 7,
  kFan = 8,
};

// The smallest step: the pen is at least this wide.
inline constexpr int32_t kMinimumStep = 3;

// How many timed steps the effect takes in a client area of width by height pixels (0 for the
// effects drawn at once).
int64_t transitionStepCount(int effect, int width, int height, int32_t step);

// Runs the effect on the target and returns the number of timed steps it drew. A jump made by
// the user during a wait does not end the effect: the interpreter follows it afterwards.
int64_t runTransition(EffectTarget& target, const TransitionRequest& request);

// Draws the shape of timed step k (0-based) of effects 4 to 8 on the target's canvas, with the
// pen the preparation set; for the benchmark and for pictures of half-way states.
void drawTransitionStep(EffectTarget& target, const TransitionRequest& request, int64_t k);

}  // namespace mobi::player::effects
