#include "platform/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas_qt.h"
#include "platform/font_qt.h"

namespace mobi::platform {

namespace {

// Coordinates far outside any image are pulled in so that no sum overflows; nothing there is
// visible anyway.
constexpr int kFar = 1 << 24;
int clampCoord(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kFar, kFar)); }

// The pen as the old pen creation made it: width 0 is one pixel, the broken styles exist only
// one pixel wide, unknown styles draw solid.
struct EffectivePen {
  bool visible = true;
  int width = 1;
  PenStyle style = PenStyle::Solid;  // Solid, Dash, Dot, DashDot or DashDotDot
  bool insideFrame = false;          // only for widths above one pixel
};

EffectivePen effectivePen(int style, int width) {
  EffectivePen pen;
  pen.width = std::clamp(width, 1, 4096);
  if (style < 0 || style > 6) style = 0;
  if (style == int(PenStyle::Null)) pen.visible = false;
  if (style >= 1 && style <= 4) {
    pen.style = pen.width > 1 ? PenStyle::Solid : static_cast<PenStyle>(style);
  }
  if (style == int(PenStyle::InsideFrame)) pen.insideFrame = pen.width > 1;
  return pen;
}

// Dash lengths of the old one-pixel pens, in pixels: on, off, on, off ...
QList<qreal> dashPattern(PenStyle style) {
  switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

QPainter::CompositionMode compositionFor(DrawMode mode) {
  switch (mode) {
    case DrawMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::Invert: return QPainter::RasterOp_NotDestination;
    case DrawMode::Copy: break;
  }
  return QPainter::CompositionMode_Source;
}

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The raster rule of a drawing mode for one pixel that a line or a dash puts down.
void applyPixel(DrawMode mode, QRgb& pixel, QRgb value) {
  switch (mode) {
    case DrawMode::Copy: pixel = value; break;
    case DrawMode::Xor: pixel ^= value & 0x00FFFFFFu; break;
    case DrawMode::Invert: pixel ^= 0x00FFFFFFu; break;
  }
}

}  // namespace

// The drawing work, with access to the canvas state.
struct Canvas::Impl {
  static Rect effectiveClip(const Canvas& c) {
    Rect image = c.m_target.rect();
    return c.m_hasClip ? c.m_clip.intersected(image) : image;
  }

  static Rect device(const Canvas& c, int64_t l, int64_t t, int64_t r, int64_t b) {
    return {clampCoord(l + c.m_origin.x), clampCoord(t + c.m_origin.y),
            clampCoord(r + c.m_origin.x), clampCoord(b + c.m_origin.y)};
  }

  // Solid spans go straight into the pixels: most of a sheet is boxes and fills, and this keeps
  // them far below the cost of a painter.
  static void fillDevice(Canvas& c, const Rect& r, Colour colour, DrawMode mode) {
    Rect cut = r.intersected(effectiveClip(c));
    if (cut.isEmpty()) return;
    QImage& image = qImage(c.m_target);
    const QRgb value = toQRgb(colour);
    const QRgb flip = mode == DrawMode::Xor ? (value & 0x00FFFFFFu) : 0x00FFFFFFu;
    for (int y = cut.top; y < cut.bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + cut.left;
      const int n = cut.width();
      if (mode == DrawMode::Copy) {
        std::fill(line, line + n, value);
      } else {
        for (int i = 0; i < n; ++i) line[i] ^= flip;
      }
    }
  }

  // A band of the given width around the inside of outer, drawn without overlaps so that XOR
  // touches every pixel once.
  static void frameDevice(Canvas& c, const Rect& outer, int w, Colour colour, DrawMode mode) {
    if (outer.isEmpty()) return;
    if (outer.width() <= 2 * w || outer.height() <= 2 * w) {
      fillDevice(c, outer, colour, mode);
      return;
    }
    fillDevice(c, {outer.left, outer.top, outer.right, outer.top + w}, colour, mode);
    fillDevice(c, {outer.left, outer.bottom - w, outer.right, outer.bottom}, colour, mode);
    fillDevice(c, {outer.left, outer.top + w, outer.left + w, outer.bottom - w}, colour, mode);
    fillDevice(c, {outer.right - w, outer.top + w, outer.right, outer.bottom - w}, colour, mode);
  }

