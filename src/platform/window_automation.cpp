/*
 * Turns the input actions of an automated run into event records in the event queue, the same road
 * that real clicks, scrolling and the close box take. installWindowDeliveries hands deliver to the
 * automation of the live context, and each action then ends in post or is refused with false.
 * Separately, windowMediaHost gives the media service a way to draw video frames into a window's
 * backing image, which reaches the screen through the usual invalidation.
 */
#include "platform/window_automation.h"

#include <QImage>
#include <QPainter>

#include "platform/automation.h"
#include "platform/canvas_qt.h"
#include "platform/context_access.h"
#include "platform/events.h"
#include "platform/media/media_window_host.h"
#include "platform/window.h"
#include "platform/window_registry.h"

namespace mobi::platform {

namespace {

void post(const Event& e) { detail::liveContext().events().post(e); }

// The window a close box or a key reaches: the viewer while it is open, else the presentation.
int frontWindow() {
  if (windowOpen(kViewerWindow)) return kViewerWindow;
  if (windowOpen(kPresentationWindow)) return kPresentationWindow;
  return 0;
}

// True means that the action's events were posted; false means that its window is not open, has no
// scroll bars to scroll, or that the type is not handled here. Nothing is posted before a false.
bool deliver(const InputAction& a) {
  switch (a.type) {
    case InputAction::Type::Repaint: {
      if (!windowOpen(a.number)) return false;
      Event e;
      e.kind = EventKind::Repaint;
      e.window = a.number;
      post(e);
      return true;
    }
    case InputAction::Type::Scroll: {
      int window = a.sub ? kSubWindow : kPresentationWindow;
      if (!windowOpen(window) || !hasScrollBars(window)) return false;
      Event e;
      e.kind = EventKind::Scroll;
      e.window = window;
      e.vertical = a.vertical;
      e.scroll = a.scroll;
      e.thumb = a.thumb;
      post(e);
      return true;
    }
    case InputAction::Type::Mouse: {
      if (!windowOpen(kPresentationWindow)) return false;
      Event e;
      e.window = kPresentationWindow;
      // The sub-window's geometry is in client pixels of the presentation window, so the point is
      // compared without conversion. With the sub-window at 100,50 and 200 by 100 in size, a click
      // at 150,80 goes to it.
      if (windowOpen(kSubWindow) && windowGeometry(kSubWindow).contains(a.first, a.second))
        e.window = kSubWindow;
      e.x = a.first;
      e.y = a.second;
      e.kind = EventKind::MouseDown;
      e.buttons = a.buttons;
      post(e);
      // The record is used again, so that the release has the window and position of the press; no
      // button is held any more.
      e.kind = EventKind::MouseUp;
      e.buttons = 0;
      post(e);
      return true;
    }
    case InputAction::Type::Move: {
      if (!windowOpen(kPresentationWindow)) return false;
      Event e;
      e.kind = EventKind::MouseMove;
      e.window = kPresentationWindow;
      if (windowOpen(kSubWindow) && windowGeometry(kSubWindow).contains(a.first, a.second))
        e.window = kSubWindow;
      e.x = a.first;
      e.y = a.second;
      post(e);
      return true;
    }
    case InputAction::Type::Close: {
      // A window named by number is not replaced by the front window when it is closed: the action
      // fails. Only number 0 means the front window.
      int window = a.number ? (windowOpen(a.number) ? a.number : 0) : frontWindow();
      if (!window) return false;
      Event e;
      e.kind = EventKind::Close;
      e.window = window;
      post(e);
      return true;
    }
    default: return false;
  }
}

class WindowMediaHost : public MediaWindowHost {
 public:
  bool hasWindow(int64_t handle) const override {
    // The range is tested before the cast, since a 64-bit handle such as 4294967326 would
    // otherwise narrow to window 30.
    return handle > 0 && handle < 1000 && windowOpen(static_cast<int>(handle));
  }
  bool drawFrame(int64_t handle, const MediaRect& rect, const MediaFrame& frame) override {
    if (!hasWindow(handle)) return false;
    int number = static_cast<int>(handle);
    PixelImage* image = windowImage(number);
    // A frame without pixels or size draws nothing but still counts as delivered while the window
    // has an image.
    if (!image || !frame.pixels || frame.width <= 0 || frame.height <= 0) return image != nullptr;
    // The QImage only wraps the frame's pixels, so they must stay valid until drawImage is done.
    QImage source(frame.pixels, frame.width, frame.height, frame.stride, QImage::Format_RGB32);
    QPainter p(&qImage(*image));
    p.drawImage(QRect(rect.x, rect.y, rect.width, rect.height), source);
    p.end();
    invalidateWindow(number);
    return true;
  }
};

// Tells this delivery apart from the others a run installs once.
const char kWindowDeliveries = 0;

}  // namespace

void installWindowDeliveries() {
  detail::liveContext().automation().addDeliveryOnce(&kWindowDeliveries, deliver);
}

MediaWindowHost& windowMediaHost() {
  static WindowMediaHost host;
  return host;
}

}  // namespace mobi::platform
