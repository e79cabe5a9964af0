/*
 * Computes where an object's handles are drawn and which point a press grabs. Both start from the
 * same coordinates but differ for segments, which show two handles yet offer four grab points.
 */
#include "editor/edit/handles.h"

#include <cstdlib>

namespace mobi {

namespace {

// The sum is formed in 64 bits, so it cannot overflow before it is clamped.
int32_t offset(int32_t v, long long d) { return clampCoordinate(static_cast<long long>(v) + d); }

long long distance(int32_t a, int32_t b) { return std::llabs(static_cast<long long>(a) - b); }

}  // namespace

std::vector<SheetPoint> handlePoints(const ObjectCoordinates& c) {
  if (c.shape == ObjectShape::Segment) return {{c.x1, c.y1}, {c.x2, c.y2}};
  return grabPoints(c);
}

std::vector<SheetPoint> grabPoints(const ObjectCoordinates& c) {
  // Here x2 and y2 are radii: centre (100,50) with radii 30 and 20 gives (130,50), (70,50),
  // (100,70) and (100,30).
  if (c.shape == ObjectShape::Ellipse)
    return {{offset(c.x1, c.x2), c.y1},
            {offset(c.x1, -static_cast<long long>(c.x2)), c.y1},
            {c.x1, offset(c.y1, c.y2)},
            {c.x1, offset(c.y1, -static_cast<long long>(c.y2))}};
  return {{c.x1, c.y1}, {c.x1, c.y2}, {c.x2, c.y1}, {c.x2, c.y2}};
}

HandleSquare handleSquare(SheetPoint handle) {
  return {offset(handle.x, -2), offset(handle.y, -2)};
}

std::vector<HandleSquare> handleSquares(std::string_view record) {
  std::vector<HandleSquare> squares;
  std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
  if (!c) return squares;
  for (SheetPoint p : handlePoints(*c)) squares.push_back(handleSquare(p));
  return squares;
}

int grabbedHandle(const ObjectCoordinates& c, SheetPoint press) {
  std::vector<SheetPoint> points = grabPoints(c);
  // On a tiny object several points may match; the lowest number wins.
  for (size_t i = 0; i < points.size(); ++i)
    if (distance(points[i].x, press.x) < kGrabDistance &&
        distance(points[i].y, press.y) < kGrabDistance)
      return static_cast<int>(i);
  return -1;
}

}  // namespace mobi