  // A one-pixel line stepped from its start, so that the end point is the one left out
  // whichever way the line runs; broken styles count their dashes from the start. False when
  // the line is too long to step through cheaply (far outside the image), for the painter to
  // clip instead.
  static bool lineDevice(Canvas& c, int x0, int y0, int x1, int y1, const EffectivePen& pen) {
    const Rect clip = effectiveClip(c);
    if (clip.isEmpty()) return true;
    const int64_t dx = std::abs(int64_t{x1} - x0), dy = -std::abs(int64_t{y1} - y0);
    const int64_t steps = std::max(dx, -dy);
    if (steps > 4 * (int64_t{clip.width()} + clip.height()) + 64) return false;
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    QImage& image = qImage(c.m_target);
    const QRgb ink = toQRgb(c.m_foreground), gap = toQRgb(c.m_background);
    const bool drawGaps = c.m_textBackground == TextBackground::Opaque;
    const QList<qreal> dashes = dashPattern(pen.style);
    size_t dash = 0;
    int left = dashes.isEmpty() ? 0 : int(dashes[0]);
    auto put = [&](int x, int y, QRgb value) {
      if (!clip.contains(x, y)) return;
      applyPixel(c.m_mode, reinterpret_cast<QRgb*>(image.scanLine(y))[x], value);
    };
    int64_t err = dx + dy;
    int64_t x = x0, y = y0;
    for (int64_t i = 0; i < steps; ++i) {
      const bool on = dashes.isEmpty() || dash % 2 == 0;
      if (on) {
        put(int(x), int(y), ink);
      } else if (drawGaps) {
        put(int(x), int(y), gap);
      }
      if (!dashes.isEmpty() && --left == 0) {
        dash = (dash + 1) % size_t(dashes.size());
        left = int(dashes[qsizetype(dash)]);
      }
      const int64_t e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
    return true;
  }

  // A one-pixel broken outline of an ellipse. Its pixels are those of the solid outline, taken
  // from a mask drawn the same way, so that a dotted circle keeps its shape; the pattern is
  // counted along them counter-clockwise from the ray at startDegrees (measured from the centre
  // of the pixels the ellipse covers). False for boxes too large for a mask, where the painter
  // draws the pattern instead.
  static bool brokenEllipseDevice(Canvas& c, const Rect& r, const EffectivePen& pen,
                                  double startDegrees) {
#ifdef MOBI_FUZZING
    // Fuzzing builds take the painter's way from a smaller box on: a tiny input that asks for a
    // huge dotted circle then costs no scan of millions of mask pixels, and both ways are tried.
    constexpr int64_t kMaxMaskPixels = int64_t{64} * 64;
#else
    constexpr int64_t kMaxMaskPixels = int64_t{2048} * 2048;
#endif
    if (int64_t{r.width()} * r.height() > kMaxMaskPixels) return false;
    const Rect clip = effectiveClip(c);
    if (clip.isEmpty()) return true;
    QImage mask(r.width(), r.height(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
      QPainter p(&mask);
      p.setRenderHint(QPainter::Antialiasing, false);
      QPen q(Qt::white);
      q.setWidth(1);
      q.setCosmetic(true);
      p.setPen(q);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRect(0, 0, r.width() - 1, r.height() - 1));
    }
    struct Step {
      double key;
      double distance;
      int x, y;
    };
    std::vector<Step> steps;
    const double cx = (r.width() - 1) / 2.0, cy = (r.height() - 1) / 2.0;
    const double rx = std::max(cx, 0.5), ry = std::max(cy, 0.5);
    for (int y = 0; y < mask.height(); ++y) {
      const uchar* line = mask.constScanLine(y);
      for (int x = 0; x < mask.width(); ++x) {
        if (line[x] == 0) continue;
        const double ux = (x - cx) / rx, uy = -(y - cy) / ry;
        double key = std::atan2(uy, ux) * 180.0 / M_PI - startDegrees;
        key = std::fmod(key + 720.0, 360.0);
        steps.push_back({key, ux * ux + uy * uy, r.left + x, r.top + y});
      }
    }
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
      return a.key != b.key ? a.key < b.key : a.distance > b.distance;
    });
    std::vector<Point> chain;
    chain.reserve(steps.size());
    for (const Step& s : steps) chain.push_back({s.x, s.y});
    patternDevice(c, chain, pen);
    return true;
  }

  // The one-pixel broken frame of a rectangle (image pixels, right and bottom excluded), each
  // pixel once, clockwise from the top left corner. False for frames too long to step through.
  static bool brokenFrameDevice(Canvas& c, const Rect& r, const EffectivePen& pen) {
    const int64_t w = r.width(), h = r.height();
    if (2 * (w + h) > (int64_t{1} << 22)) return false;
    std::vector<Point> chain;
    const int right = r.right - 1, bottom = r.bottom - 1;
    for (int x = r.left; x <= right; ++x) chain.push_back({x, r.top});
    for (int y = r.top + 1; y <= bottom; ++y) chain.push_back({right, y});
    if (bottom > r.top)
      for (int x = right - 1; x >= r.left; --x) chain.push_back({x, bottom});
    if (right > r.left)
      for (int y = bottom - 1; y > r.top; --y) chain.push_back({r.left, y});
    patternDevice(c, chain, pen);
    return true;
  }

  // Sets the pixels of a chain with the pattern of a broken pen counted along it: the dashes in
  // the foreground colour, the gaps in the background colour while the text background is
  // opaque.
  static void patternDevice(Canvas& c, const std::vector<Point>& chain, const EffectivePen& pen) {
    const Rect clip = effectiveClip(c);
    if (clip.isEmpty()) return;
    QImage& image = qImage(c.m_target);
    const QRgb ink = toQRgb(c.m_foreground), gap = toQRgb(c.m_background);
    const bool drawGaps = c.m_textBackground == TextBackground::Opaque;
    const QList<qreal> dashes = dashPattern(pen.style);
    size_t dash = 0;
    int left = int(dashes[0]);
    for (const Point& s : chain) {
      const bool on = dash % 2 == 0;
      if (--left == 0) {
        dash = (dash + 1) % size_t(dashes.size());
        left = int(dashes[qsizetype(dash)]);
      }
      if (!on && !drawGaps) continue;
      if (!clip.contains(s.x, s.y)) continue;
      applyPixel(c.m_mode, reinterpret_cast<QRgb*>(image.scanLine(s.y))[s.x], on ? ink : gap);
    }
  }

  // A painter on the target with clip and raster operation of the canvas, antialiasing off.
  static bool begin(Canvas& c, QPainter& p, DrawMode mode) {
    Rect clip = effectiveClip(c);
    if (clip.isEmpty()) return false;
    if (!p.begin(&qImage(c.m_target))) return false;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (clip != c.m_target.rect()) p.setClipRect(toQRect(clip));
    p.setCompositionMode(compositionFor(mode));
    return true;
  }

  static QPen qPen(const EffectivePen& pen, Colour colour, bool forGap) {
    QPen q(QColor::fromRgb(toQRgb(colour)));
    if (pen.width <= 1) {
      q.setWidth(1);
      q.setCosmetic(true);
      q.setCapStyle(Qt::FlatCap);
      q.setJoinStyle(Qt::MiterJoin);
      if (!forGap && pen.style != PenStyle::Solid) q.setDashPattern(dashPattern(pen.style));
    } else {
      q.setWidth(pen.width);
      q.setCapStyle(Qt::RoundCap);
      q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
  }

  // Strokes (and fills) a shape with the canvas pen. Broken one-pixel pens show the background
  // colour in their gaps while the text background is opaque, so that pass goes first.
  template <typename Draw>
  static void strokeAndFill(Canvas& c, const EffectivePen& pen, bool fill, Draw draw) {
    QPainter p;
    if (!begin(c, p, c.m_mode)) return;
    const bool broken = pen.visible && pen.width <= 1 && pen.style != PenStyle::Solid;
    if (fill) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor::fromRgb(toQRgb(c.m_foreground)));
      draw(p, false);
    }
    if (!pen.visible) return;
    p.setBrush(Qt::NoBrush);
    if (broken && c.m_textBackground == TextBackground::Opaque) {
      p.setPen(qPen(pen, c.m_background, true));
      draw(p, true);
    }
    p.setPen(qPen(pen, c.m_foreground, false));
    draw(p, true);
  }
};

