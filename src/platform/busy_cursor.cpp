#include "platform/busy_cursor.h"

#include <QApplication>

namespace mobi::platform {

BusyCursor::BusyCursor() {
  if (qApp) QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
  if (qApp) QApplication::restoreOverrideCursor();
}

}  // namespace mobi::platform
