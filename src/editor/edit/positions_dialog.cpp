/*
 * Translates between the coordinates in a record and the four numbers of the dialog, in both
 * directions. Ellipses pass through unchanged, since their second pair already holds the radii;
 * for other shapes the second point is shown as a distance from the first and added back on the
 * way in.
 */
#include "editor/edit/positions_dialog.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "editor/edit/object_coordinates.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

std::optional<PositionValues> positionValues(std::string_view record) {
  std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
  if (!c) return std::nullopt;
  PositionValues v;
  v.ellipse = c->shape == ObjectShape::Ellipse;
  if (v.ellipse) {
    v.labels = {"x", "y", "Radius X", "Radius Y"};
    v.values = {c->x1, c->y1, c->x2, c->y2};
  } else {
    v.labels = {"x", "y", fromUtf8("Länge"), fromUtf8("Höhe")};
    // Points (10,20) and (110,70) show as 10, 20, 100, 50. A second point left of or above the
    // first gives a negative size.
    v.values = {c->x1, c->y1, clampCoordinate(1LL * c->x2 - c->x1),
                clampCoordinate(1LL * c->y2 - c->y1)};
  }
  return v;
}

std::string applyPositionValues(std::string_view record, const std::array<int32_t, 4>& v) {
  std::optional<ObjectCoordinates> old = readObjectCoordinates(record);
  if (!old) return std::string(record);
  ObjectCoordinates c = *old;
  c.x1 = v[0];
  c.y1 = v[1];
  if (c.shape == ObjectShape::Ellipse) {
    c.x2 = v[2];
    c.y2 = v[3];
  } else {
    // The size is added to the new first point, so changing only x from 10 to 30 moves the object:
    // x2 becomes 30 + 100 = 130.
    c.x2 = clampCoordinate(1LL * v[0] + v[2]);
    c.y2 = clampCoordinate(1LL * v[1] + v[3]);
  }
  return replaceCoordinates(record, c);
}

std::string applyPositionTexts(std::string_view record, const std::array<std::string, 4>& texts) {
  return applyPositionValues(
      record, {argInt32(texts[0]), argInt32(texts[1]), argInt32(texts[2]), argInt32(texts[3])});
}

}  // namespace mobi