Canvas::Canvas(PixelImage& target) : m_target(target) {}
Canvas::~Canvas() = default;

void Canvas::resetState() {
  m_foreground = 0x000000;
  m_background = 0xFFFFFF;
  m_penStyle = 0;
  m_penWidth = 0;
  m_mode = DrawMode::Copy;
  m_textBackground = TextBackground::Opaque;
  m_font = Font::system();
  m_origin = {};
  m_position = {};
  clearClip();
}

void Canvas::setClip(const Rect& deviceRect) {
  m_clip = deviceRect.isEmpty() ? Rect{} : deviceRect;
  m_hasClip = true;
}

void Canvas::clearClip() {
  m_clip = {};
  m_hasClip = false;
}

void Canvas::setPixel(int x, int y, Colour colour) {
  Rect d = Impl::device(*this, x, y, int64_t{x} + 1, int64_t{y} + 1);
  Impl::fillDevice(*this, d, colour, DrawMode::Copy);
}

void Canvas::fillRect(const Rect& logical, Colour colour) {
  Rect d = Impl::device(*this, logical.left, logical.top, logical.right, logical.bottom);
  Impl::fillDevice(*this, d, colour, DrawMode::Copy);
}

void Canvas::lineTo(int x, int y) {
  const Point from = m_position;
  m_position = {x, y};
  EffectivePen pen = effectivePen(m_penStyle, m_penWidth);
  if (!pen.visible || from == m_position) return;
  Rect a = Impl::device(*this, from.x, from.y, x, y);
  if (pen.width == 1 && Impl::lineDevice(*this, a.left, a.top, a.right, a.bottom, pen)) return;
  if (pen.width > 1 && (a.top == a.bottom || a.left == a.right)) {
    // A wide level or upright line is a band centred on it, reaching half the pen beyond its
    // ends: the painter's round caps left single pixels out at the window's edge, where
    // gradients and frames start.
    const int before = pen.width / 2;
    Rect band =
        a.top == a.bottom
            ? Rect{std::min(a.left, a.right) - before, a.top - before,
                   std::max(a.left, a.right) - before + pen.width, a.top - before + pen.width}
            : Rect{a.left - before, std::min(a.top, a.bottom) - before, a.left - before + pen.width,
                   std::max(a.top, a.bottom) - before + pen.width};
    Impl::fillDevice(*this, band, m_foreground, m_mode);
    return;
  }
  Impl::strokeAndFill(*this, pen, false, [&](QPainter& p, bool) {
    if (pen.width <= 1) {
      p.drawLine(QPoint(a.left, a.top), QPoint(a.right, a.bottom));
    } else {
      p.drawLine(QPointF(a.left + 0.5, a.top + 0.5), QPointF(a.right + 0.5, a.bottom + 0.5));
    }
  });
}

