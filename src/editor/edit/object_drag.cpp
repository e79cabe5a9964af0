/*
 * Turns a press, pointer moves and a release into new coordinates for one record. The press fixes
 * the starting coordinates and the handle, and each later position is computed from these alone,
 * so moves never accumulate and pointer events may be skipped. The outline and the final record
 * use the same calculation, so the release stores what the outline would show there.
 */
#include "editor/edit/object_drag.h"

#include <cstdlib>

#include "editor/edit/handles.h"

namespace mobi {

ObjectCoordinates resizedCoordinates(const ObjectCoordinates& c, int handle, SheetPoint to) {
  ObjectCoordinates out = c;
  if (handle < 0 || handle > 3) return out;
  if (c.shape == ObjectShape::Ellipse) {
    // Widened before subtracting, so that points far apart cannot overflow; the clamp then brings
    // the distance back into range.
    out.x2 = clampCoordinate(std::llabs(1LL * to.x - c.x1));
    out.y2 = clampCoordinate(std::llabs(1LL * to.y - c.y1));
    return out;
  }
  // Corner numbers: 0 (x1,y1), 1 (x1,y2), 2 (x2,y1), 3 (x2,y2).
  if (handle < 2)
    out.x1 = to.x;
  else
    out.x2 = to.x;
  if (handle % 2 == 0)
    out.y1 = to.y;
  else
    out.y2 = to.y;
  if (c.shape == ObjectShape::Rectangle) {
    // Dragging corner 0 of a rectangle with x from 10 to 50 to x = 70 gives 70 and 50, swapped to
    // 50 and 70. The handle stays valid because the next position starts again from the unswapped
    // coordinates.
    if (out.x1 > out.x2) std::swap(out.x1, out.x2);
    if (out.y1 > out.y2) std::swap(out.y1, out.y2);
  }
  return out;
}

std::optional<ObjectDrag> ObjectDrag::begin(std::string_view record, SheetPoint press,
                                            int gridStep) {
  std::optional<ObjectCoordinates> c = readObjectCoordinates(record);
  if (!c) return std::nullopt;
  // The handle is looked up at the unsnapped press, while the constructor snaps the press for
  // measuring movement.
  return ObjectDrag(std::string(record), *c, press, grabbedHandle(*c, press), gridStep);
}

ObjectDrag::ObjectDrag(std::string record, ObjectCoordinates c, SheetPoint press, int handle,
                       int gridStep)
    : m_record(std::move(record)),
      m_start(c),
      m_snappedPress(snapPoint(press, gridStep)),
      m_handle(handle),
      m_gridStep(gridStep) {}

std::string_view ObjectDrag::prompt() const {
  return resizing() ? std::string_view() : std::string_view("Objekt verschieben: Punkt setzen");
}

ObjectCoordinates ObjectDrag::coordinatesAt(SheetPoint mouse) const {
  SheetPoint snapped = snapPoint(mouse, m_gridStep);
  // Until the pointer leaves the press position the object stays as it is: a click on a handle
  // would otherwise pull the corner onto the click, or flatten an ellipse grabbed at its side.
  if (snapped == m_snappedPress) return m_start;
  if (resizing()) return resizedCoordinates(m_start, m_handle, snapped);
  return movedCoordinates(m_start, 1LL * snapped.x - m_snappedPress.x,
                          1LL * snapped.y - m_snappedPress.y);
}

XorUpdate ObjectDrag::follow(SheetPoint mouse) {
  return m_figure.show(outlineFigure(coordinatesAt(mouse)));
}

DragResult ObjectDrag::finish(SheetPoint release, XorUpdate* erase) {
  XorUpdate hidden = m_figure.hide();
  if (erase) *erase = hidden;
  ObjectCoordinates c = coordinatesAt(release);
  // Returning the stored text unrebuilt keeps its number spelling and any missing fields as they
  // were.
  if (c == m_start) return {m_record, false};
  std::string rebuilt = replaceCoordinates(m_record, c);
  return {rebuilt, !sameRecordText(rebuilt, m_record)};
}

}  // namespace mobi
