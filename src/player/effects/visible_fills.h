#pragma once
// The two fills of the visible part of a window that the quick transitions reuse: clearing it
// in one colour (as CLR( does) and the vertical colour gradient (as FARBVERLAUF( does).

#include <cstdint>

#include "platform/canvas.h"

namespace mobi::player::effects {

class EffectTarget;

// The visible part of the content, in content coordinates: x from offsetX, y from -offsetY,
// client width by client height.
platform::Rect visibleArea(const EffectTarget& target);

// Copy mode, foreground and background colour set to the colour, the visible area filled, and
// the foreground colour back to black; the background keeps the colour.
void clearVisible(platform::Canvas& canvas, const platform::Rect& visible, platform::Colour colour);

// Horizontal lines thickness pixels apart from the top of the visible area to its bottom, whose
// colour runs from the first colour to the second. Leaves the foreground colour at the second
// colour and the pen solid and one pixel wide.
void drawGradient(platform::Canvas& canvas, const platform::Rect& visible, platform::Colour first,
                  platform::Colour second, int32_t thickness);

}  // namespace mobi::player::effects
