#include "player/media_loop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/media_module.h"
#include "platform/window.h"
#include "player/interpreter.h"
#include "player/media_controls.h"
#include "player/media_link.h"

namespace mobi::player {

namespace {

using platform::Event;
using platform::EventKind;

double replyValue(const platform::MediaResult& r) { return parseNumber(r.text); }

// Waits until the next frame is due or an event arrives, and returns the event, if any. The old
// loop polled the queue and the device by turns without a pause; waiting here for whichever
// comes first keeps their order and leaves the processor alone. A device that plays nothing has
// nothing due: the loop then waits for the user.
std::optional<Event> waitForFrameOrEvent(platform::PlatformContext& context) {
  auto& queue = context.events();
  auto& media = context.media();
  int ms = media.msUntilNextFrame();
  std::optional<Event> e;
  if (ms < 0) {
    e = queue.wait(std::nullopt);
  } else {
    // At least a millisecond, so that virtual time moves on however often a frame is due.
    e = queue.wait(context.clock().nowMs() + std::max(ms, 1));
  }
  media.pump();
  return e;
}

}  // namespace

void runMediaLoop(Interpreter& in, const MediaLoopOptions& o) {
  auto& media = in.context().media();
  if (o.driverWindow) media.raiseOwnWindow(o.driverWindow);
  bool paused = false;
  std::optional<double> last;
  // An event that came while the loop waited is the one the next round takes.
  std::optional<Event> held;
  for (;;) {
    std::optional<Event> e =
        held ? std::exchange(held, std::nullopt) : in.context().events().poll();
    double position = replyValue(sendMedia(in.context(), "status SOFTVIDEO position"));
    if (!last || position != *last) {
      last = position;
      if (o.sliderWindow)
        platform::setControlPosition(o.sliderWindow, kPositionSlider,
                                     static_cast<int>(std::trunc(position)));
    }
    if (e) {
      switch (e->kind) {
        case EventKind::KeyDown:
          if (e->key == platform::key::Escape) return;
          break;
        case EventKind::Close: return;
        case EventKind::InputExhausted:
        case EventKind::TimeLimit:
          // The run ends as after a confirmed quit.
          in.state().quitConfirmed = true;
          return;
        case EventKind::Command:
          if (e->notification != platform::kNotifyClicked) break;
          if (e->controlId == kPlayButton) {
            if (paused) {
              sendMedia(in.context(), "PLAY SOFTVIDEO");
            } else {
              sendMedia(in.context(), "STOP SOFTVIDEO");
              sendMedia(in.context(), "PLAY SOFTVIDEO FROM 1");
            }
            paused = false;
          } else if (e->controlId == kPauseButton) {
            if (paused) {
              paused = false;
              sendMedia(in.context(), "PLAY SOFTVIDEO");
            } else {
              paused = true;
              sendMedia(in.context(), "PAUSE SOFTVIDEO");
            }
          } else if (e->controlId == kStopButton) {
            sendMedia(in.context(), "STOP SOFTVIDEO");
            paused = false;
          }
          break;
        case EventKind::Scroll: {
          if (!e->fromControl || e->controlId != kPositionSlider) break;
          double target = position;
          switch (e->scroll) {
            case platform::ScrollAction::LineUp: target = position - 1; break;
            case platform::ScrollAction::LineDown: target = position + 1; break;
            case platform::ScrollAction::PageUp: target = position - 10; break;
            case platform::ScrollAction::PageDown: target = position + 10; break;
            case platform::ScrollAction::Thumb: target = e->thumb; break;
          }
          if (target != *last) {
            target = std::max(std::min(target, o.length), 0.0);
            sendMedia(in.context(),
                      "SEEK SOFTVIDEO TO " + formatInt(static_cast<long long>(target)));
            // Play goes on from here.
            paused = true;
          }
          break;
        }
        default: break;
      }
    }
    if (o.mouseEnds &&
        (platform::mouseButtonsDown() || (e && e->kind == EventKind::MouseDown && e->buttons)))
      return;
    if (o.endsAtEnd && position == o.length && !paused) return;
    if (!e) held = waitForFrameOrEvent(in.context());
  }
}

}  // namespace mobi::player
