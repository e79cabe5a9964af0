#pragma once
// The figures the sheet window draws in XOR with a white pen while the author enters points or
// drags an object: drawing a figure twice removes it, so each step says what to erase and what
// to draw.

#include <cstdint>
#include <optional>

#include "editor/edit/object_coordinates.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

enum class FigureKind { Rectangle, Line, Ellipse };

struct Figure {
  FigureKind kind = FigureKind::Rectangle;
  // Rectangle: two corners as entered (any order). Line: the end points. Ellipse: centre x,
  // centre y, radius x, radius y.
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Figure&) const = default;
};

// What a pointer step changes on the screen: first erase (XOR again) the old figure, then draw
// the new one. Both empty when nothing moved.
struct XorUpdate {
  std::optional<Figure> erase;
  std::optional<Figure> draw;
  bool empty() const { return !erase && !draw; }
  bool operator==(const XorUpdate&) const = default;
};

// The outline of an object as its shape draws it.
Figure outlineFigure(const ObjectCoordinates& c);

// Keeps the one figure that is on the screen and turns a new figure into an XorUpdate.
class XorFigure {
 public:
  XorUpdate show(const Figure& figure);
  XorUpdate hide();
  const std::optional<Figure>& shown() const { return m_shown; }

 private:
  std::optional<Figure> m_shown;
};

}  // namespace mobi
