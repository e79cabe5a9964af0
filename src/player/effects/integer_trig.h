#pragma once
// Sine and cosine of whole degrees in fixed point, for the boundary points of pie slices: the
// slices of the fan effect start and end on whole degrees, so a table is all they need.

#include <cstdint>

#include "platform/pixel_image.h"

namespace mobi::player::effects {

// The fixed-point one: sin 90 = kTrigOne.
inline constexpr int kTrigOne = 16384;

// Angles in whole degrees, any value (they are reduced modulo 360).
int intSin(int degrees);
int intCos(int degrees);

// The point at the angle on the ellipse with centre (cx, cy) and radii rx, ry, measured from the
// positive x axis counter-clockwise with y pointing up: (cx + rx cos a, cy - ry sin a), each
// product truncated toward zero.
platform::Point ellipsePoint(int cx, int cy, int rx, int ry, int degrees);

}  // namespace mobi::player::effects
