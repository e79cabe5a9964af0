#pragma once
// Sheet coordinates: a mouse position in a sheet window plus the slot's scroll offsets, snapped
// to the editor's grid, and the scroll offsets themselves.

#include <cstdint>

namespace mobi {

struct SheetPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const SheetPoint&) const = default;
};

// A window position turned into sheet coordinates by the slot's offsets (no snapping).
SheetPoint toSheetPoint(int32_t windowX, int32_t windowY, int32_t scrollX, int32_t scrollY);
// A sheet position turned back into the window's client coordinates.
SheetPoint toWindowPoint(SheetPoint sheet, int32_t scrollX, int32_t scrollY);

// step times value / step rounded to the nearest integer, exact halves to the even one (step
// 10: 15 gives 20, 25 gives 20). A step of 0 or less leaves the value as it is.
int32_t snapCoordinate(int32_t value, int step);
SheetPoint snapPoint(SheetPoint point, int step);

// The grid's dots stand at sheet coordinates that are multiples of the step, so in a window
// scrolled by an offset the first row or column of dots is this many pixels from the edge.
int32_t firstGridDot(int32_t scrollOffset, int step);

// Clamps a wide intermediate value (a coordinate plus a difference) into a record's range.
int32_t clampCoordinate(long long value);

// Scroll offsets change in steps of 2 pixels, between 0 and 2000 (scroll-bar positions 0 to
// 1000).
inline constexpr int32_t kMaxScrollOffset = 2000;
inline constexpr int32_t kScrollLineStep = 2;
inline constexpr int32_t kScrollPageStep = 20;

enum class ScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

// The new offset after a scroll action; position is the scroll-bar position of a thumb drag.
int32_t scrollOffsetAfter(int32_t offset, ScrollAction action, int32_t position = 0);
// The scroll-bar position that shows an offset.
inline int32_t scrollBarPosition(int32_t offset) { return offset / kScrollLineStep; }

}  // namespace mobi
