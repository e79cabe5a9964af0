#pragma once
// What the transition effects and the running text need of the window they draw into: its
// canvas, its client size, its scroll offsets, a way to keep pending repaints from painting over
// the animation, and the timed wait between two steps. The window layer supplies it for the
// current window; tests supply one over a plain image.

#include <memory>

#include "platform/canvas.h"

namespace mobi::player {

class Interpreter;

namespace effects {

class EffectTarget {
 public:
  virtual ~EffectTarget() = default;

  // The drawing context of the current window, with the window's drawing state (colours, pen,
  // font, clip, origin) as the drawing commands left it. A wait may replace it (a repaint or a
  // scroll served there opens the sub-window again), so it is asked for again after every wait.
  virtual platform::Canvas& canvas() = 0;
  // The same context for drawing that stays inside `changed` (window coordinates), so that the
  // window need not bring the rest of its client area to the screen again; the rectangle
  // reaches the screen at the next showDrawing().
  virtual platform::Canvas& canvasWithin(const platform::Rect& changed) { return canvas(); }
  // Scrolls the pixels of `box` (window coordinates) on that context by (dx, dy); only what
  // changed reaches the screen at the next showDrawing().
  virtual void scrollWithin(const platform::Rect& box, int dx, int dy) {
    canvas().scrollRect(box, dx, dy);
  }
  virtual int clientWidth() const = 0;
  virtual int clientHeight() const = 0;
  // The scroll offsets in the interpreter's convention: the visible content runs from x =
  // offsetX and from y = -offsetY (offsetX >= 0, offsetY <= 0).
  virtual int offsetX() const = 0;
  virtual int offsetY() const = 0;

  // Marks the whole client area as painted, so that no repaint request queued meanwhile
  // replays the sheet over the animation.
  virtual void markClientValid() = 0;

  // The pixels drawn so far shall reach the screen: called after each step's drawing, before
  // its wait, and when the animation ends. Drawing through canvasWithin() is shown here at
  // once; a window that shows its backing image on every pass of the event loop needs nothing
  // else.
  virtual void showDrawing() {}

  // The timed wait between two steps. restartStepClock() starts the step: the following
  // waitStep(seconds) ends seconds after it, so the drawing done in between is part of the
  // pause. Window events are handled during the wait; it returns true when a user action made a
  // jump or quitting was confirmed.
  virtual void restartStepClock() = 0;
  virtual bool waitStep(double seconds) = 0;
};

// The target for the current window of a run, or nullptr while no window can be drawn into.
// Each command owns its own: a repaint served during a wait may replay another animation.
std::unique_ptr<EffectTarget> currentEffectTarget(Interpreter& in);

}  // namespace effects
}  // namespace mobi::player
