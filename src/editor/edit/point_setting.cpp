/*
 * Collects one or two points from mouse events by stepping m_phase from waiting for free buttons,
 * through the first click, following and the second press, to Done or Cancelled. The first point
 * is taken when the left button goes up, the second when it goes down again; both are snapped to
 * the grid. While following, move() feeds rubberBand() into m_figure, which remembers what is on
 * the screen, so the caller has to carry out every returned XorUpdate in order. result() then puts
 * the points into the form the mode needs.
 */
#include "editor/edit/point_setting.h"

#include <cstdlib>

#include "common/numbers.h"

namespace mobi {

namespace {

// The subtraction is done in 64 bits because 2000000000 - (-2000000000) doesn't fit in 32; the
// clamp brings the result back into range.
int32_t absDiff(int32_t a, int32_t b) { return clampCoordinate(std::llabs(1LL * a - b)); }

}  // namespace

std::string_view firstPointPrompt(PointMode mode) {
  switch (mode) {
    case PointMode::Rectangle:
    case PointMode::Line: return "1.) Anfangspunkt setzen";
    case PointMode::Ellipse: return "1.) Mittelpunkt setzen";
    case PointMode::Point: return "Punkt setzen";
    case PointMode::Move: return "Objekt verschieben: Punkt setzen";
  }
  return {};
}

std::string_view secondPointPrompt(PointMode mode) {
  switch (mode) {
    case PointMode::Rectangle:
    case PointMode::Line: return "2.) Endpunkt setzen";
    case PointMode::Ellipse: return "2.) Radius setzen";
    case PointMode::Point: return {};
    case PointMode::Move: return "Objekt verschieben: Punkt setzen";
  }
  return {};
}

PointResult postProcessPoints(PointMode mode, SheetPoint a, SheetPoint b) {
  PointResult r{mode, a.x, a.y, b.x, b.y, true};
  switch (mode) {
    case PointMode::Rectangle:
      // Each axis is ordered by itself: (50,80) and (20,90) become (20,80) and (50,90), which are
      // corners of the same rectangle.
      if (r.x1 > r.x2) std::swap(r.x1, r.x2);
      if (r.y1 > r.y2) std::swap(r.y1, r.y2);
      break;
    case PointMode::Ellipse:
      // From here on x2 and y2 are radii, not a point: centre (100,100) and second point (70,140)
      // give 30 and 40.
      r.x2 = absDiff(b.x, a.x);
      r.y2 = absDiff(b.y, a.y);
      break;
    case PointMode::Point:
      r.x2 = a.x;
      r.y2 = a.y;
      break;
    case PointMode::Line:
    case PointMode::Move: break;
  }
  return r;
}

std::optional<Figure> rubberBand(PointMode mode, SheetPoint first, SheetPoint current,
                                 const std::optional<ObjectCoordinates>& moveObject) {
  switch (mode) {
    case PointMode::Rectangle:
      // The corners stay unordered here, which Figure allows; only postProcessPoints sorts them.
      return Figure{FigureKind::Rectangle, first.x, first.y, current.x, current.y};
    case PointMode::Line: return Figure{FigureKind::Line, first.x, first.y, current.x, current.y};
    case PointMode::Ellipse:
      return Figure{FigureKind::Ellipse, first.x, first.y, absDiff(current.x, first.x),
                    absDiff(current.y, first.y)};
    case PointMode::Point: return std::nullopt;
    case PointMode::Move:
      // Without an object there is no outline to show, but the two points can still be entered.
      if (!moveObject) return std::nullopt;
      return outlineFigure(
          movedCoordinates(*moveObject, 1LL * current.x - first.x, 1LL * current.y - first.y));
  }
  return std::nullopt;
}

std::string formatPointsTrace(const PointResult& r) {
  return "points " + formatInt(static_cast<int>(r.mode)) + " " + formatInt(r.x1) + " " +
         formatInt(r.y1) + " " + formatInt(r.x2) + " " + formatInt(r.y2) +
         (r.done ? " done" : " cancelled");
}

// If a button is still down at the start, its release must not count as part of the first click,
// so the machine waits until no button is held.
PointSetting::PointSetting(PointMode mode, int gridStep, MouseButtons held,
                           std::optional<ObjectCoordinates> moveObject)
    : m_mode(mode),
      m_gridStep(gridStep),
      m_moveObject(std::move(moveObject)),
      m_phase(held == kNoButton ? Phase::AwaitFirstPress : Phase::AwaitNoButton) {}

std::string_view PointSetting::prompt() const {
  switch (m_phase) {
    case Phase::Following:
    case Phase::SecondHeld: return secondPointPrompt(m_mode);
    case Phase::Done:
    case Phase::Cancelled: return {};
    // Covers the phases before the first point is taken, so the first prompt stays up while the
    // first click is held.
    default: return firstPointPrompt(m_mode);
  }
}

XorUpdate PointSetting::endCancelled() {
  m_phase = Phase::Cancelled;
  return m_figure.hide();
}

XorUpdate PointSetting::press(MouseButtons held, SheetPoint at) {
  switch (m_phase) {
    case Phase::AwaitFirstPress:
      // held is the whole set after the press: left pressed while right is down gives 3, not 1,
      // and cancels.
      if (held != kLeftButton) return endCancelled();
      m_phase = Phase::FirstHeld;
      return {};
    case Phase::Following:
      if (held != kLeftButton) return endCancelled();
      m_second = snapPoint(at, m_gridStep);
      m_phase = Phase::SecondHeld;
      // The band goes at the press, but the phase waits for the release, so finished() turns true
      // only once the left button is up. Where that release happens doesn't matter.
      return m_figure.hide();
    default: return {};
  }
}

XorUpdate PointSetting::release(MouseButtons held, SheetPoint at) {
  switch (m_phase) {
    case Phase::AwaitNoButton:
      if (held == kNoButton) m_phase = Phase::AwaitFirstPress;
      return {};
    case Phase::FirstHeld:
      // Another button came up while the left one is still down; the first click goes on.
      if (held & kLeftButton) return {};
      m_first = snapPoint(at, m_gridStep);
      // Gives result() a defined second point if the entry is cancelled before the pointer moves.
      m_current = m_first;
      if (m_mode == PointMode::Point) {
        // The point mode ends after one click, so the second point, which result() reads, is
        // filled in here.
        m_second = m_first;
        m_phase = Phase::Done;
      } else {
        m_phase = Phase::Following;
      }
      return {};
    case Phase::SecondHeld:
      if (!(held & kLeftButton)) m_phase = Phase::Done;
      return {};
    default: return {};
  }
}

XorUpdate PointSetting::move(MouseButtons held, SheetPoint at) {
  // A pointer moving with no button down shows that the buttons held at the start are up, even
  // when their release went to another window.
  if (m_phase == Phase::AwaitNoButton && held == kNoButton) m_phase = Phase::AwaitFirstPress;
  // The band follows only while no button is down; a drag leaves it where it was.
  if (m_phase != Phase::Following || held != kNoButton) return {};
  m_current = snapPoint(at, m_gridStep);
  std::optional<Figure> band = rubberBand(m_mode, m_first, m_current, m_moveObject);
  if (!band) return {};
  return m_figure.show(*band);
}

XorUpdate PointSetting::cancel() {
  // Keeps a completed entry from turning into a cancelled one. Between the second press and its
  // release, cancelling still discards the points.
  if (finished()) return {};
  return endCancelled();
}

PointResult PointSetting::result() const {
  // Both points are fixed from the second press on, even before the release. In the other phases
  // the raw points come back with done false.
  if (m_phase == Phase::SecondHeld || m_phase == Phase::Done)
    return postProcessPoints(m_mode, m_first, m_second);
  PointResult r{m_mode, m_first.x, m_first.y, m_current.x, m_current.y, false};
  return r;
}

}  // namespace mobi
