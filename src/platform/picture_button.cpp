#include <QPainter>

#include "platform/canvas_qt.h"
#include "platform/picture_button_qt.h"
#include "platform/picture_handles.h"

namespace mobi::platform {

PictureButton::PictureButton(int pictureUp, int pictureDown, QWidget* parent)
    : QAbstractButton(parent), m_up(pictureUp), m_down(pictureDown) {
  // Pressing and releasing change the face, so both redraw the whole button; what lies under
  // the parts a picture leaves free is the window's own drawing.
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureButton::setPictures(int pictureUp, int pictureDown) {
  if (pictureUp == m_up && pictureDown == m_down) return;
  m_up = pictureUp;
  m_down = pictureDown;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  const PixelImage* picture = pictureForHandle(isDown() ? m_down : m_up);
  if (!picture) return;
  QPainter painter(this);
  const QImage& image = qImage(*picture);
  int w = std::min(width(), image.width());
  int h = std::min(height(), image.height());
  painter.drawImage(QPoint(0, 0), image, QRect(0, 0, w, h));
}

}  // namespace mobi::platform
