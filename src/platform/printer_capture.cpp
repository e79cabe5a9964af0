#include "platform/printer_capture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "platform/canvas_qt.h"
#include "platform/context_access.h"
#include "platform/events.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

bool captureWindowPicture(int number, WindowPicture& out) {
  const RegisteredWindow* w = registeredWindow(number);
  if (!w || !w->client) return false;
  QWidget* client = w->client;
  QWidget* frame = w->frame ? w->frame : client->window();
  const int width = client->width();
  const int height = client->height();
  if (width < 1 || height < 1) return false;

  QScreen* screen = client->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    out.dpiX = std::max(1, static_cast<int>(screen->logicalDotsPerInchX()));
    out.dpiY = std::max(1, static_cast<int>(screen->logicalDotsPerInchY()));
  }

  QPixmap shot;
  const QString platform = QGuiApplication::platformName();
  const bool screenHasPixels = platform != QLatin1String("offscreen") &&
                               platform != QLatin1String("minimal") &&
                               !platform.startsWith(QLatin1String("wayland"));
  if (screenHasPixels && screen && frame->isVisible()) {
    // A window opened just before may not be on the screen yet: the window system shows it in
    // its own time. Two seconds is far more than any display needs.
    QWindow* handle = frame->windowHandle();
    QElapsedTimer shown;
    shown.start();
    while (handle && !handle->isExposed() && shown.elapsed() < 2000) {
      detail::liveContext().events().processPending();
      QThread::msleep(2);
    }
    // What was drawn since the last wait is only in the window's backing image yet; it goes on
    // the screen now, so that the picture shows what the script drew.
    frame->repaint();
    QGuiApplication::sync();
    QRect outer = frame->frameGeometry();
    shot = screen->grabWindow(0, outer.x(), outer.y(), width, height);
  }
  out.fromScreen = !shot.isNull();
  if (shot.isNull()) shot = client->grab(QRect(0, 0, width, height));
  if (shot.isNull()) return false;
  QImage image = shot.toImage();
  if (image.width() != width || image.height() != height)
    image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  out.picture = pixelImageFrom(std::move(image));
  out.clientWidth = width;
  out.clientHeight = height;
  return !out.picture.isNull();
}

}  // namespace mobi::platform
