#include "platform/controls_pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include "platform/context_access.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

// Where the run's pointer is where the window system shows none.
struct KeptPointer {
  Point position;
};
Point& keptPosition() { return detail::liveContext().table<KeptPointer>().position; }

// The real pointer only where the window system shows one to a user.
QWidget* screenClient(int window) {
  if (!QGuiApplication::instance() || QGuiApplication::platformName() == "offscreen")
    return nullptr;
  const RegisteredWindow* w = registeredWindow(window);
  return w && w->client && w->client->isVisible() ? w->client : nullptr;
}

}  // namespace

Point pointerPosition(int window) {
  if (QWidget* client = screenClient(window)) {
    QPoint p = client->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
  }
  return keptPosition();
}

void setPointerPosition(int window, Point position) {
  keptPosition() = position;
  if (QWidget* client = screenClient(window))
    QCursor::setPos(client->mapToGlobal(QPoint(position.x, position.y)));
}

}  // namespace mobi::platform
