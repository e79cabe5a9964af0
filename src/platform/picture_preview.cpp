#include "platform/picture_preview.h"

#include "common/dospath.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/canvas_qt.h"

namespace mobi::platform {

QImage picturePreview(std::string_view path, int width, int height) {
  if (width < 1 || height < 1 || !dosfs::fileExists(path)) return {};
  DecodedPicture picture = loadPicture(path);
  if (picture) {
    const QImage& image = qImage(picture.image);
    if (image.width() <= width && image.height() <= height) return image;
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  // A file whose colour table holds palette indices is drawn directly, as the player does;
  // its size is unknown here, so it fills the preview.
  PixelImage target(width, height);
  Canvas canvas(target);
  LogicalPalette palette;
  if (!drawPictureFile(canvas, path, 0, 0, width, height, palette)) return {};
  return qImage(target);
}

}  // namespace mobi::platform
