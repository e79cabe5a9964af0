/*
 * Draws shapes, text and pictures into small in-memory images and then reads the pixels back. A
 * Canvas works directly on the PixelImage it was given, so the tests inspect, refill or reassign
 * that image while the canvas stays in use. Exact extents come from the bounds of the inked
 * pixels, and counts of one colour catch missing or surplus pixels. Coordinates grow to the right
 * and downwards, and the right and bottom edges of a rectangle lie just outside it.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mobi::platform;

namespace {

// Colour values keep red in the low byte, which is why red is 0x0000FF.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

// The smallest rectangle holding every pixel that is not the paper colour.
Rect inkBounds(const PixelImage& img, Colour paper = kWhite) {
  // Starts inside out so that the first inked pixel sets all four edges. An image without ink
  // returns this impossible rectangle, which matches no expected one.
  Rect r{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != paper) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        // One past the last inked pixel, to compare directly with the exclusive right edge of a
        // Rect.
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return r;
}

// Adds the result of each comparison, 0 or 1; only an exact colour match counts.
int inkCount(const PixelImage& img, Colour ink) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == ink;
  return n;
}

// A busy background, so that XOR and copies are checked against something other than white.
PixelImage pattern(int w, int h) {
  PixelImage img(w, h);
  // Red changes with the column and green with the row, so a pixel copied from a neighbouring
  // place is noticed.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, rgb(x * 7, y * 5, (x ^ y) * 3));
  return img;
}

}  // namespace

TEST(Canvas, BoxCoversBothCornersInclusive) {
  // BOX(10, 10, 20, 20) is the rectangle to (21, 21).
  PixelImage img(40, 40);
  Canvas c(img);
  c.rectangle(10, 10, 21, 21, Fill::None);
  EXPECT_EQ(inkBounds(img), (Rect{10, 10, 21, 21}));
  EXPECT_EQ(img.pixel(20, 20), kBlack);
  EXPECT_EQ(img.pixel(15, 10), kBlack);
  EXPECT_EQ(img.pixel(15, 15), kWhite) << "an outline leaves the inside alone";
  // A frame of 11 by 11 has 4 * 11 sides less the 4 corners counted twice, which is 40.
  EXPECT_EQ(inkCount(img, kBlack), 4 * 10);

  c.setForeground(kRed);
  c.rectangle(10, 10, 21, 21, Fill::Solid);
  EXPECT_EQ(inkCount(img, kRed), 11 * 11) << "filled in the foreground colour";
}

TEST(Canvas, NullPenFillIsOnePixelSmaller) {
  PixelImage img(40, 40);
  Canvas c(img);
  // Style 5 is the invisible pen. The fill then lacks the last column and row that the outline
  // would have covered: 10 by 10 pixels instead of 11 by 11.
  c.setPenStyle(5);
  c.rectangle(10, 10, 21, 21, Fill::Solid);
  EXPECT_EQ(inkBounds(img), (Rect{10, 10, 20, 20}));
  c.rectangle(30, 30, 35, 35, Fill::None);
  EXPECT_EQ(inkBounds(img), (Rect{10, 10, 20, 20})) << "an invisible outline draws nothing";
}

TEST(Canvas, LineLeavesOutItsEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // Covers level, upright and slanting lines, each kind drawn in both horizontal or vertical
  // senses where it has them, because leaving out the end point must follow the drawing direction
  // and not the smaller coordinate.
  for (Case k : {Case{5, 5, 25, 5}, Case{25, 8, 5, 8}, Case{7, 3, 7, 30}, Case{9, 30, 9, 3},
                 Case{3, 3, 30, 20}, Case{30, 30, 4, 12}}) {
    PixelImage img(40, 40);
    Canvas c(img);
    c.line(k.x1, k.y1, k.x2, k.y2);
    EXPECT_EQ(img.pixel(k.x1, k.y1), kBlack) << k.x1 << "," << k.y1;
    EXPECT_EQ(img.pixel(k.x2, k.y2), kWhite) << k.x2 << "," << k.y2;
    // A line has as many pixels as its longer axis has steps: from (3, 3) to (30, 20) that is
    // max(27, 17) = 27.
    const int expected = std::max(std::abs(k.x2 - k.x1), std::abs(k.y2 - k.y1));
    EXPECT_EQ(inkCount(img, kBlack), expected) << "one pixel per step, the end left out";
    // The position moves to the end point although that pixel is not drawn, so a line continued
    // from there leaves no hole.
    EXPECT_EQ(c.position(), (Point{k.x2, k.y2}));
  }
}

TEST(Canvas, BrokenPensShowTheBackgroundWhileOpaque) {
  // Styles 1 to 4 are the broken pens. Each is drawn opaque first and transparent second, and the
  // two runs are compared.
  for (int style = 1; style <= 4; ++style) {
    PixelImage img(120, 10);
    Canvas c(img);
    c.setBackground(kRed);
    c.setPenStyle(style);
    c.line(0, 5, 100, 5);
    const int black = inkCount(img, kBlack), red = inkCount(img, kRed);
    EXPECT_GT(black, 0) << style;
    EXPECT_GT(red, 0) << "gaps in the background colour, style " << style;
    // From 0 to 100 with the end left out makes 100 pixels, and each is either dash or gap.
    EXPECT_EQ(black + red, 100) << style;

    PixelImage clear(120, 10);
    Canvas t(clear);
    t.setBackground(kRed);
    t.setTextBackground(TextBackground::Transparent);
    t.setPenStyle(style);
    t.line(0, 5, 100, 5);
    EXPECT_EQ(inkCount(clear, kRed), 0) << "transparent gaps, style " << style;
    // Dropping the gaps must not change the dashes, so the black count equals that of the opaque
    // line.
    EXPECT_EQ(inkCount(clear, kBlack), black) << style;
  }
  // Wider broken pens draw solid.
  PixelImage img(120, 10);
  Canvas c(img);
  c.setBackground(kRed);
  c.setPenStyle(1);
  c.setPenWidth(3);
  c.line(0, 5, 100, 5);
  EXPECT_EQ(inkCount(img, kRed), 0);
  // Looks only at columns 2 to 97, which keeps the shape of the wide pen's ends out of the test.
  for (int x = 2; x < 98; ++x) ASSERT_EQ(img.pixel(x, 5), kBlack) << x;
}

TEST(Canvas, InsideFramePenStaysInsideTheBox) {
  PixelImage img(60, 60);
  Canvas c(img);
  // Style 6 is the inside-frame pen: its width grows inwards from the box.
  c.setPenStyle(6);
  c.setPenWidth(4);
  c.rectangle(10, 10, 41, 31, Fill::None);
  EXPECT_EQ(inkBounds(img), (Rect{10, 10, 41, 31}));
  // The box spans columns 10 to 40, so a pen of four covers 10 to 13 and 37 to 40. Columns 14 and
  // 36, checked below, are the first free ones.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(img.pixel(10 + i, 20), kBlack);
    EXPECT_EQ(img.pixel(40 - i, 20), kBlack);
    EXPECT_EQ(img.pixel(25, 10 + i), kBlack);
  }
  EXPECT_EQ(img.pixel(14, 20), kWhite);
  EXPECT_EQ(img.pixel(36, 20), kWhite);

  // The same width as a solid pen is centred on the frame and reaches outside.
  PixelImage wide(60, 60);
  Canvas w(wide);
  w.setPenWidth(4);
  w.rectangle(10, 10, 41, 31, Fill::None);
  // An even width cannot sit evenly on a line: the left edge at 10 covers 8 to 11 and the right
  // edge at 40 covers 38 to 41. The frame therefore reaches two pixels out at the left and top but
  // one at the right and bottom.
  EXPECT_EQ(inkBounds(wide), (Rect{8, 8, 42, 32}));

  // Inside-frame ellipses keep to their box too.
  PixelImage e(60, 60);
  Canvas ce(e);
  ce.setPenStyle(6);
  ce.setPenWidth(5);
  ce.ellipse(10, 10, 51, 31, Fill::None);
  EXPECT_EQ(inkBounds(e), (Rect{10, 10, 51, 31}));
  EXPECT_EQ(e.pixel(30, 20), kWhite);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.pixel(10 + i, 20), kBlack) << i;
}

TEST(Canvas, EllipseFillsItsBoxLikeARectangle) {
  // CIRCLE(x, y, rx, ry) is the ellipse in (x - rx, y - ry) to (x + rx + 1, y + ry + 1).
  struct Case {
    int rx, ry;
  };
  for (Case k :
       {Case{0, 0}, Case{1, 0}, Case{0, 3}, Case{5, 1}, Case{3, 2}, Case{10, 5}, Case{20, 20}}) {
    // Outline and fill must have the same extent, down to a radius of 0 by 0, whose box from 50 to
    // 51 is a single pixel.
    for (Fill fill : {Fill::None, Fill::Solid}) {
      PixelImage img(100, 100);
      Canvas c(img);
      c.ellipse(50 - k.rx, 50 - k.ry, 50 + k.rx + 1, 50 + k.ry + 1, fill);
      EXPECT_EQ(inkBounds(img), (Rect{50 - k.rx, 50 - k.ry, 51 + k.rx, 51 + k.ry}))
          << k.rx << "x" << k.ry;
    }
  }
  PixelImage img(100, 100);
  Canvas c(img);
  c.ellipse(40, 40, 61, 61, Fill::None);
  EXPECT_EQ(img.pixel(50, 50), kWhite) << "an outline only";
  c.ellipse(40, 40, 61, 61, Fill::Solid);
  EXPECT_EQ(img.pixel(50, 50), kBlack);
}

TEST(Canvas, BrokenOutlinesKeepTheSolidPixelsAndStartOnTheirRay) {
  enum Shape { kEllipse, kArc, kBox };
  for (Shape shape : {kEllipse, kArc, kBox}) {
    // The solid outline serves as the mask for the broken ones. The arc is compared with the whole
    // ellipse as well, since from its one ray it goes all the way round.
    PixelImage solid(100, 100);
    Canvas s(solid);
    if (shape == kBox) {
      s.rectangle(30, 35, 71, 66, Fill::None);
    } else {
      s.ellipse(30, 35, 71, 66, Fill::None);
    }
    for (int style = 1; style <= 4; ++style) {
      PixelImage img(100, 100);
      Canvas c(img);
      c.setBackground(kRed);
      c.setPenStyle(style);
      switch (shape) {
        case kEllipse: c.ellipse(30, 35, 71, 66, Fill::None); break;
        case kArc: c.arc(30, 35, 71, 66, 49, 50); break;
        case kBox: c.rectangle(30, 35, 71, 66, Fill::None); break;
      }
      int ink = 0, gap = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          const bool onSolid = solid.pixel(x, y) == kBlack;
          const Colour p = img.pixel(x, y);
          // Holds in both directions: no pixel of the solid outline may be missing, and none may
          // be added beside it. Gaps count as drawn because the background is opaque.
          ASSERT_EQ(onSolid, p != kWhite)
              << "shape " << shape << " style " << style << " at " << x << "," << y;
          ink += p == kBlack;
          gap += p == kRed;
        }
      EXPECT_GT(ink, 0) << style;
      EXPECT_GT(gap, 0) << style;
      if (shape == kBox) {
        EXPECT_EQ(img.pixel(30, 35), kBlack) << "a frame starts with a dash";
      }
    }
  }
  // Each pixel of a broken outline is set once, so XOR twice gives the image back.
  const PixelImage before = pattern(100, 100);
  PixelImage xored = before;
  Canvas x(xored);
  x.setDrawMode(DrawMode::Xor);
  x.setForeground(0x00FFFF);
  x.setBackground(0x123456);
  x.setPenStyle(3);
  // The second pass has to place dashes and gaps exactly as the first did; a pattern that carried
  // on from where the last shape ended would leave traces.
  for (int i = 0; i < 2; ++i) {
    x.rectangle(5, 5, 60, 40, Fill::None);
    x.ellipse(20, 30, 90, 95, Fill::None);
  }
  EXPECT_TRUE(xored.samePixels(before));
  // The dotted pen (three on, three off) counted counter-clockwise: an arc from the point left
  // of the centre runs down the left side first, an ellipse from the right-hand point up.
  PixelImage img(100, 100);
  Canvas c(img);
  c.setBackground(kRed);
  c.setPenStyle(2);
  c.arc(30, 35, 71, 66, 49, 50);
  // The box spans columns 30 to 70 around row 50, so the arc starts at (30, 50). Three dashes go
  // down to row 52, and row 53 is the first gap.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(img.pixel(30, 50 + i), kBlack) << i;
  EXPECT_EQ(img.pixel(30, 53), kRed);
  PixelImage right(100, 100);
  Canvas r(right);
  r.setBackground(kRed);
  r.setPenStyle(2);
  r.ellipse(30, 35, 71, 66, Fill::None);
  // The mirrored case: from the rightmost point (70, 50) the dashes climb to row 48, and row 47 is
  // the first gap.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(right.pixel(70, 50 - i), kBlack) << i;
  EXPECT_EQ(right.pixel(70, 47), kRed);
}

TEST(Canvas, PieRunsCounterClockwiseFromTheFirstRay) {
  PixelImage img(100, 100);
  Canvas c(img);
  // From the ray to the right (0 degrees) to the ray upwards (90 degrees): the upper right
  // quarter of the circle around (50, 50).
  c.pie(30, 30, 71, 71, 90, 50, 50, 0, Fill::Solid);
  // One probe in each quarter around (50, 50), where only the upper right one may be filled. The
  // ray points (90, 50) and (50, 0) lie outside the circle of radius 20 and give directions only.
  EXPECT_EQ(img.pixel(60, 40), kBlack);
  EXPECT_EQ(img.pixel(40, 40), kWhite);
  EXPECT_EQ(img.pixel(60, 60), kWhite);
  EXPECT_EQ(img.pixel(40, 60), kWhite);
  // The other way round it is the remaining three quarters.
  PixelImage rest(100, 100);
  Canvas r(rest);
  // The same two rays in exchanged order select the other part of the circle.
  r.pie(30, 30, 71, 71, 50, 0, 90, 50, Fill::Solid);
  EXPECT_EQ(rest.pixel(60, 40), kWhite);
  EXPECT_EQ(rest.pixel(40, 40), kBlack);
  EXPECT_EQ(rest.pixel(60, 60), kBlack);
  EXPECT_EQ(rest.pixel(40, 60), kBlack);
}

TEST(Canvas, XorTwiceRestoresTheImage) {
  const PixelImage before = pattern(80, 80);
  PixelImage img = before;
  Canvas c(img);
  c.setDrawMode(DrawMode::Xor);
  c.setForeground(0x00FFFF);
  // Mixes filled, outlined, slanted and wide shapes that partly overlap. XOR does not depend on
  // order, so overlaps cancel too, provided the second run touches the same pixels.
  auto drawAll = [&] {
    // The run ends with a pen of width 3; without this reset the second run would draw its first
    // shapes wider than the first run did and not cancel them.
    c.setPenWidth(0);
    c.rectangle(5, 5, 40, 30, Fill::None);
    c.rectangle(20, 20, 60, 70, Fill::Solid);
    c.line(0, 0, 79, 50);
    c.line(10, 70, 70, 70);
    c.ellipse(30, 10, 75, 40, Fill::None);
    c.setPenWidth(3);
    c.rectangle(2, 50, 30, 78, Fill::None);
  };
  drawAll();
  EXPECT_FALSE(img.samePixels(before));
  // The corner (5, 5) is touched by the first rectangle alone, so it shows one plain XOR with the
  // foreground.
  EXPECT_EQ(img.pixel(5, 5), before.pixel(5, 5) ^ 0x00FFFF);
  drawAll();
  EXPECT_TRUE(img.samePixels(before));
}

TEST(Canvas, ClipAndOrigin) {
  PixelImage img(50, 50);
  Canvas c(img);
  c.setOrigin(10, 5);
  c.fillRect({0, 0, 5, 5}, kRed);
  // The origin is added to the coordinates: (0, 0) to (5, 5) lands at (10, 5) to (15, 10).
  EXPECT_EQ(inkBounds(img), (Rect{10, 5, 15, 10}));
  img.fill(kWhite);
  c.setOrigin(0, 0);
  c.setClip({20, 20, 30, 30});
  c.setBackground(kRed);
  c.rectangle(0, 0, 50, 50, Fill::Solid);
  c.line(0, 25, 50, 25);
  c.textOut(0, 18, "Hallo");
  // The rectangle, the line and the text all reach beyond the clip, and the ink must end exactly
  // at its edges.
  EXPECT_EQ(inkBounds(img), (Rect{20, 20, 30, 30}));
  c.clearClip();
  c.setPixel(0, 0, kRed);
  EXPECT_EQ(img.pixel(0, 0), kRed);
}

TEST(Canvas, FillRectLeavesOutRightAndBottom) {
  PixelImage img(30, 30);
  Canvas c(img);
  c.setDrawMode(DrawMode::Xor);  // fills always copy
  c.fillRect({3, 4, 13, 9}, kRed);
  EXPECT_EQ(inkBounds(img), (Rect{3, 4, 13, 9}));
  // Ten by five pixels. Under XOR the white paper would have turned into 0xFFFF00 and no red pixel
  // would be found.
  EXPECT_EQ(inkCount(img, kRed), 50);
}

TEST(Canvas, TextCellTopIsAtThePoint) {
  PixelImage img(200, 60);
  Canvas c(img);
  FontDescription d;
  d.face = "Arial";
  d.height = -12;
  c.setFont(Font::create(d));
  c.setBackground(kRed);
  c.textOut(10, 20, "Hallo");
  const FontMetrics& m = c.fontMetrics();
  const int width = c.textWidth("Hallo");
  // The opaque background is exactly the cell.
  EXPECT_EQ(img.pixel(10, 20), kRed);
  // The last pixel of the cell. Together with the three white probes below it pins the background
  // to the measured width and height.
  EXPECT_EQ(img.pixel(10 + width - 1, 20 + m.height - 1), kRed);
  EXPECT_EQ(img.pixel(10, 19), kWhite);
  EXPECT_EQ(img.pixel(10, 20 + m.height), kWhite);
  EXPECT_EQ(img.pixel(10 + width, 20), kWhite);
  // Glyphs are drawn in two colours only, below the top of the cell.
  Rect ink{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      Colour p = img.pixel(x, y);
      // Smoothed glyph edges would bring in mixed colours and stop the test here.
      ASSERT_TRUE(p == kWhite || p == kRed || p == kBlack) << std::hex << p;
      if (p == kBlack) {
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    }
  EXPECT_GE(ink.top, 20);
  EXPECT_LE(ink.top, 20 + m.internalLeading + 2) << "capital H starts near the top";
  // None of the letters in the word goes below the baseline, which lies the ascent below the top
  // of the cell.
  EXPECT_LE(ink.bottom, 20 + m.ascent);

  // Transparent text leaves the cell alone.
  PixelImage clear(200, 60);
  Canvas t(clear);
  t.setBackground(kRed);
  t.setTextBackground(TextBackground::Transparent);
  t.textOut(10, 20, "Hallo");
  EXPECT_EQ(inkCount(clear, kRed), 0);
  EXPECT_GT(inkCount(clear, kBlack), 0);
}

TEST(Canvas, PicturesDrawnCopiedStretchedAndTiled) {
  // Four different colours, so that a flipped or mirrored copy is noticed.
  PixelImage pic(2, 2);
  pic.setPixel(0, 0, kRed);
  pic.setPixel(1, 0, 0x00FF00);
  pic.setPixel(0, 1, 0xFF0000);
  pic.setPixel(1, 1, kBlack);

  PixelImage img(20, 20);
  Canvas c(img);
  c.setDrawMode(DrawMode::Xor);  // pictures always copy
  c.drawPicture(pic, 3, 4);
  EXPECT_EQ(img.pixel(3, 4), kRed);
  EXPECT_EQ(img.pixel(4, 5), kBlack);
  EXPECT_EQ(inkBounds(img), (Rect{3, 4, 5, 6}));

  img.fill(kWhite);
  c.drawPictureStretched(pic, 10, 10, 4, 6);
  EXPECT_EQ(inkBounds(img), (Rect{10, 10, 14, 16}));
  // Going from 2 x 2 to 4 x 6 turns each source pixel into a block 2 wide and 3 high. Red fills
  // columns 10 and 11 in rows 10 to 12, so (11, 12) is its last pixel.
  EXPECT_EQ(img.pixel(10, 10), kRed);
  EXPECT_EQ(img.pixel(11, 12), kRed);
  EXPECT_EQ(img.pixel(13, 10), 0x00FF00);
  EXPECT_EQ(img.pixel(10, 15), 0xFF0000);
  EXPECT_EQ(img.pixel(13, 15), kBlack);

  // A one-pixel picture tiled with steps of 2 (pictures narrower than 2 step by 2).
  PixelImage dot(1, 1, kRed);
  img.fill(kWhite);
  c.tilePicture(dot, 0, 0, 6, 4, 2, 2);
  // The end coordinates are included here: columns 0, 2, 4 and 6 and rows 0, 2 and 4 make 12 dots.
  EXPECT_EQ(inkCount(img, kRed), 4 * 3);
  EXPECT_EQ(img.pixel(6, 4), kRed);
  EXPECT_EQ(img.pixel(1, 0), kWhite);
}

TEST(Canvas, SaveAndRestoreARectangle) {
  const PixelImage before = pattern(40, 40);
  PixelImage img = before;
  Canvas c(img);
  // The saved piece has pixels of its own, so it survives the black rectangle drawn over its
  // source and can be put back at its old corner.
  PixelImage saved = c.saveRect({5, 5, 25, 15});
  ASSERT_EQ(saved.size(), (Size{20, 10}));
  c.rectangle(0, 0, 40, 40, Fill::Solid);
  c.drawPicture(saved, 5, 5);
  EXPECT_EQ(img.pixel(5, 5), before.pixel(5, 5));
  EXPECT_EQ(img.pixel(24, 14), before.pixel(24, 14));
  // Column 25 was outside the saved rectangle, whose right edge is exclusive, and stays black.
  EXPECT_EQ(img.pixel(25, 14), kBlack);
}

TEST(Canvas, ScrollRectShiftsAndLeavesTheUncoveredPart) {
  const PixelImage before = pattern(30, 20);
  PixelImage img = before;
  Canvas c(img);
  // The returned rectangle is the part that received moved pixels: shifted left by one, the box
  // loses its last column, 14.
  EXPECT_EQ(c.scrollRect({5, 5, 15, 10}, -1, 0), (Rect{5, 5, 14, 10}));
  for (int y = 5; y < 10; ++y) {
    // Source and target overlap, so the copy must not read a pixel it has already overwritten;
    // comparing with the untouched original shows it if it does.
    for (int x = 5; x < 14; ++x) EXPECT_EQ(img.pixel(x, y), before.pixel(x + 1, y));
    EXPECT_EQ(img.pixel(14, y), before.pixel(14, y)) << "the uncovered column keeps its pixels";
  }
  EXPECT_EQ(img.pixel(4, 5), before.pixel(4, 5));
  EXPECT_EQ(img.pixel(15, 5), before.pixel(15, 5));

  // Gives the canvas's own image its old pixels back, so the second scroll starts afresh.
  img = before;
  EXPECT_EQ(c.scrollRect({0, 0, 30, 20}, 2, 3), (Rect{2, 3, 30, 20}));
  // Two to the right and three down, so (10, 10) now holds what was at (8, 7). (1, 1) lies in the
  // uncovered strip and keeps its pixel.
  EXPECT_EQ(img.pixel(10, 10), before.pixel(8, 7));
  EXPECT_EQ(img.pixel(1, 1), before.pixel(1, 1));
}

// Only the rows a sideways shift changes count as changed: plain rows above and below a line of
// text stay as they were, and a plain box changes nowhere.
TEST(Canvas, ScrollRectTellsTheRowsThatChanged) {
  PixelImage img(30, 20, kWhite);
  Canvas c(img);
  // Moving white over white changes nothing, and so the result is empty even though the box is
  // not.
  EXPECT_TRUE(c.scrollRect({0, 0, 30, 20}, -1, 0).isEmpty());
  img.setPixel(12, 7, kRed);
  img.setPixel(20, 9, kRed);
  img.setPixel(29, 15, kRed);  // beyond the box
  // Rows 7 and 9 change, so the result spans rows 7 to 9, with the unchanged row 8 between them.
  // Only the rows are narrowed; the columns stay the full target width, 0 to 23. The red pixel in
  // row 15 is at column 29, outside the box, and does not count.
  EXPECT_EQ(c.scrollRect({0, 2, 25, 18}, -1, 0), (Rect{0, 7, 24, 10}));
  EXPECT_EQ(img.pixel(11, 7), kRed);
  // The old place of the red pixel has received its white right-hand neighbour.
  EXPECT_EQ(img.pixel(12, 7), kWhite);
  EXPECT_EQ(img.pixel(19, 9), kRed);
  EXPECT_EQ(img.pixel(29, 15), kRed);
}
