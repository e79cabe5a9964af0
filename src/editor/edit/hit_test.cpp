#include "editor/edit/hit_test.h"

#include <cmath>

#include "common/numbers.h"
#include "editor/model/record.h"

namespace mobi {

double ellipseDistance(double px, double py, const ObjectCoordinates& c, bool* inside) {
  double rx = c.x2;
  double ry = c.y2;
  // A flat ellipse gets a tiny k, a thin one a huge k (which also rules when both radii are 0),
  // so the division never meets a zero.
  double k = 0.000001;
  if (c.x2 == 0)
    k = 1000000.0;
  else if (c.y2 != 0)
    k = ry / rx;
  double dx = std::fabs(px - c.x1);
  double dy = std::fabs(py - c.y1);
  double r = std::sqrt(dx * dx + (dy / k) * (dy / k));
  if (inside) *inside = r < rx;
  return std::fabs(r - rx);
}

double segmentDistance(double px, double py, double x1, double y1, double x2, double y2) {
  double vx = x2 - x1;
  double vy = y2 - y1;
  double length2 = vx * vx + vy * vy;
  if (length2 > 0) {
    double t = ((px - x1) * vx + (py - y1) * vy) / length2;
    if (t >= 0 && t <= 1) {
      // The perpendicular distance, from the cross product, keeps its precision far from the
      // origin where the foot point's coordinates would not.
      return std::fabs((px - x1) * vy - (py - y1) * vx) / std::sqrt(length2);
    }
  }
  double d1 = std::sqrt((px - x1) * (px - x1) + (py - y1) * (py - y1));
  double d2 = std::sqrt((px - x2) * (px - x2) + (py - y2) * (py - y2));
  return d1 < d2 ? d1 : d2;
}

double rectangleDistance(double px, double py, const ObjectCoordinates& c, bool* inside) {
  double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
  double d = segmentDistance(px, py, x1, y1, x2, y1);
  double e = segmentDistance(px, py, x2, y1, x2, y2);
  if (e < d) d = e;
  e = segmentDistance(px, py, x2, y2, x1, y2);
  if (e < d) d = e;
  e = segmentDistance(px, py, x1, y2, x1, y1);
  if (e < d) d = e;
  if (inside) *inside = x1 < px && px < x2 && y1 < py && py < y2;
  return d;
}

double objectDistance(double px, double py, const ObjectCoordinates& c, bool* inside) {
  switch (c.shape) {
    case ObjectShape::Ellipse: return ellipseDistance(px, py, c, inside);
    case ObjectShape::Segment:
      if (inside) *inside = false;
      return segmentDistance(px, py, c.x1, c.y1, c.x2, c.y2);
    case ObjectShape::Rectangle: break;
  }
  return rectangleDistance(px, py, c, inside);
}

HitResult hitTest(std::string_view content, SheetPoint point) {
  HitResult result;
  double px = point.x;
  double py = point.y;
  double nearestDistance = kHitDistance;
  std::string_view nearest;
  std::string_view containing;
  size_t start = 0;
  while (start <= content.size()) {
    size_t end = content.find(kRecordSeparator, start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view record = content.substr(start, end - start);
    start = end + 1;
    std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
    if (!c) continue;
    bool inside = false;
    double d = objectDistance(px, py, *c, &inside);
    if (!std::isfinite(d)) {
      // A distance that is no number cannot be compared; the search gives up as a whole.
      result.errorStep = 3;
      return result;
    }
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = record;
    }
    if (inside) containing = record;
  }
  result.record = std::string(!nearest.empty() ? nearest : containing);
  return result;
}

std::string findObjectErrorText(int step) { return "FEHLER FINDOBJ.|" + formatInt(step); }

}  // namespace mobi
