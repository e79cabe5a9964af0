#include "editor/ui/sheet_xor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "editor/edit/handles.h"
#include "platform/canvas.h"

namespace mobi::editor {

namespace {

using platform::Canvas;
using platform::PixelImage;
using platform::Rect;

constexpr platform::Colour kWhitePen = 0xFFFFFF;
// Beyond this margin around the window a figure's edge is out of sight, so coordinates can be
// cut there without changing a visible pixel.
constexpr long long kMargin = 4;
// Lines longer than this, or ellipses wider, are cut to the window or left out: only bad
// records reach such sizes, and the drawing must stay as cheap as a window-sized figure.
constexpr long long kFarAway = 16384;

struct Box {
  long long left, top, right, bottom;
};

long long windowX(long long sheetX, ScrollOrigin o) { return sheetX - o.x; }
long long windowY(long long sheetY, ScrollOrigin o) { return sheetY - o.y; }

int cut(long long v, long long low, long long high) {
  return static_cast<int>(std::clamp(v, low, high));
}

Rect damageOf(const PixelImage& image, Box b) {
  // One pixel more on each side covers the end points that the drawing rules leave out.
  Rect r{cut(std::min(b.left, b.right) - 1, 0, image.width()),
         cut(std::min(b.top, b.bottom) - 1, 0, image.height()),
         cut(std::max(b.left, b.right) + 2, 0, image.width()),
         cut(std::max(b.top, b.bottom) + 2, 0, image.height())};
  return r.isEmpty() ? Rect{} : r;
}

Canvas& xorPen(Canvas& c) {
  c.setForeground(kWhitePen);
  c.setDrawMode(platform::DrawMode::Xor);
  c.setPenStyle(0);
  c.setPenWidth(1);
  return c;
}

// Cuts the segment to the box (Liang-Barsky); false when nothing of it is inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top,
                 double right, double bottom) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double sx = x0, sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

Rect xorRectangle(PixelImage& image, const Figure& f, ScrollOrigin o) {
  const long long w = image.width(), h = image.height();
  Box b{windowX(std::min(f.x1, f.x2), o), windowY(std::min(f.y1, f.y2), o),
        windowX(std::max(f.x1, f.x2), o), windowY(std::max(f.y1, f.y2), o)};
  Box cutBox{cut(b.left, -kMargin, w + kMargin), cut(b.top, -kMargin, h + kMargin),
             cut(b.right, -kMargin, w + kMargin), cut(b.bottom, -kMargin, h + kMargin)};
  Canvas c(image);
  xorPen(c).rectangle(static_cast<int>(cutBox.left), static_cast<int>(cutBox.top),
                      static_cast<int>(cutBox.right), static_cast<int>(cutBox.bottom),
                      platform::Fill::None);
  return damageOf(image, cutBox);
}

Rect xorLine(PixelImage& image, const Figure& f, ScrollOrigin o) {
  const long long w = image.width(), h = image.height();
  long long x0 = windowX(f.x1, o), y0 = windowY(f.y1, o);
  long long x1 = windowX(f.x2, o), y1 = windowY(f.y2, o);
  auto near = [&](long long x, long long y) {
    return x > -kFarAway && x < w + kFarAway && y > -kFarAway && y < h + kFarAway;
  };
  if (!near(x0, y0) || !near(x1, y1)) {
    double a = static_cast<double>(x0), b = static_cast<double>(y0);
    double c = static_cast<double>(x1), d = static_cast<double>(y1);
    if (!clipSegment(a, b, c, d, -kMargin, -kMargin, static_cast<double>(w + kMargin),
                     static_cast<double>(h + kMargin)))
      return {};
    x0 = std::llround(a);
    y0 = std::llround(b);
    x1 = std::llround(c);
    y1 = std::llround(d);
  }
  Canvas canvas(image);
  xorPen(canvas).line(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                      static_cast<int>(y1));
  return damageOf(image, {x0, y0, x1, y1});
}

Rect xorEllipse(PixelImage& image, const Figure& f, ScrollOrigin o) {
  // The box the drawn ellipse of a record fills: centre minus radius to centre plus radius,
  // both included.
  const long long rx = std::llabs(static_cast<long long>(f.x2));
  const long long ry = std::llabs(static_cast<long long>(f.y2));
  const long long cx = windowX(f.x1, o), cy = windowY(f.y1, o);
  Box b{cx - rx, cy - ry, cx + rx + 1, cy + ry + 1};
  if (b.right <= 0 || b.bottom <= 0 || b.left >= image.width() || b.top >= image.height())
    return {};
  if (rx > kFarAway || ry > kFarAway) return {};
  Canvas c(image);
  xorPen(c).ellipse(static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right),
                    static_cast<int>(b.bottom), platform::Fill::None);
  return damageOf(image, b);
}

}  // namespace

Rect unitedRect(const Rect& a, const Rect& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Rect xorFigure(PixelImage& image, const Figure& figure, ScrollOrigin origin) {
  if (image.isNull()) return {};
  switch (figure.kind) {
    case FigureKind::Rectangle: return xorRectangle(image, figure, origin);
    case FigureKind::Line: return xorLine(image, figure, origin);
    case FigureKind::Ellipse: return xorEllipse(image, figure, origin);
  }
  return {};
}

Rect xorUpdate(PixelImage& image, const XorUpdate& update, ScrollOrigin origin) {
  Rect damage;
  if (update.erase) damage = xorFigure(image, *update.erase, origin);
  if (update.draw) damage = unitedRect(damage, xorFigure(image, *update.draw, origin));
  return damage;
}

Rect xorHandles(PixelImage& image, std::string_view record, ScrollOrigin origin) {
  if (image.isNull()) return {};
  Rect damage;
  Canvas c(image);
  xorPen(c);
  const long long w = image.width(), h = image.height();
  for (const HandleSquare& s : handleSquares(record)) {
    const long long left = windowX(s.left, origin), top = windowY(s.top, origin);
    const long long size = HandleSquare::kSize;
    if (left + size <= 0 || top + size <= 0 || left >= w || top >= h) continue;
    // A filled square: the solid pen's frame and the fill inside it touch each pixel once.
    c.rectangle(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + size),
                static_cast<int>(top + size), platform::Fill::Solid);
    damage = unitedRect(damage, damageOf(image, {left, top, left + size - 1, top + size - 1}));
  }
  return damage;
}

}  // namespace mobi::editor
