#include "install/ui/installer_screen.h"

#include <QFont>
#include <QPainter>

#include "install/ui/install_dialog.h"
#include "install/ui/title_screen.h"

namespace mobi::install::ui {

QImage installerScreenPicture(const TitleScreen& title, InstallDialog& dialog) {
  QImage picture(title.size(), QImage::Format_RGB32);
  QPainter painter(&picture);
  drawTitleScreen(painter, picture.width(), picture.height(), title.lines());
  if (!dialog.isVisible()) return picture;
  // Without a window manager the dialog has no frame of its own: a plain one stands in for it,
  // so that the picture shows the caption as a person sees it.
  constexpr int kCaption = 20;
  QRect client(dialog.screenPosition() - title.geometry().topLeft(), dialog.size());
  QRect frame = client.adjusted(-1, -kCaption - 1, 1, 1);
  painter.fillRect(frame, QColor(0, 0, 128));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(frame.left() + 6, frame.top(), frame.width() - 12, kCaption),
                   Qt::AlignVCenter | Qt::AlignLeft, dialog.windowTitle());
  painter.drawPixmap(client.topLeft(), dialog.grab());
  return picture;
}

}  // namespace mobi::install::ui