void Canvas::rectangle(int left, int top, int right, int bottom, Fill fill) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Rect r = Impl::device(*this, left, top, right, bottom);
  EffectivePen pen = effectivePen(m_penStyle, m_penWidth);
  const bool filled = fill == Fill::Solid;
  if (!pen.visible) {
    // Without a pen the figure is one pixel smaller to the right and at the bottom.
    if (filled)
      Impl::fillDevice(*this, {r.left, r.top, r.right - 1, r.bottom - 1}, m_foreground, m_mode);
    return;
  }
  if (r.isEmpty()) return;
  const int w = pen.width;
  Rect outer = r;
  if (w > 1 && !pen.insideFrame) {
    // A wide pen is centred on the frame, which runs through the outermost pixels.
    const int before = w / 2;
    outer = {r.left - before, r.top - before, r.right - 1 - before + w, r.bottom - 1 - before + w};
  }
  Rect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
  if (filled && !inner.isEmpty()) Impl::fillDevice(*this, inner, m_foreground, m_mode);
  if (pen.style == PenStyle::Solid) {
    Impl::frameDevice(*this, outer, w, m_foreground, m_mode);
    return;
  }
  if (Impl::brokenFrameDevice(*this, r, pen)) return;
  Impl::strokeAndFill(*this, pen, false, [&](QPainter& p, bool) {
    p.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
  });
}

