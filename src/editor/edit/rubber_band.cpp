/*
 * Turns object coordinates into drawable figures and tracks the one figure on the screen, so that
 * each change erases exactly what was drawn before.
 */
#include "editor/edit/rubber_band.h"

namespace mobi {

Figure outlineFigure(const ObjectCoordinates& c) {
  FigureKind kind = FigureKind::Rectangle;
  if (c.shape == ObjectShape::Ellipse) kind = FigureKind::Ellipse;
  if (c.shape == ObjectShape::Segment) kind = FigureKind::Line;
  return {kind, c.x1, c.y1, c.x2, c.y2};
}

XorUpdate XorFigure::show(const Figure& figure) {
  if (m_shown && *m_shown == figure) return {};
  // Built before m_shown is overwritten, because it carries the old figure to erase.
  XorUpdate update{m_shown, figure};
  m_shown = figure;
  return update;
}

XorUpdate XorFigure::hide() {
  XorUpdate update{m_shown, std::nullopt};
  m_shown.reset();
  return update;
}

}  // namespace mobi
