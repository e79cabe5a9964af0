#pragma once
// What the interpreter keeps of the sub-window (window 21): the label its lines start at,
// whether drawing goes to it, its place and size in the presentation window, its scroll offsets
// and the content size its scroll ranges come from. Coordinates and offsets follow those of the
// presentation window: x grows to the right, a vertical offset is 0 or below.

#include <cstdint>
#include <string>

namespace mobi::player {

struct SubWindowState {
  // The label of UFENSTER( ("UFENSTER_X.<name>.X"); empty when no sub-window is defined.
  std::string label;
  // The sub-window's lines are running: drawing, controls and content sizes go to it.
  bool isTarget = false;
  // The window was opened and has not been destroyed since.
  bool isOpen = false;
  // Its top left corner in the client area of the presentation window, from UNTERFENSTER(.
  int left = 0;
  int top = 0;
  // Its client size.
  int16_t width = 0;
  int16_t height = 0;
  // Its scroll offsets: scrollX is the content column at its left edge, scrollY the content
  // row at its top edge negated.
  int scrollX = 0;
  int scrollY = 0;
  // Largest right and bottom coordinates drawn into it since it was last opened.
  int32_t contentWidth = 1;
  int32_t contentHeight = 1;

  // A run starts with no sub-window defined, open or drawn into; the sizes are kept, since they
  // go with the run's windows (resetSizes).
  void resetForRun() {
    label.clear();
    isTarget = false;
    isOpen = false;
    left = top = 0;
    scrollX = scrollY = 0;
  }
  void resetSizes() {
    width = height = 0;
    contentWidth = contentHeight = 1;
  }
};

}  // namespace mobi::player
