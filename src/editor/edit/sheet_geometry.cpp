/*
 * Converts between window and sheet coordinates, snaps positions to the grid and computes scroll
 * offsets. The functions hold no state. Sums, differences and products are formed in long long and
 * narrowed only at the end, so extreme 32-bit inputs saturate instead of overflowing. toSheetPoint
 * and toWindowPoint undo each other unless a result was clamped.
 */
#include "editor/edit/sheet_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mobi {

int32_t clampCoordinate(long long value) {
  return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

SheetPoint toSheetPoint(int32_t windowX, int32_t windowY, int32_t scrollX, int32_t scrollY) {
  return {clampCoordinate(static_cast<long long>(windowX) + scrollX),
          clampCoordinate(static_cast<long long>(windowY) + scrollY)};
}

SheetPoint toWindowPoint(SheetPoint sheet, int32_t scrollX, int32_t scrollY) {
  return {clampCoordinate(static_cast<long long>(sheet.x) - scrollX),
          clampCoordinate(static_cast<long long>(sheet.y) - scrollY)};
}

int32_t snapCoordinate(int32_t value, int step) {
  if (step <= 0) return value;
  // Floor division keeps the remainder in 0..step-1 also for points left of or above the sheet,
  // so the rounding is the same on both sides of zero.
  long long v = value;
  long long q = v / step;
  long long r = v % step;
  if (r < 0) {
    r += step;
    --q;
  }
  // Step 10: 25 has q 2 and r 5, an exact half with even q, so it stays at 20. -15 is corrected to
  // q -2 and r 5 and gives -20. The test is != 0 because an odd negative q leaves -1.
  if (2 * r > step || (2 * r == step && q % 2 != 0)) ++q;
  return clampCoordinate(q * step);
}

SheetPoint snapPoint(SheetPoint point, int step) {
  return {snapCoordinate(point.x, step), snapCoordinate(point.y, step)};
}

int32_t firstGridDot(int32_t scrollOffset, int step) {
  if (step <= 0) return 0;
  // The offset is widened before the negation because the smallest int32_t has no 32-bit negative.
  // Offset 7, step 5: -7 % 5 is -2, plus 5 gives 3, where the dot at sheet position 10 appears.
  long long r = (-static_cast<long long>(scrollOffset)) % step;
  return static_cast<int32_t>(r < 0 ? r + step : r);
}

int32_t scrollOffsetAfter(int32_t offset, ScrollAction action, int32_t position) {
  long long next = offset;
  switch (action) {
    case ScrollAction::LineUp: next -= kScrollLineStep; break;
    case ScrollAction::LineDown: next += kScrollLineStep; break;
    case ScrollAction::PageUp: next -= kScrollPageStep; break;
    case ScrollAction::PageDown: next += kScrollPageStep; break;
    case ScrollAction::Thumb: next = static_cast<long long>(position) * kScrollLineStep; break;
    case ScrollAction::Top: next = 0; break;
    case ScrollAction::Bottom: next = kMaxScrollOffset; break;
  }
  // Each action passes through this clamp: PageDown at 1990 gives 2010 and ends at 2000.
  return static_cast<int32_t>(std::clamp<long long>(next, 0, kMaxScrollOffset));
}

}  // namespace mobi
