// Feeds arbitrary bytes to the picture reader, as picture files and as packed bitmaps, and draws
// what decodes.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"

using namespace mobi::platform;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Drawing the decoded pictures needs the application object.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LogicalPalette palette;
  for (DibColours colours : {DibColours::Rgb, DibColours::PaletteIndices}) {
    DecodedPicture picture = decodePicture(bytes, colours, &palette);
    if (picture) {
      PixelImage target(32, 32);
      Canvas canvas(target);
      canvas.drawPictureStretched(picture.image, 1, 1, 30, 30);
      canvas.drawPicture(picture.image, -3, -3);
    }
    decodePackedDib(bytes, colours, &palette);
  }
  return 0;
}
