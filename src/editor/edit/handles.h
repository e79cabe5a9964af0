#pragma once
// The selection handles of an object: small 5 x 5 squares drawn in XOR at the points that
// belong to its shape, and the test whether a press grabs one of them.

#include <vector>

#include "editor/edit/object_coordinates.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

// Ellipses: (x+rx, y), (x-rx, y), (x, y+ry), (x, y-ry). Lines and mouse movements: the two end
// points. All others: the corners (x1,y1), (x1,y2), (x2,y1), (x2,y2).
std::vector<SheetPoint> handlePoints(const ObjectCoordinates& c);

// A handle's square covers x-2 to x+2 and y-2 to y+2 inclusive.
struct HandleSquare {
  int32_t left = 0, top = 0;
  static constexpr int32_t kSize = 5;
  bool operator==(const HandleSquare&) const = default;
};
HandleSquare handleSquare(SheetPoint handle);
// The squares of a record's handles; none for records the mouse skips.
std::vector<HandleSquare> handleSquares(std::string_view record);

// The points a press can grab, numbered 0 to 3: the four ellipse handles in the order above, or
// the corners (x1,y1), (x1,y2), (x2,y1), (x2,y2) for every other object, lines included.
std::vector<SheetPoint> grabPoints(const ObjectCoordinates& c);
// Within 3 pixels means |dx| < 3 and |dy| < 3.
inline constexpr int32_t kGrabDistance = 3;
// The number of the grabbed point, -1 when the press grabs none (and so moves the object).
int grabbedHandle(const ObjectCoordinates& c, SheetPoint press);

}  // namespace mobi
