/*
 * Works out a place for the video's window from the mouse pointer and the presentation window's
 * client size, opens it, then lays the media controls along the bottom of the client area it
 * really got.
 */
#include "player/video_window.h"

#include <algorithm>
#include <cmath>

#include "common/dospath.h"
#include "platform/controls_pointer.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/media_controls.h"

namespace mobi::player {

void openVideoWindow(platform::Trace& trace, const std::string& path, int width, int height) {
  const int main = platform::kPresentationWindow;
  platform::Size client = platform::clientSize(main);
  platform::Point mouse = platform::clientToScreen(main, platform::pointerPosition(main));
  platform::WindowSpec spec;
  spec.frame = platform::FrameKind::Caption;
  spec.closeBox = true;
  spec.minimizeBox = true;
  spec.title = fileNameOf(path);
  // The factor 1.2 leaves a margin of a fifth of the video's width: with a client width of 640 and
  // a video 320 wide, x is at most 640 - 384 = 256.
  spec.x = static_cast<int>(std::trunc(std::min<double>(mouse.x, client.width - 1.2 * width)));
  spec.y = static_cast<int>(std::trunc(std::min<double>(mouse.y, client.height - 1.2 * height)));
  // Opened at once with the outer size the old window was given right after it was made.
  spec.width = width;
  spec.height = height + kVideoWindowExtra;
  platform::openWindow(kVideoWindow, spec);
  // Measured only after opening, because the control row is placed from the actual client height.
  platform::Size inner = platform::clientSize(kVideoWindow);
  createMediaControls(trace, kVideoWindow, 0, inner.height - kMediaControlHeight,
                      inner.width - 3 * kMediaButtonWidth);
}

}  // namespace mobi::player
