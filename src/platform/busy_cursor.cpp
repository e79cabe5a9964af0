#include "platform/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace mobi::platform {

// The pointer belongs to the GUI application: tools and benchmarks that run without widgets
// have one of those too, and without any application there is no pointer to change.
BusyCursor::BusyCursor() {
  if (QGuiApplication::instance()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace mobi::platform
