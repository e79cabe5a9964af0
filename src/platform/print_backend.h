#pragma once
// Platform-private: what the print module offers the program. The system's printers, their
// dialogs and the print support library under them live in a module beside the program,
// MOBIPRINT.SO, loaded by the first print dialog, so that a start, and every run that never
// prints, loads none of them.

#include <cstdint>
#include <memory>

#include "platform/printer.h"

class QWidget;

namespace mobi::platform {

struct SystemPrintBackend {
  // The print dialog over parent, starting from the run's settings and leaving the choice in
  // them; copies is passed in and read back. The printer chosen, a null printer with failed set
  // when the printer cannot take the job, or none when cancelled.
  std::unique_ptr<Printer> (*choosePrinter)(int32_t& copies, QWidget* parent,
                                            PrintSettings& settings, bool& failed);
  // The printer set-up form over parent on the run's settings; true when confirmed.
  bool (*printerSetup)(QWidget* parent, PrintSettings& settings);
};

// The loaded module's functions; nullptr when the module cannot be loaded.
const SystemPrintBackend* systemPrint();

}  // namespace mobi::platform
