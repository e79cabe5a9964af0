#pragma once
// The presentation window: its geometry from the property line, opening it at BEGINN(), the
// clearing step shared by BEGINN(), NEWWINDOW() and CLOSEWINDOW(, making it the current window
// again, and the visible part of the content that the drawing commands fill.

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace mobi::player {

class Interpreter;

// The seven fields of "PROJEKTEIGENSCHAFTEN=", every one 0 when the line is missing.
struct WindowProperties {
  int32_t width = 0;
  int32_t height = 0;
  int32_t size = 0;
  std::string title;
  bool scrollBars = false;
  bool titleBar = false;
  bool closeBox = false;
};

WindowProperties readProperties(const std::string& propertyLine);

// The outer geometry, frame and title of window 30 for a screen of the given size.
platform::WindowSpec presentationWindowSpec(const WindowProperties& properties,
                                            platform::Size screen);

// Lets the window system deliver what is pending until a few rounds find nothing more, as the
// old polling loops did before and after windows were made or cleared.
void settleMessages(Interpreter& in);

// BEGINN(): in a presentation run opens window 30 from the property line, clears it and starts
// its paint block; in the edit view selects the editor's window instead.
void beginPresentation(Interpreter& in);
// resetWindow(): sub-window and controls gone, offsets 0, clip to the client area.
void resetWindow(Interpreter& in);
// Makes the main window current again: its client size, clip to it, origin (-offsetX, offsetY).
void makeMainCurrent(Interpreter& in);
// Closes the viewer, the sub-window and window 30.
void closePresentationWindows(Interpreter& in);

// The visible part of the current target's content, in content coordinates, and the client
// size that goes with it (the sub-window's in sub-window mode).
struct VisibleArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};
VisibleArea visibleArea(Interpreter& in);

// The clip of the whole target (the client area, or the sub-window's size) and its drawing
// origin from the scroll position.
void restoreTargetClip(Interpreter& in);

}  // namespace mobi::player
