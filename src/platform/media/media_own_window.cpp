#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "platform/context_access.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/media/media_own_window_qt.h"

namespace mobi::platform {

MediaOwnWindow::MediaOwnWindow(int64_t handle, const QString& title, std::function<void()> onClose)
    : QWidget(nullptr, Qt::Window), m_handle(handle), m_onClose(std::move(onClose)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setWindowTitle(title);
}

void MediaOwnWindow::drawFrame(const MediaRect& rect, const MediaFrame& frame) {
  if (m_image.isNull() || rect.width <= 0 || rect.height <= 0) return;
  QImage picture(frame.pixels, frame.width, frame.height, frame.stride, QImage::Format_RGB32);
  QPainter painter(&m_image);
  painter.drawImage(QRect(rect.x, rect.y, rect.width, rect.height), picture);
  painter.end();
  update(rect.x, rect.y, rect.width, rect.height);
}

void MediaOwnWindow::clear() {
  m_image.fill(Qt::black);
  update();
}

void MediaOwnWindow::fitTo(const MediaRect& rect) {
  if (m_placed) return;
  int w = std::clamp(rect.x + rect.width, 1, 4096);
  int h = std::clamp(rect.y + rect.height, 1, 4096);
  if (w != width() || h != height()) resize(w, h);
  if (m_image.size() != size()) resizeEvent(nullptr);
}

void MediaOwnWindow::place(int x, int y, int outerWidth, int outerHeight) {
  m_placed = true;
  int dw = frameGeometry().width() - width();
  int dh = frameGeometry().height() - height();
  move(x, y);
  resize(std::clamp(outerWidth - dw, 1, 4096), std::clamp(outerHeight - dh, 1, 4096));
}

void MediaOwnWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, m_image);
}

void MediaOwnWindow::resizeEvent(QResizeEvent*) {
  if (m_image.size() == size()) return;
  QImage grown(size(), QImage::Format_RGB32);
  grown.fill(Qt::black);
  if (!m_image.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, m_image);
  }
  m_image = grown;
}

void MediaOwnWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends its animation; the device stays open until the player closes it.
  event->ignore();
  hide();
  if (m_onClose) m_onClose();
}

void MediaOwnWindow::keyPressEvent(QKeyEvent* event) {
  // The window takes the focus when it comes up, so Escape, which ends the animation, lands
  // here; the media loop reads it from the program's queue like a key on window 30.
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  Event e;
  e.kind = EventKind::KeyDown;
  e.key = key::Escape;
  detail::liveContext().events().post(e);
  event->accept();
}

}  // namespace mobi::platform
