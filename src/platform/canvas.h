#pragma once
// A drawing context over a pixel image, with the old drawing rules kept pixel for pixel:
// rectangles leave out their right and bottom edge, a line leaves out its end point, an
// inside-frame pen keeps a wide outline inside the figure, ellipses fill the box they are given
// the same way rectangles do. Coordinates given to the drawing calls are logical: the drawing
// origin is added to reach image pixels. The clip rectangle is in image pixels.
//
// The canvas does not own its image; the image must outlive it.

#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/pixel_image.h"

namespace mobi::platform {

enum class PenStyle : int {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Null = 5,
  InsideFrame = 6,
};

// The raster operations the system uses: copy, XOR of pen and screen, inverting the screen.
enum class DrawMode { Copy, Xor, Invert };

enum class TextBackground { Opaque, Transparent };

enum class Fill { None, Solid };

class Canvas {
 public:
  explicit Canvas(PixelImage& target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  PixelImage& target() { return m_target; }
  const PixelImage& target() const { return m_target; }

  // The state a freshly opened window starts with: black on white, solid one-pixel pen, copy
  // mode, opaque text background, the system font, no clip, origin 0, 0.
  void resetState();

  // --- state
  void setForeground(Colour colour) { m_foreground = colour; }
  void setBackground(Colour colour) { m_background = colour; }
  Colour foreground() const { return m_foreground; }
  Colour background() const { return m_background; }
  // Styles outside 0 to 6 draw like the solid pen, as the old pen creation did.
  void setPenStyle(int style) { m_penStyle = style; }
  void setPenWidth(int width) { m_penWidth = width; }
  int penStyle() const { return m_penStyle; }
  int penWidth() const { return m_penWidth; }
  void setDrawMode(DrawMode mode) { m_mode = mode; }
  DrawMode drawMode() const { return m_mode; }
  void setTextBackground(TextBackground mode) { m_textBackground = mode; }
  TextBackground textBackground() const { return m_textBackground; }
  void setFont(const Font& font) { m_font = font; }
  const Font& font() const { return m_font; }

  // Drawing origin: logical (0, 0) lands on image pixel (x, y).
  void setOrigin(int x, int y) { m_origin = {x, y}; }
  Point origin() const { return m_origin; }
  // Clip rectangle in image pixels; drawing outside it is dropped.
  void setClip(const Rect& deviceRect);
  void clearClip();
  bool hasClip() const { return m_hasClip; }
  Rect clip() const { return m_clip; }

  // --- shapes (logical coordinates, right and bottom excluded as the old calls had them)
  void moveTo(int x, int y) { m_position = {x, y}; }
  // Draws from the current position to (x, y), leaving out (x, y), which becomes the position.
  void lineTo(int x, int y);
  void line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
  }
  Point position() const { return m_position; }
  // Outline with the pen, filled in the foreground colour when asked.
  void rectangle(int left, int top, int right, int bottom, Fill fill);
  void ellipse(int left, int top, int right, int bottom, Fill fill);
  // The outline of the same ellipse as a full arc that starts and ends on the ray from its
  // centre through (x, y): the pixels of ellipse(), with a broken pen's pattern counted from
  // that ray counter-clockwise.
  void arc(int left, int top, int right, int bottom, int x, int y);
  // The slice of the ellipse in the box from the ray through (x1, y1) counter-clockwise to the
  // ray through (x2, y2); equal rays give the whole ellipse. The points need not lie on it.
  void pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2, Fill fill);
  // A closed polygon (outline includes every vertex) and an open polyline (the last point is
  // left out, as for lineTo).
  void polygon(const std::vector<Point>& points, Fill fill);
  void polyline(const std::vector<Point>& points);
  void setPixel(int x, int y, Colour colour);

  // Fills left/top to right/bottom (excluded) with a colour, always in copy mode.
  void fillRect(const Rect& logical, Colour colour);

  // --- text (copy mode always; the opaque background fills the text cells)
  // Draws text with the top left corner of its first cell at (x, y).
  void textOut(int x, int y, std::string_view text);
  int textWidth(std::string_view text) const { return m_font.textWidth(text); }
  const FontMetrics& fontMetrics() const { return m_font.metrics(); }

  // --- pictures (copy mode, clipped)
  void drawPicture(const PixelImage& picture, int x, int y);
  // The whole picture stretched to the rectangle (x, y, width, height); negative sizes mirror.
  void drawPictureStretched(const PixelImage& picture, int x, int y, int width, int height);
  // The part src of the picture stretched to the rectangle (x, y, width, height).
  void drawPicturePart(const PixelImage& picture, const Rect& src, int x, int y, int width,
                       int height);
  // Copies at (left + i, top + j) for i = 0, stepX, ... while i <= width and j = 0, stepY, ...
  // while j <= height (steps below 1 count as 1).
  void tilePicture(const PixelImage& picture, int left, int top, int width, int height, int stepX,
                   int stepY);

  // --- pixels of the target
  // A copy of the pixels of the logical rectangle (cut to the image).
  PixelImage saveRect(const Rect& logical) const;
  // Shifts the pixels inside the image rectangle r by (dx, dy); pixels moved out of r are
  // dropped and the part of r that nothing moved into keeps its old pixels, for the caller to
  // repaint. Neither the origin nor the clip apply, as for the old window scrolling. Returns
  // the part of r whose pixels changed: rows a sideways shift leaves as they were (a plain
  // background) do not count, so that only the rest need reach the screen.
  Rect scrollRect(const Rect& deviceRect, int dx, int dy);

  struct Impl;

 private:
  void ellipseFrom(int left, int top, int right, int bottom, Fill fill, double startDegrees);

  PixelImage& m_target;
  Colour m_foreground = 0x000000;
  Colour m_background = 0xFFFFFF;
  int m_penStyle = 0;
  int m_penWidth = 0;
  DrawMode m_mode = DrawMode::Copy;
  TextBackground m_textBackground = TextBackground::Opaque;
  Font m_font;
  Point m_origin;
  Point m_position;
  Rect m_clip;
  bool m_hasClip = false;
};

}  // namespace mobi::platform