namespace {

// Where the geometric outline of an ellipse or pie runs for a box (right and bottom excluded),
// so that the outermost painted pixels are the box's own.
QRectF outlineRect(const Rect& r, const EffectivePen& pen) {
  if (pen.width > 1 && pen.insideFrame) {
    const qreal h = pen.width / 2.0;
    return QRectF(r.left + h, r.top + h, r.width() - pen.width, r.height() - pen.width);
  }
  return QRectF(r.left + 0.5, r.top + 0.5, r.width() - 1, r.height() - 1);
}

}  // namespace

void Canvas::ellipse(int left, int top, int right, int bottom, Fill fill) {
  ellipseFrom(left, top, right, bottom, fill, 0.0);
}

void Canvas::arc(int left, int top, int right, int bottom, int x, int y) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const double cx = (int64_t{left} + right - 1) / 2.0, cy = (int64_t{top} + bottom - 1) / 2.0;
  const double rx = std::max((right - left - 1) / 2.0, 0.5);
  const double ry = std::max((bottom - top - 1) / 2.0, 0.5);
  const double ux = (x - cx) / rx, uy = -(y - cy) / ry;
  const double start = ux == 0 && uy == 0 ? 0.0 : std::atan2(uy, ux) * 180.0 / M_PI;
  ellipseFrom(left, top, right, bottom, Fill::None, start);
}

void Canvas::ellipseFrom(int left, int top, int right, int bottom, Fill fill, double startDegrees) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Rect r = Impl::device(*this, left, top, right, bottom);
  if (r.isEmpty()) return;
  EffectivePen pen = effectivePen(m_penStyle, m_penWidth);
  const bool filled = fill == Fill::Solid;
  if (pen.visible && (r.width() <= 2 || r.height() <= 2)) {
    // A box one or two pixels thin holds an ellipse that is all outline.
    Impl::fillDevice(*this, r, m_foreground, m_mode);
    return;
  }
  if (pen.visible && pen.insideFrame && (r.width() <= pen.width || r.height() <= pen.width)) {
    // The band fills the whole figure.
    EffectivePen none = pen;
    none.visible = false;
    Impl::strokeAndFill(*this, none, true, [&](QPainter& p, bool) {
      p.drawEllipse(QRectF(r.left, r.top, r.width(), r.height()));
    });
    return;
  }
  if (!pen.visible) {
    if (!filled || r.width() < 2 || r.height() < 2) return;
    Impl::strokeAndFill(*this, pen, true, [&](QPainter& p, bool) {
      p.drawEllipse(QRectF(r.left, r.top, r.width() - 1, r.height() - 1));
    });
    return;
  }
  const QRectF path = outlineRect(r, pen);
  if (pen.width <= 1 && pen.style != PenStyle::Solid) {
    if (filled) {
      EffectivePen none = pen;
      none.visible = false;
      Impl::strokeAndFill(*this, none, true, [&](QPainter& p, bool) {
        p.drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
      });
    }
    if (Impl::brokenEllipseDevice(*this, r, pen, startDegrees)) return;
    if (filled) {
      Impl::strokeAndFill(*this, pen, false, [&](QPainter& p, bool) {
        p.drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
      });
      return;
    }
  }
  Impl::strokeAndFill(*this, pen, filled, [&](QPainter& p, bool) {
    if (pen.width <= 1) {
      p.drawEllipse(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    } else {
      p.drawEllipse(path);
    }
  });
}

