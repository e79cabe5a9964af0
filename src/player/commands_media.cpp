// Sound, video and animation through the media command service.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "platform/beep.h"
#include "platform/busy_cursor.h"
#include "platform/controls.h"
#include "platform/controls_pointer.h"
#include "platform/media_module.h"
#include "platform/window.h"
#include "platform/window_numbers.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/media_controls.h"
#include "player/media_link.h"
#include "player/media_loop.h"
#include "player/presentation_window.h"
#include "player/video_window.h"

namespace mobi::player {

void handlePlaySound(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  // Its own trap: a sound that fails ends silently.
  try {
    auto found = in.locateOrReport(args.s(1));
    if (!found) return;
    const std::string& path = *found;
    platform::BusyCursor busy;
    sendMedia(in.context(), "close all");
    std::string reply = sendMedia(in.context(), "open " + path + " alias sound").text;
    if (!trimBlanks(reply).empty()) {
      sendMedia(in.context(), "play sound from 1");
      return;
    }
    playSoundFile(in.context(), path);
  } catch (...) {
  }
}

namespace {

using platform::kPresentationWindow;

double replyValue(const platform::MediaResult& r) { return parseNumber(r.text); }

// Width and height from the answer to "WHERE SOFTVIDEO destination" ("left top width height"):
// the height after the last blank, the width after the blank before it.
void askSize(Interpreter& in, int& width, int& height) {
  std::string reply = trimmed(sendMedia(in.context(), "WHERE SOFTVIDEO destination").text);
  size_t blank = reply.rfind(' ');
  height = toInt16(parseNumber(blank == std::string::npos ? reply : reply.substr(blank + 1)));
  reply = blank == std::string::npos ? std::string() : trimmed(reply.substr(0, blank));
  blank = reply.rfind(' ');
  width = toInt16(parseNumber(blank == std::string::npos ? reply : reply.substr(blank + 1)));
}

std::string putCommand(int x, int y, int w, int h) {
  return "PUT SOFTVIDEO destination at " + formatInt(x) + " " + formatInt(y) + " " + formatInt(w) +
         " " + formatInt(h);
}

void playVideo(Interpreter& in, int mode, const std::string& file, int x, int y, int a, int b) {
  sendMedia(in.context(), "close all");
  auto found = in.locateOrReport(file);
  if (!found) return;
  const std::string& path = *found;
  in.state().mediaUsed = true;
  std::string reply;
  {
    platform::BusyCursor busy;
    reply =
        trimmed(sendMedia(in.context(), "OPEN " + path + " TYPE AVIVIDEO ALIAS SOFTVIDEO").text);
  }
  if (reply.empty()) {
    in.reportRuntimeError(RuntimeError::VideoSupportMissing);
    return;
  }
  if (a <= 0 || b <= 0) askSize(in, a, b);
  makeMainCurrent(in);

  int videoWindow = kPresentationWindow;
  if (mode == 1) {
    openVideoWindow(in.context().trace(), path, a, b);
    videoWindow = kVideoWindow;
    x = y = 0;
  } else {
    a = std::abs(a - x);
    b = std::abs(b - y);
    in.windows().extendContent(x, y, x + a, y + b);
    createMediaControls(in.context().trace(), kPresentationWindow, x, y + b,
                        std::max(a, 90) - 3 * kMediaButtonWidth);
  }
  sendMedia(in.context(), "WINDOW SOFTVIDEO HANDLE " + formatInt(videoWindow));
  sendMedia(in.context(), putCommand(x, y, a, b));

  double length = replyValue(sendMedia(in.context(), "status SOFTVIDEO length"));
  platform::setControlRange(videoWindow, kPositionSlider, 1,
                            static_cast<int>(std::trunc(length)) + 1);
  sendMedia(in.context(), "PLAY SOFTVIDEO");
  MediaLoopOptions loop;
  loop.length = length;
  loop.sliderWindow = videoWindow;
  // A video in its own window stays at its end until the user closes it.
  loop.endsAtEnd = mode != 1;
  runMediaLoop(in, loop);
  sendMedia(in.context(), "CLOSE SOFTVIDEO");

  if (mode == 1) {
    platform::closeWindow(kVideoWindow);
    makeMainCurrent(in);
  } else {
    destroyMediaControls(in.context().trace(), kPresentationWindow);
  }
}

void playAnimation(Interpreter& in, int mode, const std::string& file, int x, int y, int w, int h) {
  // A sheet's animation (mode 0) names the corners of its rectangle, as a sheet's video does;
  // the actions' mode 1 gives width and height.
  if (mode != 1 && w > 0 && h > 0) {
    w = std::abs(w - x);
    h = std::abs(h - y);
  }
  auto found = in.locateOrReport(file);
  if (!found) return;
  const std::string& path = *found;
  in.state().mediaUsed = true;
  {
    platform::BusyCursor busy;
    // Whether the driver took the file is not asked: a failed open shows in what follows.
    sendMedia(in.context(), "OPEN " + path + " TYPE ANIMATION1 ALIAS SOFTVIDEO");
    sendMedia(in.context(), "WINDOW SOFTVIDEO HANDLE 0");
  }
  if (w <= 0 || h <= 0) askSize(in, w, h);
  sendMedia(in.context(), putCommand(x, y, w, h));
  sendMedia(in.context(), "PLAY SOFTVIDEO");
  sendMedia(in.context(), "SEEK SOFTVIDEO TO 1");
  auto driverWindow =
      static_cast<int64_t>(replyValue(sendMedia(in.context(), "STATUS SOFTVIDEO WINDOW HANDLE")));
  MediaLoopOptions loop;
  if (driverWindow > 0) {
    makeMainCurrent(in);
    platform::Point mouse = platform::pointerPosition(kPresentationWindow);
    platform::Size client = platform::clientSize(kPresentationWindow);
    int left = static_cast<int>(std::trunc(std::min<double>(mouse.x, client.width - 1.2 * w)));
    int top = static_cast<int>(std::trunc(std::min<double>(mouse.y, client.height - 1.2 * h)));
    in.context().media().moveOwnWindow(driverWindow, left, top, w, h);
    loop.driverWindow = driverWindow;
    x = y = 0;
    sendMedia(in.context(), putCommand(x, y, w, h));
  } else {
    createMediaControls(in.context().trace(), in.state().currentWindow, x, y + h,
                        std::max(w, 90) - 3 * kMediaButtonWidth);
  }
  loop.length = replyValue(sendMedia(in.context(), "status SOFTVIDEO length"));
  sendMedia(in.context(), "PLAY SOFTVIDEO");
  loop.mouseEnds = true;
  runMediaLoop(in, loop);
  // Controls made for an animation without a window of its own stay where they are.
  sendMedia(in.context(), "CLOSE SOFTVIDEO");
}

}  // namespace

void handlePlayAvi(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  // Its own trap: a video that fails takes its window with it and beeps.
  try {
    playVideo(in, args.n(0), args.s(1), args.n(2), args.n(3), args.n(4), args.n(5));
  } catch (...) {
    platform::closeWindow(kVideoWindow);
    platform::beep();
  }
}

void handlePlayAni(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  // Its own trap: an animation that fails beeps.
  try {
    playAnimation(in, args.n(0), args.s(1), args.n(2), args.n(3), args.n(4), args.n(5));
  } catch (...) {
    platform::beep();
  }
}

}  // namespace mobi::player
