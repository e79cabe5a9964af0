#pragma once
// Platform-private view of pixel images: the QImage behind a PixelImage, for the window layer
// (which shows the backing image on the screen) and for the drawing code itself. Only code in
// src/platform includes this header.

#include <QImage>

#include "platform/pixel_image.h"

namespace mobi::platform {

struct PixelImage::Impl {
  QImage image;  // always Format_RGB32, never null while the Impl exists
};

// The image is always of QImage::Format_RGB32 (0xFFRRGGBB).
QImage& qImage(PixelImage& image);
const QImage& qImage(const PixelImage& image);

// Takes over a QImage, converting it to the backing format when needed; a null image gives a
// null PixelImage.
PixelImage pixelImageFrom(QImage image);

inline QRgb toQRgb(Colour c) {
  return 0xFF000000u | (static_cast<QRgb>(c & 0xFF) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFF);
}
inline Colour fromQRgb(QRgb q) { return ((q >> 16) & 0xFF) | (q & 0xFF00u) | ((q & 0xFF) << 16); }

}  // namespace mobi::platform
