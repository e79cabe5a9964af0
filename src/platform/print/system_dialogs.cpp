// The system's print dialog and printer set-up form, and the entry point of the print module.

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <algorithm>

#include "platform/print/system_printer.h"
#include "platform/print_backend.h"

namespace mobi::platform {

namespace {

std::unique_ptr<Printer> chooseSystemPrinter(int32_t& copies, QWidget* parent,
                                             PrintSettings& settings, bool& failed) {
  failed = false;
  // A printer that has gone away since the last dialog makes the dialog fail; it then starts
  // once more from fresh settings, as the old dialog did after an extended error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    QPrinter& qp = settings.impl().qPrinter();
    qp.setCopyCount(std::max(1, copies));
    QPrintDialog dialog(&qp, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    if (dialog.exec() == QDialog::Accepted) {
      copies = qp.copyCount();
      // Every page is sent once; the count only travels to the next dialog.
      qp.setCopyCount(1);
      auto printer = makeSystemPrinter(qp);
      failed = !printer;
      return printer;
    }
    if (qp.isValid() || attempt == 1) break;
    settings.reset();
  }
  return nullptr;
}

bool systemPrinterSetup(QWidget* parent, PrintSettings& settings) {
  QPrinter& qp = settings.impl().qPrinter();
  QPageSetupDialog dialog(&qp, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

}  // namespace mobi::platform

// Looked up by name when the module is loaded; linked in directly where the print module's
// objects are part of the program (tests).
extern "C" __attribute__((visibility("default"))) const mobi::platform::SystemPrintBackend*
mobiSystemPrint() {
  static const mobi::platform::SystemPrintBackend backend{mobi::platform::chooseSystemPrinter,
                                                          mobi::platform::systemPrinterSetup};
  return &backend;
}
