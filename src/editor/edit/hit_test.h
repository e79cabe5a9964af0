#pragma once
// Which object a click on a sheet means: the nearest outline within 10 pixels, else the last
// object whose area holds the point.

#include <string>
#include <string_view>

#include "editor/edit/object_coordinates.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

// Outlines farther than this do not count as near.
inline constexpr double kHitDistance = 10.0;

// The distance of a point from an ellipse outline: with k = ry / rx (0.000001 when ry is 0,
// 1000000 when rx is 0), r = sqrt(dx^2 + (dy / k)^2) and distance |r - rx|; inside when r < rx.
double ellipseDistance(double px, double py, const ObjectCoordinates& c, bool* inside = nullptr);
// The distance from a point to a segment: perpendicular when the foot lies on it, else to the
// nearer end.
double segmentDistance(double px, double py, double x1, double y1, double x2, double y2);
// The smallest distance to the four edges; inside when x1 < px < x2 and y1 < py < y2.
double rectangleDistance(double px, double py, const ObjectCoordinates& c, bool* inside = nullptr);
// The distance by the object's shape; segments have no inside.
double objectDistance(double px, double py, const ObjectCoordinates& c, bool* inside = nullptr);

struct HitResult {
  std::string record;  // the record found, empty for none
  int errorStep = 0;   // non-zero: the search failed at this step; show findObjectErrorText
};

// Examines the records of a sheet in order at an unsnapped sheet position. Skipped: records
// without a comma, with "AUSBLENDEN" or with "HINTERGRUND=". A record strictly nearer than the
// running minimum (starting at 10) becomes the nearest, so the earlier of equal ones wins.
HitResult hitTest(std::string_view content, SheetPoint point);

// "FEHLER FINDOBJ.|" and the step, shown with the single button kFindObjectErrorButton.
std::string findObjectErrorText(int step);
inline constexpr std::string_view kFindObjectErrorButton = "OK";

}  // namespace mobi
