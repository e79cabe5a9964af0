/*
 * Paints a fixed picture of 130 by 240 pixels with QPainter and returns it as a QImage. All
 * coordinates are absolute, and each shape covers what was painted before it, so the order of the
 * steps matters: background, monitor, arrow, diskettes.
 */
#include "packager/ui/assistant_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mobi::packager {

QImage assistantPicture() {
  constexpr int kWidth = 130, kHeight = 240;
  // A new QImage holds undefined pixels; the gradient must fill the whole rectangle.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(0, 0, 160));
  sky.setColorAt(1, QColor(0, 120, 220));
  p.fillRect(image.rect(), sky);

  // The monitor with the presentation on its screen.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(200, 200, 200));
  p.drawRoundedRect(QRectF(15, 20, 100, 78), 6, 6);
  p.setBrush(QColor(20, 60, 140));
  p.drawRect(QRectF(23, 27, 84, 60));
  p.setBrush(QColor(255, 220, 60));
  p.drawEllipse(QPointF(50, 50), 10, 10);
  p.setBrush(QColor(60, 170, 80));
  QPainterPath hills;
  hills.moveTo(23, 87);
  // The curve ends on the right edge of the screen, 23 + 84 = 107, and the outline closes along
  // its bottom, 27 + 60 = 87.
  hills.cubicTo(45, 62, 70, 90, 107, 66);
  hills.lineTo(107, 87);
  hills.closeSubpath();
  p.drawPath(hills);
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(QRectF(55, 98, 20, 10));
  p.drawRect(QRectF(35, 108, 60, 6));

  // The arrow from the screen down to the diskettes.
  p.setBrush(QColor(255, 40, 40));
  p.setPen(Qt::NoPen);
  QPolygonF arrow;
  arrow << QPointF(58, 122) << QPointF(72, 122) << QPointF(72, 142) << QPointF(82, 142)
        << QPointF(65, 160) << QPointF(48, 142) << QPointF(58, 142);
  p.drawPolygon(arrow);

  // Three diskettes, fanned out.
  for (int k = 0; k < 3; ++k) {
    // Without save and restore the shift and rotation would add up from one diskette to the next.
    // The centres are (40,175), (58,183) and (76,191), turned by -12, 0 and 12 degrees.
    p.save();
    p.translate(40 + k * 18, 175 + k * 8);
    p.rotate(-12 + k * 12);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40 + k * 40, 40, 60 + k * 30));
    p.drawRect(QRectF(-22, -22, 44, 44));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(-10, -22, 20, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-16, 2, 32, 18));
    p.restore();
  }
  return image;
}

}  // namespace mobi::packager
