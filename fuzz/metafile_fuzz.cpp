// Feeds arbitrary bytes to the metafile reader and plays what it accepts, at its own
// coordinates and scaled.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/canvas.h"
#include "platform/metafile.h"

using namespace mobi::platform;

// The font system keeps what it learns about each face it is asked for for the life of the
// program; that is a cache, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libQt6Gui\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Text records need fonts, and fonts need the application object.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Metafile metafile = Metafile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!metafile.isValid()) return 0;
  PixelImage target(48, 48);
  Canvas canvas(target);
  metafile.play(canvas);
  metafile.playInto(canvas, {4, 4, 44, 44});
  return 0;
}
