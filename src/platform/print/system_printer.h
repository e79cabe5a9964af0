#pragma once
// Platform-private: the Qt side of the print settings and of the system's printers, in the print
// module. Only code in src/platform includes this header.

#include <QPrinter>
#include <memory>

#include "platform/printer.h"

namespace mobi::platform {

struct PrintSettings::Impl {
  // The printer with its set-up as the last dialog left it; made on first use.
  std::unique_ptr<QPrinter> printer;
  QPrinter& qPrinter();
};

// The highest resolution pages are rendered at: a page is one picture in memory, and 300 dpi
// keeps an A4 page at 35 MB while one-pixel lines stay visible.
inline constexpr int kMaxPrintDpi = 300;

// A printer drawing context on the settings' printer (a system printer or a PDF file).
std::unique_ptr<Printer> makeSystemPrinter(QPrinter& printer);
// A printer's page layout with its margins at the device's own: page coordinates start at the
// top left of the area the printer can print on, as they did on the old platform, and not at
// Qt's default margins, which may lie where the printer cannot print.
QPageLayout printableAreaLayout(QPageLayout layout);

}  // namespace mobi::platform
