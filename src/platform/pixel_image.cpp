/*
 * Wraps a QImage behind an owned pointer, where no pointer means a null image with size 0 x 0.
 * Pixel access and comparison read each row as 32-bit values, so images enter in RGB32: the
 * constructor creates that format and pixelImageFrom converts to it. Colours pass through toQRgb
 * and fromQRgb on their way in and out.
 */
#include "platform/pixel_image.h"

#include <algorithm>
#include <cstring>

#include "platform/canvas_qt.h"

namespace mobi::platform {

Rect Rect::intersected(const Rect& o) const {
  Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
         std::min(bottom, o.bottom)};
  // Rectangles that don't overlap give all zeros instead of inverted edges: left 10 with right 5
  // becomes {0, 0, 0, 0}.
  if (r.isEmpty()) return {};
  return r;
}

bool PixelImage::sizeAllowed(int64_t width, int64_t height) {
  // Dividing the limit avoids overflow in width * height. At 256 MB, height 8192 allows width
  // 67108864 / 8192 = 8192, and 8193 is refused.
  return width > 0 && height > 0 && width <= kMaxBytes / 4 / height;
}

PixelImage::PixelImage() = default;

PixelImage::PixelImage(int width, int height, Colour fill) {
  if (!sizeAllowed(width, height)) return;
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return;  // out of memory
  image.fill(toQRgb(fill));
  m_impl = std::make_unique<Impl>(Impl{std::move(image)});
}

PixelImage::~PixelImage() = default;

// Each copy gets its own Impl, but the QImage inside shares its pixels until one side writes.
PixelImage::PixelImage(const PixelImage& other)
    : m_impl(other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr) {}

PixelImage& PixelImage::operator=(const PixelImage& other) {
  if (this != &other) m_impl = other.m_impl ? std::make_unique<Impl>(*other.m_impl) : nullptr;
  return *this;
}

PixelImage::PixelImage(PixelImage&& other) noexcept = default;
PixelImage& PixelImage::operator=(PixelImage&& other) noexcept = default;

bool PixelImage::isNull() const { return !m_impl; }
int PixelImage::width() const { return m_impl ? m_impl->image.width() : 0; }
int PixelImage::height() const { return m_impl ? m_impl->image.height() : 0; }

Colour PixelImage::pixel(int x, int y) const {
  if (!m_impl || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  const auto* line = reinterpret_cast<const QRgb*>(m_impl->image.constScanLine(y));
  return fromQRgb(line[x]);
}

void PixelImage::setPixel(int x, int y, Colour colour) {
  if (!m_impl || x < 0 || y < 0 || x >= width() || y >= height()) return;
  // scanLine detaches shared pixels before the write, so other copies keep theirs; reading uses
  // constScanLine to avoid that.
  auto* line = reinterpret_cast<QRgb*>(m_impl->image.scanLine(y));
  line[x] = toQRgb(colour);
}

void PixelImage::fill(Colour colour) {
  if (m_impl) m_impl->image.fill(toQRgb(colour));
}

PixelImage PixelImage::copy(const Rect& r) const {
  if (!m_impl) return {};
  // Cutting first matters because QImage::copy pads areas outside the image: {-5, -5, 10, 10} on
  // an 8 x 8 image gives 8 x 8, not 15 x 15.
  Rect cut = r.intersected(rect());
  if (cut.isEmpty()) return {};
  return pixelImageFrom(m_impl->image.copy(cut.left, cut.top, cut.width(), cut.height()));
}

bool PixelImage::samePixels(const PixelImage& other) const {
  if (isNull() || other.isNull()) return isNull() == other.isNull();
  if (size() != other.size()) return false;
  const QImage& a = m_impl->image;
  const QImage& b = other.m_impl->image;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
      return false;
  }
  return true;
}

QImage& qImage(PixelImage& image) {
  static QImage none;
  return image.impl() ? image.impl()->image : none;
}

const QImage& qImage(const PixelImage& image) {
  static const QImage none;
  return image.impl() ? image.impl()->image : none;
}

PixelImage pixelImageFrom(QImage image) {
  PixelImage result;
  if (image.isNull()) return result;
  if (image.format() != QImage::Format_RGB32) {
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return result;
  }
  // A fresh image of the right size, then the QImage moved in; the fill is cheap against the
  // conversions that brought the image here.
  result = PixelImage(1, 1);
  // The one-pixel image supplies an Impl to move into; on a null result, qImage would return the
  // static image shared by all null ones.
  qImage(result) = std::move(image);
  return result;
}

}  // namespace mobi::platform