void Canvas::pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2,
                 Fill fill) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Rect r = Impl::device(*this, left, top, right, bottom);
  if (r.width() < 2 || r.height() < 2) {
    ellipse(left, top, right, bottom, fill);
    return;
  }
  // The rays run from the centre of the box; the angles are those of the points measured on
  // the circle the ellipse is stretched from, which is the angle convention of the painter.
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
  auto angleOf = [&](int x, int y) {
    return std::atan2(-(y - cy) / ry, (x - cx) / rx) * 180.0 / M_PI;
  };
  const double a1 = angleOf(x1, y1);
  double span = angleOf(x2, y2) - a1;
  while (span <= 0) span += 360.0;
  if (x1 == x2 && y1 == y2) span = 360.0;
  const int start16 = static_cast<int>(std::lround(a1 * 16));
  const int span16 = static_cast<int>(std::lround(span * 16));
  EffectivePen pen = effectivePen(m_penStyle, m_penWidth);
  const QRectF path =
      pen.visible ? outlineRect(r, pen) : QRectF(r.left, r.top, r.width() - 1, r.height() - 1);
  Impl::strokeAndFill(*this, pen, fill == Fill::Solid,
                      [&](QPainter& p, bool) { p.drawPie(path, start16, span16); });
}

void Canvas::polygon(const std::vector<Point>& points, Fill fill) {
  if (points.size() < 2) return;
  EffectivePen pen = effectivePen(m_penStyle, m_penWidth);
  pen.insideFrame = false;  // no effect on polygons
  QPolygon poly;
  QPolygonF polyF;
  poly.reserve(qsizetype(points.size()));
  for (const Point& pt : points) {
    QPoint q(clampCoord(int64_t{pt.x} + m_origin.x), clampCoord(int64_t{pt.y} + m_origin.y));
    poly.append(q);
    polyF.append(QPointF(q.x() + 0.5, q.y() + 0.5));
  }
  const bool filled = fill == Fill::Solid;
  QPainter p;
  if (!Impl::begin(*this, p, m_mode)) return;
  if (filled) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(toQRgb(m_foreground)));
    p.drawPolygon(polyF, Qt::OddEvenFill);
  }
  if (!pen.visible) return;
  p.setBrush(Qt::NoBrush);
  if (pen.width <= 1 && pen.style != PenStyle::Solid &&
      m_textBackground == TextBackground::Opaque) {
    p.setPen(Impl::qPen(pen, m_background, true));
    p.drawPolygon(poly);
  }
  p.setPen(Impl::qPen(pen, m_foreground, false));
  if (pen.width <= 1) {
    p.drawPolygon(poly);
  } else {
    p.drawPolygon(polyF);
  }
}

void Canvas::polyline(const std::vector<Point>& points) {
  if (points.empty()) return;
  moveTo(points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
}

void Canvas::textOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const QString s = qStringFromCp1252(text);
  const FontMetrics& m = m_font.metrics();
  Rect cell = Impl::device(*this, x, y, int64_t{x} + m_font.textWidth(text), int64_t{y} + m.height);
  if (m_textBackground == TextBackground::Opaque) {
    Impl::fillDevice(*this, cell, m_background, DrawMode::Copy);
  }
  QPainter p;
  if (!Impl::begin(*this, p, DrawMode::Copy)) return;
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setFont(qFont(m_font));
  p.setPen(QColor::fromRgb(toQRgb(m_foreground)));
  p.drawText(QPoint(cell.left, cell.top + m.ascent), s);
}

void Canvas::drawPicture(const PixelImage& picture, int x, int y) {
  if (picture.isNull()) return;
  drawPicturePart(picture, picture.rect(), x, y, picture.width(), picture.height());
}

