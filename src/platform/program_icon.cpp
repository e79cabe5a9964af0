/*
 * Makes one icon on the first call, when QGuiApplication must already exist.
 */
#include "platform/program_icon_qt.h"

#include <QPixmap>

#include "icons/mobi.xpm"

namespace mobi::platform {

QIcon programIcon() {
  static const QIcon icon{QPixmap(mobi_icon_xpm)};
  return icon;
}

}  // namespace mobi::platform
