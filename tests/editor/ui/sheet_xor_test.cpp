/*
 * Draws figures and handles into a small patterned image and compares it pixel by pixel with an
 * untouched copy. The checks rest on XOR being its own inverse: one call must invert the listed
 * pixels, and the same call again must bring back the copy. The damage a call returns must cover
 * each changed pixel but may be larger. Figures are given in sheet coordinates, checked points in
 * window coordinates.
 */
#include "editor/ui/sheet_xor.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace mobi::editor {
namespace {

using platform::PixelImage;

// A sheet image with something on it, so that XOR shows on every pixel.
PixelImage patterned() {
  // The largest value here, 2660 * 0x010101 at the last pixel, still fits an int.
  PixelImage image(160, 120);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, static_cast<platform::Colour>((x * 7 + y * 13) * 0x010101 & 0xFFFFFF));
  return image;
}

// XOR with 24 set bits changes any colour, 0x000000 to 0xFFFFFF for one, so a pixel hit twice
// within one drawing counts as not inverted.
bool inverted(const PixelImage& now, const PixelImage& before, int x, int y) {
  return now.pixel(x, y) == (before.pixel(x, y) ^ 0xFFFFFFu);
}

// Every pixel that changed lies inside the reported damage.
void expectChangesInside(const PixelImage& now, const PixelImage& before,
                         const platform::Rect& damage, const std::string& what) {
  for (int y = 0; y < now.height(); ++y) {
    for (int x = 0; x < now.width(); ++x) {
      if (now.pixel(x, y) != before.pixel(x, y)) {
        // ASSERT leaves only this helper at the first stray pixel; the calling test goes on.
        ASSERT_TRUE(damage.contains(x, y)) << what << " at " << x << "," << y;
      }
    }
  }
}

TEST(SheetXor, FiguresInvertTheirPixelsAndASecondDrawingRemovesThem) {
  struct Case {
    const char* what;
    Figure figure;
    ScrollOrigin origin;
    // Window points, found by subtracting the origin. The first rectangle has its corners in
    // reverse order and covers x 10 to 29 and y 10 to 24; the ellipse includes both ends, x 40 to
    // 60.
    std::vector<platform::Point> on, off;
  } cases[] = {
      {"a rectangle without its right and bottom edge",
       {FigureKind::Rectangle, 30, 25, 10, 10},
       {0, 0},
       {{10, 10}, {29, 10}, {10, 24}, {29, 24}, {20, 10}},
       {{30, 25}, {30, 10}, {10, 25}, {20, 17}, {9, 9}}},
      {"a line without its end point",
       {FigureKind::Line, 5, 5, 15, 5},
       {0, 0},
       {{5, 5}, {14, 5}},
       {{15, 5}, {4, 5}, {10, 6}}},
      {"an ellipse in the box of centre and radii",
       {FigureKind::Ellipse, 50, 50, 10, 5},
       {0, 0},
       {{40, 50}, {60, 50}, {50, 45}, {50, 55}},
       {{50, 50}, {39, 50}, {61, 50}}},
      {"a scrolled window shows sheet (110,60) at (10,10)",
       {FigureKind::Rectangle, 110, 60, 120, 70},
       {100, 50},
       {{10, 10}, {19, 19}},
       {{20, 20}, {15, 15}}},
  };
  for (const Case& c : cases) {
    const PixelImage before = patterned();
    PixelImage image = before;
    platform::Rect damage = xorFigure(image, c.figure, c.origin);
    for (platform::Point p : c.on) EXPECT_TRUE(inverted(image, before, p.x, p.y)) << c.what;
    for (platform::Point p : c.off)
      EXPECT_EQ(image.pixel(p.x, p.y), before.pixel(p.x, p.y)) << c.what << " " << p.x;
    expectChangesInside(image, before, damage, c.what);
    // Figure and origin must equal those of the first call, or the two drawings would not cancel.
    xorFigure(image, c.figure, c.origin);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << c.what;
  }
}

