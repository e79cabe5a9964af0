#include "player/effects/visible_fills.h"

#include <algorithm>
#include <cmath>

#include "player/effects/effect_target.h"

namespace mobi::player::effects {

using platform::Canvas;
using platform::Colour;
using platform::Rect;

Rect visibleArea(const EffectTarget& target) {
  const int w = std::max(target.clientWidth(), 0), h = std::max(target.clientHeight(), 0);
  const int ox = target.offsetX(), oy = target.offsetY();
  return {ox, -oy, w + ox, h - oy};
}

void clearVisible(Canvas& canvas, const Rect& visible, Colour colour) {
  canvas.setDrawMode(platform::DrawMode::Copy);
  canvas.setForeground(colour);
  canvas.setBackground(colour);
  canvas.fillRect(visible, colour);
  canvas.setForeground(0x000000);
}

void drawGradient(Canvas& canvas, const Rect& visible, Colour first, Colour second,
                  int32_t thickness) {
  const int64_t step = std::max<int32_t>(thickness, 1);
  canvas.setPenStyle(static_cast<int>(platform::PenStyle::InsideFrame));
  canvas.setPenWidth(static_cast<int>(std::min<int64_t>(step, 1 << 16)));
  const int r1 = platform::redOf(first), g1 = platform::greenOf(first),
            b1 = platform::blueOf(first);
  const int r2 = platform::redOf(second), g2 = platform::greenOf(second),
            b2 = platform::blueOf(second);
  const int64_t top = visible.top, bottom = visible.bottom;
  // The fraction runs over the bottom coordinate, not over the height, so a scrolled window
  // shows only part of the run; a bottom of 0 holds a window with nothing visible, where the
  // fraction is taken as 0 instead of dividing by zero.
  auto component = [](int c1, int c2, double f) {
    return (c1 + static_cast<int>(std::trunc((c2 - c1) * f))) & 0xFF;
  };
  int64_t y = top;
  for (; y <= bottom; y += step) {
    const double f = bottom != 0 ? static_cast<double>(y - top) / static_cast<double>(bottom) : 0;
    canvas.setForeground(
        platform::rgb(component(r1, r2, f), component(g1, g2, f), component(b1, b2, f)));
    canvas.line(visible.left, static_cast<int>(y), visible.right, static_cast<int>(y));
  }
  canvas.setForeground(second & 0xFFFFFF);
  canvas.line(visible.left, static_cast<int>(std::min<int64_t>(y, INT32_MAX)), visible.right,
              static_cast<int>(std::min<int64_t>(y, INT32_MAX)));
  canvas.setPenStyle(0);
  canvas.setPenWidth(1);
}

}  // namespace mobi::player::effects
