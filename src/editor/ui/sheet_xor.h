#pragma once
// What the mouse work draws over a rendered sheet: the rubber bands, the dragged outlines and the
// selection handles, all in XOR with a white pen, so that drawing the same thing again removes
// it and the sheet underneath never needs repainting for them.

#include <string_view>

#include "editor/edit/rubber_band.h"
#include "editor/edit/sheet_geometry.h"
#include "platform/pixel_image.h"

namespace mobi::editor {

// The sheet position shown at the window's top left corner: the slot's scroll offsets.
using ScrollOrigin = SheetPoint;

// Each returns the window pixels it touched (empty when none), for the window to show them.
// A figure: the rectangle with its right and bottom edge left out, the line without its end
// point, the ellipse inside the box of centre and radii. Figures reaching far beyond the window
// are cut to it first, so bad coordinates cost no more than a window-sized figure.
platform::Rect xorFigure(platform::PixelImage& image, const Figure& figure, ScrollOrigin origin);
// Erases the old figure, then draws the new one.
platform::Rect xorUpdate(platform::PixelImage& image, const XorUpdate& update, ScrollOrigin origin);
// The 5 x 5 handle squares of a record; none for records the mouse skips.
platform::Rect xorHandles(platform::PixelImage& image, std::string_view record,
                          ScrollOrigin origin);

// The smallest rectangle holding both.
platform::Rect unitedRect(const platform::Rect& a, const platform::Rect& b);

}  // namespace mobi::editor