TEST(SheetXor, AnUpdateErasesTheOldFigureBeforeItDrawsTheNew) {
  const PixelImage before = patterned();
  PixelImage image = before;
  Figure a{FigureKind::Line, 0, 0, 50, 50}, b{FigureKind::Line, 0, 0, 80, 20};
  xorFigure(image, a, {0, 0});
  // The figure already on the image comes first, its successor second. Pixel (0,0) lies on both
  // lines and is inverted three times in all, which leaves it inverted once, as in onlyB.
  platform::Rect damage = xorUpdate(image, {a, b}, {0, 0});
  PixelImage onlyB = before;
  xorFigure(onlyB, b, {0, 0});
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), onlyB.pixel(x, y));
  // (25,25) lies on a alone; (79,20) is the last pixel of b, whose end point (80,20) is left out.
  EXPECT_TRUE(damage.contains(25, 25));
  EXPECT_TRUE(damage.contains(79, 20));
}

TEST(SheetXor, HandlesAreFiveByFiveSquaresAtTheObjectsPoints) {
  const PixelImage before = patterned();
  PixelImage image = before;
  const std::string box = "BOX=10,10,30,40,0";
  platform::Rect damage = xorHandles(image, box, {0, 0});
  // A handle reaches two pixels to either side of a corner: 10 gives 8 to 12, and 40 gives 38 to
  // 42.
  for (platform::Point p : {platform::Point{8, 8}, {12, 12}, {28, 38}, {32, 42}, {10, 40}})
    EXPECT_TRUE(inverted(image, before, p.x, p.y)) << p.x << "," << p.y;
  for (platform::Point p : {platform::Point{7, 8}, {13, 13}, {20, 10}, {33, 43}})
    EXPECT_EQ(image.pixel(p.x, p.y), before.pixel(p.x, p.y)) << p.x << "," << p.y;
  expectChangesInside(image, before, damage, box);
  xorHandles(image, box, {0, 0});
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), before.pixel(x, y));
  // Records the mouse skips have none.
  EXPECT_TRUE(xorHandles(image, "Hintergrund=1,16777215,0,0", {0, 0}).isEmpty());
  EXPECT_TRUE(xorHandles(image, "BOX", {0, 0}).isEmpty());
}

TEST(SheetXor, FarCoordinatesAreCutToTheWindow) {
  const PixelImage before = patterned();
  struct Case {
    const char* what;
    Figure figure;
  } cases[] = {
      {"a rectangle around the window",
       {FigureKind::Rectangle, INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {"a line across it", {FigureKind::Line, -2000000000, 5, 2000000000, 5}},
      {"a steep line through it", {FigureKind::Line, 40, INT_MIN, 41, INT_MAX}},
      {"a huge ellipse", {FigureKind::Ellipse, 80, 60, 1000000000, 1000000000}},
      {"an ellipse far away", {FigureKind::Ellipse, INT_MIN, INT_MAX, 5, 5}},
      {"a flat ellipse", {FigureKind::Ellipse, 80, 60, 0, 0}},
  };
  for (const Case& c : cases) {
    // With the second origin, 2000000000 - INT_MIN is 4147483648, so window positions outgrow a
    // 32-bit int.
    for (ScrollOrigin origin : {ScrollOrigin{0, 0}, ScrollOrigin{INT_MIN, INT_MAX}}) {
      PixelImage image = before;
      // The helper gets a reference to image and reads it only after xorFigure has drawn.
      expectChangesInside(image, before, xorFigure(image, c.figure, origin), c.what);
      xorFigure(image, c.figure, origin);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << c.what;
    }
  }
  // The level line crosses the whole window in its row.
  PixelImage image = before;
  // The end point that a line leaves out is far to the right, so column 159 is inverted too.
  xorFigure(image, {FigureKind::Line, -2000000000, 5, 2000000000, 5}, {0, 0});
  for (int x = 0; x < image.width(); ++x) EXPECT_TRUE(inverted(image, before, x, 5)) << x;
}

}  // namespace
}  // namespace mobi::editor
