#pragma once
// Moving and resizing the selected object with the mouse: the press decides (a handle resizes,
// anywhere else moves), the outline follows the snapped pointer in XOR while the left button is
// held, and the release gives the record rebuilt around its new coordinates.

#include <optional>
#include <string>
#include <string_view>

#include "editor/edit/object_coordinates.h"
#include "editor/edit/rubber_band.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

// The coordinates after the grabbed point went to a position: the opposite point stays. For
// ellipses the centre stays and the position gives the radii as in the ellipse mode; for
// rectangles the corners are ordered again so that x1 <= x2 and y1 <= y2; lines keep their
// direction.
ObjectCoordinates resizedCoordinates(const ObjectCoordinates& c, int handle, SheetPoint to);

struct DragResult {
  std::string record;    // the record rebuilt around the new coordinates
  bool changed = false;  // differs from the old one (blanks at the ends and case aside)
  bool operator==(const DragResult&) const = default;
};

class ObjectDrag {
 public:
  // Starts on a press at an unsnapped sheet position; empty for a record without coordinates.
  static std::optional<ObjectDrag> begin(std::string_view record, SheetPoint press, int gridStep);

  bool resizing() const { return m_handle >= 0; }
  int handle() const { return m_handle; }
  // "Objekt verschieben: Punkt setzen" while moving; resizing shows no prompt.
  std::string_view prompt() const;

  // The pointer moved with the left button held.
  XorUpdate follow(SheetPoint mouse);
  // The button was released there: the outline goes and the result says what to store.
  DragResult finish(SheetPoint release, XorUpdate* erase = nullptr);
  // The interaction was broken off: the outline goes, nothing changes.
  XorUpdate cancel() { return m_figure.hide(); }

  const std::optional<Figure>& shownFigure() const { return m_figure.shown(); }
  ObjectCoordinates coordinatesAt(SheetPoint mouse) const;

 private:
  ObjectDrag(std::string record, ObjectCoordinates c, SheetPoint press, int handle, int gridStep);

  std::string m_record;
  ObjectCoordinates m_start;
  SheetPoint m_snappedPress;
  int m_handle;
  int m_gridStep;
  XorFigure m_figure;
};

}  // namespace mobi
