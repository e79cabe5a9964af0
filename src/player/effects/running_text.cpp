#include "player/effects/running_text.h"

#include <algorithm>
#include <array>

#include "platform/character_stamps.h"
#include "player/effects/effect_target.h"

namespace mobi::player::effects {

using platform::Canvas;
using platform::Rect;

namespace {

// Widths of single characters in the font of the animation, measured once each: the font does
// not change while the text runs.
class CharWidths {
 public:
  CharWidths() { m_widths.fill(-1); }
  int operator()(const Canvas& canvas, char c) {
    int& w = m_widths[static_cast<unsigned char>(c)];
    if (w < 0) w = std::max(canvas.textWidth(std::string_view(&c, 1)), 0);
    return w;
  }

 private:
  std::array<int, 256> m_widths;
};

}  // namespace

void endRunningText(Canvas& canvas) {
  canvas.setDrawMode(platform::DrawMode::Copy);
  canvas.setTextBackground(platform::TextBackground::Opaque);
}

RunningTextResult runRunningText(EffectTarget& target, const RunningTextRequest& request) {
  Canvas& start = target.canvas();
  const int ox = target.offsetX(), oy = target.offsetY();
  const double pause = request.pause > 0 ? request.pause : 0.0;
  start.setDrawMode(platform::DrawMode::Copy);
  start.setTextBackground(platform::TextBackground::Transparent);
  // The box is given in content coordinates; the window shows them shifted by its scroll
  // offsets, and so does the drawing origin.
  const Rect box{request.x1 - ox, request.y1 + oy, request.x2 - ox, request.y2 + oy};
  start.setOrigin(-ox, oy);
  start.setClip(box);

  const std::string& t = request.text;
  const int64_t length = static_cast<int64_t>(t.size());
  // Positions past the end of the text are blanks: three after it, and one more for the
  // character that follows the last of them.
  auto charAt = [&](int64_t i) { return i < length ? t[static_cast<size_t>(i)] : ' '; };
  CharWidths width;
  // The characters come back pass after pass: each is drawn with a painter once.
  platform::CharacterStamps stamps;
  const int top = request.y2 - start.fontMetrics().lineHeight();

  RunningTextResult result;
  int64_t i = 0;
  bool waitedThisPass = false;
  while (!result.interrupted && (request.passes == 0 || result.completedPasses < request.passes)) {
    const char cur = charAt(i), next = charAt(i + 1);
    // A repaint or a scroll of the window during a wait replays the sheet on this context:
    // its opaque text background, the clip and origin of the whole window. The text keeps to
    // its box where it started and stays transparent.
    // Only the box changes, 50 times a second with the editor's pause: each step brings that
    // strip to the screen straight away, and not the whole client area at the next pass of
    // the event loop.
    Canvas& c = target.canvasWithin(box);
    c.setDrawMode(platform::DrawMode::Copy);
    c.setTextBackground(platform::TextBackground::Transparent);
    c.setOrigin(-ox, oy);
    c.setClip(box);
    stamps.draw(c, request.x2 - width(c, cur) - 2, top, cur);
    // The text moves left by the width of the next character, which then fits in at the edge.
    const int steps = width(c, next);
    for (int k = 0; k < steps; ++k) {
      target.restartStepClock();
      target.scrollWithin(box, -1, 0);
      target.markClientValid();
      target.showDrawing();
      ++result.pixelSteps;
      waitedThisPass = true;
      if (target.waitStep(pause)) {
        result.interrupted = true;
        break;
      }
    }
    if (++i > length + kTrailingBlanks - 1) {
      i = 0;
      ++result.completedPasses;
      // A font whose every character is zero wide would spin without ever looking at the
      // events; one wait per pass keeps the program answering.
      if (!waitedThisPass && !result.interrupted) {
        target.restartStepClock();
        result.interrupted = target.waitStep(pause);
      }
      waitedThisPass = false;
    }
  }

  Canvas& c = target.canvas();
  c.setClip({0, 0, std::max(target.clientWidth(), 0), std::max(target.clientHeight(), 0)});
  // The offsets as they are now: the window may have been scrolled during the run.
  c.setOrigin(-target.offsetX(), target.offsetY());
  endRunningText(c);
  target.showDrawing();
  return result;
}

}  // namespace mobi::player::effects
