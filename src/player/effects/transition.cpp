#include "player/effects/transition.h"

#include <algorithm>
#include <cmath>

#include "player/effects/effect_target.h"
#include "player/effects/integer_trig.h"
#include "player/effects/visible_fills.h"

namespace mobi::player::effects {

using platform::Canvas;
using platform::Fill;

namespace {

// The fan always turns in slices of ten degrees, whatever the step says.
constexpr int kFanSlices = 36;
constexpr int kFanDegrees = 10;
// Each slice starts this far behind the previous one's end, so no gap stays between them.
constexpr int kFanOverlap = 2;

struct Geometry {
  int width = 0, height = 0;
  int halfWidth = 0, halfHeight = 0;
  int radius = 0;  // half of the larger side
  int32_t step = kMinimumStep;
};

Geometry geometryOf(int width, int height, int32_t step) {
  Geometry g;
  g.width = std::max(width, 0);
  g.height = std::max(height, 0);
  g.halfWidth = g.width / 2;
  g.halfHeight = g.height / 2;
  g.radius = std::max(g.width, g.height) / 2;
  g.step = std::max(step, kMinimumStep);
  return g;
}

int64_t stepsUpTo(int64_t limit, int32_t step) { return limit < 0 ? 0 : limit / step + 1; }

// The horizontal radius of the circle effects: the vertical one stretched to the window's
// proportions. A window without height has nothing to stretch.
int horizontalRadius(const Geometry& g, int64_t r) {
  if (g.height <= 0) return 0;
  double rx = std::trunc(static_cast<double>(g.width) / g.height * static_cast<double>(r));
  return static_cast<int>(std::clamp(rx, -1e9, 1e9));
}

// Outlines and filled shapes as BOX(, PBOX(, CIRCLE( and PCIRCLE( draw them: both corners
// belong to the figure.
void box(Canvas& c, int64_t x1, int64_t y1, int64_t x2, int64_t y2, Fill fill) {
  c.rectangle(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 + 1),
              static_cast<int>(y2 + 1), fill);
}

void ellipse(Canvas& c, int cx, int cy, int64_t rx, int64_t ry, Fill fill) {
  c.ellipse(static_cast<int>(cx - rx), static_cast<int>(cy - ry), static_cast<int>(cx + rx + 1),
            static_cast<int>(cy + ry + 1), fill);
}

void drawStep(Canvas& c, const Geometry& g, int effect, int64_t k) {
  const int64_t h = g.halfHeight;
  switch (effect) {
    case kBandOpens: {
      const int64_t i = k * g.step;
      box(c, 0, h - i, g.width, h + i, Fill::None);
      break;
    }
    case kBandCloses: {
      const int64_t i = h - k * g.step;
      box(c, 0, h - i, g.width, h + i, Fill::None);
      break;
    }
    case kCircleGrows: {
      const int64_t r = k * g.step;
      ellipse(c, g.halfWidth, g.halfHeight, horizontalRadius(g, r), r, Fill::Solid);
      break;
    }
    case kCircleShrinks: {
      const int64_t r = g.radius - k * g.step;
      ellipse(c, g.halfWidth, g.halfHeight, horizontalRadius(g, r), r, Fill::None);
      break;
    }
    case kFan: {
      const int a = static_cast<int>((k + 1) * kFanDegrees);
      const int cx = g.halfWidth, cy = g.halfHeight;
      const platform::Point from = ellipsePoint(cx, cy, g.width, g.height, a - 10 - kFanOverlap);
      const platform::Point to = ellipsePoint(cx, cy, g.width, g.height, a);
      c.pie(cx - g.width, cy - g.height, cx + g.width + 1, cy + g.height + 1, from.x, from.y, to.x,
            to.y, Fill::Solid);
      break;
    }
    default: break;
  }
}

int64_t stepCount(int effect, const Geometry& g) {
  switch (effect) {
    case kBandOpens:
    case kBandCloses: return stepsUpTo(g.halfHeight, g.step);
    case kCircleGrows:
    case kCircleShrinks: return stepsUpTo(g.radius, g.step);
    case kFan: return kFanSlices;
    default: return 0;
  }
}

// The thick pen drawn inside the frame, so every step paints a band step pixels wide inside
// its figure, in the first colour, which is the fill colour too.
void selectPen(Canvas& c, const TransitionRequest& request, const Geometry& g) {
  c.setDrawMode(platform::DrawMode::Copy);
  c.setTextBackground(platform::TextBackground::Opaque);
  c.setPenStyle(static_cast<int>(platform::PenStyle::InsideFrame));
  c.setPenWidth(g.step);
  c.setForeground(request.colour1);
}

void prepare(EffectTarget& target, const TransitionRequest& request, const Geometry& g) {
  target.markClientValid();
  selectPen(target.canvas(), request, g);
}

}  // namespace

int64_t transitionStepCount(int effect, int width, int height, int32_t step) {
  return stepCount(effect, geometryOf(width, height, step));
}

void drawTransitionStep(EffectTarget& target, const TransitionRequest& request, int64_t k) {
  Geometry g = geometryOf(target.clientWidth(), target.clientHeight(), request.step);
  drawStep(target.canvas(), g, request.effect, k);
}

int64_t runTransition(EffectTarget& target, const TransitionRequest& request) {
  const Geometry g = geometryOf(target.clientWidth(), target.clientHeight(), request.step);
  // A negative or unreadable pause waits as long as a pause of 0: one look at the events.
  const double pause = request.pause > 0 ? request.pause : 0.0;
  prepare(target, request, g);
  const int effect = request.effect;
  int64_t steps = 0;
  switch (effect) {
    case kFillBlack: clearVisible(target.canvas(), visibleArea(target), 0x000000); break;
    case kFillWhite: clearVisible(target.canvas(), visibleArea(target), 0xFFFFFF); break;
    case kFillColour: clearVisible(target.canvas(), visibleArea(target), request.colour1); break;
    case kGradient:
      drawGradient(target.canvas(), visibleArea(target), request.colour1, request.colour2, 3);
      break;
    default: {
      steps = stepCount(effect, g);
      for (int64_t k = 0; k < steps; ++k) {
        target.restartStepClock();
        // A repaint served during the last wait replayed the sheet's own colours and lines,
        // perhaps on a context of its own; the effect goes on with its pen.
        Canvas& c = target.canvas();
        if (k > 0) selectPen(c, request, g);
        drawStep(c, g, effect, k);
        target.showDrawing();
        // A jump made meanwhile is followed once the effect is over, so the result is unused.
        (void)target.waitStep(pause);
      }
      Canvas& c = target.canvas();
      if (steps > 0) selectPen(c, request, g);
      if (effect == kBandCloses) {
        // The band has closed down to the middle line, which the last step may have missed.
        box(c, 0, g.halfHeight, g.width, g.halfHeight, Fill::None);
      } else if (effect != kBandOpens) {
        // Circles, the fan and every number without an effect of its own end covered.
        box(c, 0, 0, g.width, g.height, Fill::Solid);
      }
      break;
    }
  }
  Canvas& c = target.canvas();
  c.setPenStyle(0);
  c.setPenWidth(1);
  target.showDrawing();
  return steps;
}

}  // namespace mobi::player::effects
