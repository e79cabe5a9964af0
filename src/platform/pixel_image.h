#pragma once
// The pixel images everything is drawn into and out of: a window's backing image, a picture read
// from a file, a saved piece of the screen. Colours are the old 32-bit values 0x00BBGGRR (red in
// the low byte), the same numbers scripts write. Rectangles follow the old convention: left and
// top belong to the rectangle, right and bottom do not.
//
// This header is free of Qt on purpose; platform code reaches the image itself through
// canvas_qt.h.

#include <cstdint>
#include <memory>

namespace mobi::platform {

using Colour = uint32_t;  // 0x00BBGGRR

constexpr Colour rgb(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  Rect intersected(const Rect& o) const;
  Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  static Rect fromSize(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An image of opaque pixels. Copies share their pixels until one of them changes (copy on
// write), so handing pictures around is cheap.
class PixelImage {
 public:
  PixelImage();
  // A new image filled with one colour (white unless told otherwise). Sizes below 1 or images
  // beyond the picture limit give a null image.
  PixelImage(int width, int height, Colour fill = 0xFFFFFF);
  ~PixelImage();
  PixelImage(const PixelImage& other);
  PixelImage& operator=(const PixelImage& other);
  PixelImage(PixelImage&& other) noexcept;
  PixelImage& operator=(PixelImage&& other) noexcept;

  bool isNull() const;
  int width() const;
  int height() const;
  Size size() const { return {width(), height()}; }
  Rect rect() const { return {0, 0, width(), height()}; }

  // Pixels outside the image read as 0 (black) and are not written.
  Colour pixel(int x, int y) const;
  void setPixel(int x, int y, Colour colour);
  void fill(Colour colour);
  // The pixels of r (cut to the image) as a new image; null when nothing is left.
  PixelImage copy(const Rect& r) const;

  // Whether both images have the same size and pixels.
  bool samePixels(const PixelImage& other) const;

  // The largest image a picture may need: 256 MB of pixels at four bytes each. Fuzzing builds
  // take 4 MB, so that a tiny input that asks for a huge picture is cheap and the search reaches
  // the decoders' depth instead of filling memory.
#ifdef MOBI_FUZZING
  static constexpr int64_t kMaxBytes = int64_t{4} * 1024 * 1024;
#else
  static constexpr int64_t kMaxBytes = int64_t{256} * 1024 * 1024;
#endif
  static bool sizeAllowed(int64_t width, int64_t height);

  struct Impl;
  Impl* impl() const { return m_impl.get(); }

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace mobi::platform
