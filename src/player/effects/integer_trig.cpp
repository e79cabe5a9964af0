/*
 * Gives sine and cosine from a single quarter-wave table, using symmetry for the other three
 * quarters, and places points on an ellipse with them.
 */
#include "player/effects/integer_trig.h"

#include <array>

namespace mobi::player::effects {

namespace {

// sin d for d = 0 to 90 degrees, times kTrigOne, rounded.
constexpr std::array<int16_t, 91> kQuarterSine = {
    0,     286,   572,   857,   1143,  1428,  1713,  1997,  2280,  2563,  2845,  3126,  3406,
    3686,  3964,  4240,  4516,  4790,  5063,  5334,  5604,  5872,  6138,  6402,  6664,  6924,
    7182,  7438,  7692,  7943,  8192,  8438,  8682,  8923,  9162,  9397,  9630,  9860,  10087,
    10311, 10531, 10749, 10963, 11174, 11381, 11585, 11786, 11982, 12176, 12365, 12551, 12733,
    12911, 13085, 13255, 13421, 13583, 13741, 13894, 14044, 14189, 14330, 14466, 14598, 14726,
    14849, 14968, 15082, 15191, 15296, 15396, 15491, 15582, 15668, 15749, 15826, 15897, 15964,
    16026, 16083, 16135, 16182, 16225, 16262, 16294, 16322, 16344, 16362, 16374, 16382, 16384,
};

// The remainder keeps the sign of the angle, so -30 stays -30 and needs the 360 added to become
// 330.
int reduce(int degrees) {
  int d = degrees % 360;
  return d < 0 ? d + 360 : d;
}

}  // namespace

// Folds the angle into 0 to 90 and negates the lower half: 210 reads entry 30 and gives -8192.
int intSin(int degrees) {
  int d = reduce(degrees);
  if (d <= 90) return kQuarterSine[static_cast<size_t>(d)];
  if (d <= 180) return kQuarterSine[static_cast<size_t>(180 - d)];
  if (d <= 270) return -kQuarterSine[static_cast<size_t>(d - 180)];
  return -kQuarterSine[static_cast<size_t>(360 - d)];
}

// Reducing before adding 90 keeps huge angles from overflowing.
int intCos(int degrees) { return intSin(reduce(degrees) + 90); }

// With centre (200, 200), both radii 100 and 45 degrees, each offset is 1158500 / 16384, cut to
// 70, which gives (270, 130). The products are 64 bits wide so that large radii fit.
platform::Point ellipsePoint(int cx, int cy, int rx, int ry, int degrees) {
  // Division truncates toward zero, as every conversion to a pixel does.
  int64_t dx = int64_t{rx} * intCos(degrees) / kTrigOne;
  int64_t dy = int64_t{ry} * intSin(degrees) / kTrigOne;
  return {static_cast<int>(cx + dx), static_cast<int>(cy - dy)};
}

}  // namespace mobi::player::effects