void Canvas::drawPictureStretched(const PixelImage& picture, int x, int y, int width, int height) {
  if (picture.isNull()) return;
  drawPicturePart(picture, picture.rect(), x, y, width, height);
}

void Canvas::drawPicturePart(const PixelImage& picture, const Rect& src, int x, int y, int width,
                             int height) {
  if (picture.isNull() || width == 0 || height == 0 || src.isEmpty()) return;
  Rect source = src.intersected(picture.rect());
  if (source.isEmpty()) return;
  Rect d = Impl::device(*this, x, y, int64_t{x} + width, int64_t{y} + height);
  const QImage& image = qImage(picture);
  // Unstretched copies inside the image are plain row copies.
  if (width == source.width() && height == source.height() && source == src) {
    Rect visible = d.intersected(Impl::effectiveClip(*this));
    if (visible.isEmpty()) return;
    QImage& target = qImage(m_target);
    for (int row = visible.top; row < visible.bottom; ++row) {
      const auto* from =
          reinterpret_cast<const QRgb*>(image.constScanLine(source.top + row - d.top)) +
          source.left + (visible.left - d.left);
      auto* to = reinterpret_cast<QRgb*>(target.scanLine(row)) + visible.left;
      std::memcpy(to, from, size_t(visible.width()) * 4);
    }
    return;
  }
  QPainter p;
  if (!Impl::begin(*this, p, DrawMode::Copy)) return;
  QRect targetRect(std::min(d.left, d.right), std::min(d.top, d.bottom), std::abs(d.width()),
                   std::abs(d.height()));
  if (width < 0 || height < 0) {
    QImage part = image.copy(toQRect(source)).mirrored(width < 0, height < 0);
    p.drawImage(targetRect, part);
  } else {
    p.drawImage(targetRect, image, toQRect(source));
  }
}

void Canvas::tilePicture(const PixelImage& picture, int left, int top, int width, int height,
                         int stepX, int stepY) {
  if (picture.isNull()) return;
  stepX = std::max(stepX, 1);
  stepY = std::max(stepY, 1);
  for (int64_t i = 0; i <= width; i += stepX) {
    for (int64_t j = 0; j <= height; j += stepY) {
      drawPicture(picture, clampCoord(left + i), clampCoord(top + j));
    }
  }
}

PixelImage Canvas::saveRect(const Rect& logical) const {
  Rect d = Impl::device(*this, logical.left, logical.top, logical.right, logical.bottom);
  return m_target.copy(d);
}

Rect Canvas::scrollRect(const Rect& deviceRect, int dx, int dy) {
  Rect r = deviceRect.intersected(m_target.rect());
  if (r.isEmpty() || (dx == 0 && dy == 0)) return {};
  if (std::abs(dx) >= r.width() || std::abs(dy) >= r.height()) return {};
  QImage& image = qImage(m_target);
  const int n = r.width() - std::abs(dx);
  const int fromX = dx >= 0 ? r.left : r.left - dx;
  const int toX = dx >= 0 ? r.left + dx : r.left;
  auto moveRow = [&](int fromY, int toY) {
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(fromY)) + fromX;
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(toY)) + toX;
    std::memmove(to, from, size_t(n) * 4);
  };
  if (dy == 0) {
    // Rows that look the same shifted keep their pixels.
    int first = r.bottom, last = r.top - 1;
    for (int y = r.top; y < r.bottom; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      if (std::memcmp(row + toX, row + fromX, size_t(n) * 4) == 0) continue;
      moveRow(y, y);
      first = std::min(first, y);
      last = y;
    }
    return first <= last ? Rect{toX, first, toX + n, last + 1} : Rect{};
  }
  if (dy > 0) {
    for (int y = r.bottom - 1; y >= r.top + dy; --y) moveRow(y - dy, y);
  } else {
    for (int y = r.top; y < r.bottom + dy; ++y) moveRow(y - dy, y);
  }
  return {toX, r.top + std::max(dy, 0), toX + n, r.bottom + std::min(dy, 0)};
}

}  // namespace mobi::platform
