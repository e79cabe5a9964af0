/*
 * Traces the beep, then sounds it when a Qt application exists.
 */
#include "platform/beep.h"

#include <QApplication>

#include "platform/context_access.h"
#include "platform/trace.h"

namespace mobi::platform {

void beep() {
  trace("beep");
  if (qApp) QApplication::beep();
}

}  // namespace mobi::platform
