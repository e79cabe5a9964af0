/*
 * Decodes one picture file, opens a captioned window sized around it and runs its own event loop
 * until that window is done with. The decoded picture stays in a local variable throughout, so a
 * repaint stretches it again to the client area of that moment. A picture that cannot be loaded is
 * reported before a window is opened.
 */
#include "player/picture_viewer.h"

#include <algorithm>
#include <cmath>

#include "common/dospath.h"
#include "platform/bitmap.h"
#include "platform/busy_cursor.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/snapshot.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"

namespace mobi::player {

namespace {

// Draws into the window's image and then marks the window invalid, so that the new content reaches
// the screen. Does nothing while the window has no image.
void drawStretched(const platform::PixelImage& picture) {
  platform::PixelImage* image = platform::windowImage(platform::kViewerWindow);
  if (!image) return;
  platform::Canvas c(*image);
  platform::Size client = platform::clientSize(platform::kViewerWindow);
  c.drawPictureStretched(picture, 0, 0, client.width, client.height);
  platform::invalidateWindow(platform::kViewerWindow);
}

}  // namespace

void showPictureViewer(Interpreter& in, const std::string& path) {
  auto& queue = in.context().events();
  // The viewer opens once the mouse buttons are released, so that the click that asked for it
  // does not reach it.
  while (platform::mouseButtonsDown() && !queue.timeLimitPassedWhileRunning())
    queue.processPending();

  // The picture is declared outside the block because the loop below still draws from it; the busy
  // cursor ends with the block, before an error is reported or the window opens.
  platform::DecodedPicture picture;
  {
    platform::BusyCursor busy;
    picture = platform::loadPicture(path, &in.windows().palette);
  }
  if (!picture) {
    in.reportRuntimeError(RuntimeError::PictureNotLoaded, path);
    return;
  }
  const platform::Size screen = platform::screenSize();
  const platform::FontMetrics& metrics = in.windows().target().fontMetrics();
  // A picture 200 wide with an average character width of 8 gives 208. The lower limit is applied
  // last, so 50 wins over a smaller picture and a smaller screen alike.
  const int width =
      std::max(50, std::min(screen.width, picture.image.width() + metrics.averageCharWidth));
  const int height =
      std::max(50, std::min(screen.height, picture.image.height() + 2 * metrics.lineHeight()));

  platform::WindowSpec spec;
  spec.frame = platform::FrameKind::Caption;
  spec.closeBox = true;
  spec.sizable = true;
  spec.title = fileNameOf(path);
  spec.width = width;
  spec.height = height;
  spec.x = static_cast<int>(std::trunc(screen.width * 0.5 - width * 0.5));
  spec.y = static_cast<int>(std::trunc(screen.height * 0.5 - height * 0.5));
  platform::openWindow(platform::kViewerWindow, spec);
  drawStretched(picture.image);
  platform::writeSnapshot();

  for (;;) {
    std::optional<platform::Event> e = queue.wait(std::nullopt);
    if (!e) continue;
    using platform::EventKind;
    if (e->kind == EventKind::InputExhausted || e->kind == EventKind::TimeLimit) {
      in.state().quitConfirmed = true;
      break;
    }
    // The two events that end the run are tested before this line, since they count whatever
    // window they name. Other windows' events are taken from the queue and dropped.
    if (e->window != platform::kViewerWindow) continue;
    if (e->kind == EventKind::Repaint) drawStretched(picture.image);
    if (e->kind == EventKind::Close) break;
    if (e->kind == EventKind::KeyDown && e->key == platform::key::Escape) break;
  }
  platform::closeWindow(platform::kViewerWindow);
}

}  // namespace mobi::player
