#pragma once
// Paint blocks: the script stretch that draws a window, marked by PAINT_START( and PAINT_END(,
// and replayed whenever the window must be drawn again or was scrolled.

namespace mobi::player {

class Interpreter;

// The current read position becomes the start (or end) of the window's block.
void recordPaintStart(Interpreter& in, int window);
void recordPaintEnd(Interpreter& in, int window);
// The end of the current window's block becomes the larger of itself and the position.
void extendPaintBlock(Interpreter& in, double position);
// Runs the window's block again (as a repaint, or for scrolling), then refreshes the sub-window;
// a request during a replay is ignored.
void replayPaintBlock(Interpreter& in, int window, bool asRepaint);

}  // namespace mobi::player
