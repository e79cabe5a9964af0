#include "platform/print_backend.h"
#include "platform/program_module.h"

// Defined where the print module's objects are linked into the program itself (tests); the
// programs load the module instead.
extern "C" const mobi::platform::SystemPrintBackend* mobiSystemPrint() __attribute__((weak));

namespace mobi::platform {

const SystemPrintBackend* systemPrint() {
  using Entry = const SystemPrintBackend* (*)();
  // shared: the module, loaded once for the program; what it remembers lives in the context.
  static const SystemPrintBackend* backend = [] {
    Entry entry = mobiSystemPrint ? mobiSystemPrint
                                  : reinterpret_cast<Entry>(loadModuleEntry(
                                        kPrintModuleFile, "mobiSystemPrint", "MOBI_DEBUG_PRINT"));
    return entry ? entry() : nullptr;
  }();
  return backend;
}

}  // namespace mobi::platform
