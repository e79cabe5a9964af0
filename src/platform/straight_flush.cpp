#include <QBackingStore>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "platform/straight_flush_qt.h"

namespace mobi::platform {

namespace {

bool isPlain32Bit(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ||
         format == QImage::Format_ARGB32;
}

// Child widgets (controls, a sub-window) are painted into the same store; pixels of the client
// copied there would cover them.
bool childCovers(const QWidget& client, const QRect& rect) {
  for (const QObject* object : client.children()) {
    const auto* child = qobject_cast<const QWidget*>(object);
    if (child && !child->isWindow() && child->isVisible() && child->geometry().intersects(rect))
      return true;
  }
  return false;
}

}  // namespace

bool flushStraight(QWidget& client, const QImage& picture, const QRect& rect) {
  // Only a client that lies straight in its top-level window, whose other children (borders,
  // scroll bars, the menu bar) keep out of its area, is clipped by nothing but its own size.
  QWidget* top = client.parentWidget();
  if (!top || !top->isWindow() || !client.isVisible() || !client.updatesEnabled()) return false;
  QWindow* window = top->windowHandle();
  QBackingStore* store = top->backingStore();
  if (!window || !store || !window->isExposed() || window->devicePixelRatio() != 1.0) return false;
  const QRect area = rect & client.rect() & picture.rect();
  if (area.isEmpty() || !isPlain32Bit(picture.format()) || childCovers(client, area)) return false;
  const QRect inStore = area.translated(client.pos());
  const QRegion region(inStore);
  store->beginPaint(region);
  // The store's image as it is once painting began (it may be new then); a store that cannot
  // take the pixels gets the region repainted as usual, whatever beginning cleared.
  QPaintDevice* device = store->paintDevice();
  auto* image = static_cast<QImage*>(device);
  if (!device || device->devType() != QInternal::Image || !isPlain32Bit(image->format()) ||
      !image->rect().contains(inStore)) {
    store->endPaint();
    return false;
  }
  const size_t bytes = static_cast<size_t>(area.width()) * 4;
  for (int row = 0; row < area.height(); ++row) {
    const uchar* from = picture.constScanLine(area.top() + row) + size_t(area.left()) * 4;
    uchar* to = image->scanLine(inStore.top() + row) + size_t(inStore.left()) * 4;
    std::memcpy(to, from, bytes);
  }
  store->endPaint();
  store->flush(region, window);
  return true;
}

}  // namespace mobi::platform
