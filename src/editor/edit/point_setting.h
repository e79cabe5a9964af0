#pragma once
// Point setting: the author enters the points of a new object with the mouse. A state machine
// fed with the sheet window's button and pointer events (in sheet coordinates, unsnapped); it
// says what the status line shows and which rubber band to draw, and ends with the points.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/edit/rubber_band.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

enum class PointMode : int { Rectangle = 0, Line = 1, Ellipse = 2, Point = 3, Move = 4 };

// Mouse buttons as a set: the buttons held down after the event.
using MouseButtons = uint8_t;
inline constexpr MouseButtons kNoButton = 0;
inline constexpr MouseButtons kLeftButton = 1;
inline constexpr MouseButtons kRightButton = 2;
inline constexpr MouseButtons kMiddleButton = 4;

// The status-line prompts of a mode, first and second point (the point mode has no second).
std::string_view firstPointPrompt(PointMode mode);
std::string_view secondPointPrompt(PointMode mode);

struct PointResult {
  PointMode mode = PointMode::Rectangle;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool done = false;  // false: the author cancelled
  bool operator==(const PointResult&) const = default;
};

// The points after the mode's post-processing: rectangle corners ordered so that x1 <= x2 and
// y1 <= y2; lines and moves as entered; ellipses as centre and the radii |dx| and |dy|; the
// point mode repeats its point.
PointResult postProcessPoints(PointMode mode, SheetPoint first, SheetPoint second);

// The rubber band from the first point to the current one: the rectangle, the line, the
// ellipse around the first point, or for a move the object's outline moved by the difference.
// The point mode draws none.
std::optional<Figure> rubberBand(PointMode mode, SheetPoint first, SheetPoint current,
                                 const std::optional<ObjectCoordinates>& moveObject = std::nullopt);

// The trace line "points <mode> x1 y1 x2 y2 done|cancelled".
std::string formatPointsTrace(const PointResult& result);

class PointSetting {
 public:
  // held: the buttons down when point setting begins; it first waits until none is.
  // moveObject: the coordinates of the object the move mode shows as its outline.
  PointSetting(PointMode mode, int gridStep, MouseButtons held = kNoButton,
               std::optional<ObjectCoordinates> moveObject = std::nullopt);

  PointMode mode() const { return m_mode; }
  // The status line's text for the current step.
  std::string_view prompt() const;

  // Each returns what to erase and draw. A press of anything but the left button alone
  // cancels; a left press while following completes with that position as the second point.
  XorUpdate press(MouseButtons held, SheetPoint at);
  XorUpdate release(MouseButtons held, SheetPoint at);
  XorUpdate move(MouseButtons held, SheetPoint at);
  // The window went away or the editor must stop: ends as cancelled.
  XorUpdate cancel();

  // Done or cancelled, and the release of a completing press came.
  bool finished() const { return m_phase == Phase::Done || m_phase == Phase::Cancelled; }
  bool cancelled() const { return m_phase == Phase::Cancelled; }
  // The points: complete once the second press came (or the first release in point mode).
  PointResult result() const;
  // The figure on the screen now (for a repaint while point setting runs).
  const std::optional<Figure>& shownFigure() const { return m_figure.shown(); }

 private:
  enum class Phase {
    AwaitNoButton,
    AwaitFirstPress,
    FirstHeld,
    Following,
    SecondHeld,
    Done,
    Cancelled
  };
  XorUpdate endCancelled();

  PointMode m_mode;
  int m_gridStep;
  std::optional<ObjectCoordinates> m_moveObject;
  Phase m_phase;
  SheetPoint m_first{};
  SheetPoint m_current{};
  SheetPoint m_second{};
  XorFigure m_figure;
};

}  // namespace mobi
