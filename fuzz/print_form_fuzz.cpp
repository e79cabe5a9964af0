// Feeds arbitrary print forms to the renderer on a small image printer; message boxes answer by
// themselves as in an automated run.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/platform_context.h"
#include "platform/printer.h"
#include "player/print_form_renderer.h"

using namespace mobi;

// The font system keeps what it learns about each face and each fallback for a character it is
// asked for, for the life of the program; that is a cache, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libQt6Gui\n";
}

// The run's services; message boxes answer by themselves under its automation. Never destroyed,
// as the application.
platform::PlatformContext& fuzzContext() {
  static auto* context = new platform::PlatformContext;
  return *context;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's own event dispatcher: every message box serves the window system first, and a pass of
  // the GLib main loop costs several times as much.
  setenv("QT_NO_GLIB", "1", 1);
  static QApplication app(*argc, *argv);
  std::string error;
  fuzzContext().automation().parse("", error);
  fuzzContext().automation().setActive(true);
  return 0;
}

// One printer for every input: a job starts from a white page with the printer's own state, and
// its font and page need not be made again for each form.
platform::ImagePrinter& sharedPrinter() {
  static platform::ImagePrinter* shared = [] {
    platform::ImagePrinter::Options o;
    o.dpi = 30;
    o.page = platform::ImagePrinter::a4At(30);
    o.keepPages = false;
    return new platform::ImagePrinter(o);
  }();
  return *shared;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view form(reinterpret_cast<const char*>(data), std::min<size_t>(size, 32000));
  platform::ImagePrinter& printer = sharedPrinter();
  int32_t counter = 0;
  player::PrintFontDescription font;
  printer.startJob("ZEP-Multimeadia");
  player::PrintFormContext context{printer, counter, font, nullptr,
                                   [] { return std::optional<platform::Event>(); }};
  player::renderPrintForm(context, form);
  printer.endJob();
  return 0;
}
