#include "platform/metafile.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/picture_files.h"
#include "support/temp_dir.h"

using namespace mobi::platform;
using mobi::test::WmfBuilder;

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGreen = 0x00FF00;

int lo(Colour c) { return int(c & 0xFFFF); }
int hi(Colour c) { return int(c >> 16); }

// Records in file order of their parameters (most of them reversed against the call).
WmfBuilder shapes() {
  WmfBuilder b(4);
  b.record(0x02FA, {0, 0, 0, lo(kRed), hi(kRed)});  // pen 0: solid, 1 pixel, red
  b.record(0x02FC, {0, lo(kBlue), hi(kBlue), 0});   // brush 1: solid blue
  b.record(0x012D, {0});
  b.record(0x012D, {1});
  b.record(0x041B, {30, 50, 10, 10});  // Rectangle(10, 10, 50, 30)
  b.record(0x0418, {70, 90, 50, 60});  // Ellipse(60, 50, 90, 70)
  b.record(0x0214, {80, 5});           // MoveTo(5, 80)
  b.record(0x0213, {80, 45});          // LineTo(45, 80)
  b.record(0x02FC, {1, 0, 0, 0});      // brush 2: hollow
  b.record(0x012D, {2});
  b.record(0x0324, {3, 5, 95, 25, 95, 15, 85});  // Polygon((5,95), (25,95), (15,85))
  return b;
}

}  // namespace

TEST(Metafile, PlaysItsShapesAtOwnCoordinates) {
  Metafile m = Metafile::parse(shapes().build(false));
  ASSERT_TRUE(m.isValid()) << metafileErrorName(m.error());
  PixelImage img(120, 120);
  Canvas c(img);
  c.setForeground(kGreen);
  m.play(c);
  // The rectangle: red outline from 10 to 49, blue inside.
  EXPECT_EQ(img.pixel(10, 10), kRed);
  EXPECT_EQ(img.pixel(49, 29), kRed);
  EXPECT_EQ(img.pixel(50, 20), kWhite);
  EXPECT_EQ(img.pixel(30, 20), kBlue);
  EXPECT_EQ(img.pixel(11, 11), kBlue);
  // The ellipse.
  EXPECT_EQ(img.pixel(75, 60), kBlue);
  EXPECT_EQ(img.pixel(60, 60), kRed);
  EXPECT_EQ(img.pixel(61, 51), kWhite);
  // The line leaves out its end.
  EXPECT_EQ(img.pixel(5, 80), kRed);
  EXPECT_EQ(img.pixel(44, 80), kRed);
  EXPECT_EQ(img.pixel(45, 80), kWhite);
  // The hollow triangle.
  EXPECT_EQ(img.pixel(5, 95), kRed);
  EXPECT_EQ(img.pixel(15, 93), kWhite);
  // The canvas keeps its own state.
  EXPECT_EQ(c.foreground(), kGreen);
}

TEST(Metafile, ScaledIntoATargetRectangle) {
  // A placeable file with a frame of 0..100 logical units, played into 200 x 200 pixels at
  // (10, 20): everything doubles and moves.
  WmfBuilder b(2);
  b.record(0x020B, {0, 0});      // SetWindowOrg(0, 0)
  b.record(0x020C, {100, 100});  // SetWindowExt(100, 100)
  b.record(0x02FC, {0, lo(kBlue), hi(kBlue), 0});
  b.record(0x012D, {0});
  b.record(0x02FA, {5, 0, 0, 0, 0});  // null pen
  b.record(0x012D, {1});
  b.record(0x041B, {50, 50, 0, 0});  // Rectangle(0, 0, 50, 50)
  Metafile m = Metafile::parse(b.build(true, 0, 0, 100, 100));
  ASSERT_TRUE(m.isValid());
  EXPECT_TRUE(m.isPlaceable());
  EXPECT_EQ(m.frame(), (Rect{0, 0, 100, 100}));
  EXPECT_EQ(m.unitsPerInch(), 96);
  PixelImage img(250, 250);
  Canvas c(img);
  m.playInto(c, Rect::fromSize(10, 20, 200, 200));
  EXPECT_EQ(img.pixel(10, 20), kBlue);
  EXPECT_EQ(img.pixel(109, 119), kBlue);
  EXPECT_EQ(img.pixel(111, 121), kWhite);
  EXPECT_EQ(img.pixel(9, 19), kWhite);

  // Without a placeable header the window extent gives the frame.
  Metafile plain = Metafile::parse(b.build(false));
  EXPECT_EQ(plain.frame(), (Rect{0, 0, 100, 100}));
}

// Mapping records as the old platform took them: a window or viewport extent, set or scaled,
// counts only in the two free modes; switching to a free mode keeps the extents of the mode
// before, and text mode means one pixel per unit. Each case draws a blue rectangle over the
// logical area (0, 0)-(100, 60) and names the pixel area it must cover.
TEST(Metafile, MappingRecordsFollowTheMappingMode) {
  constexpr uint16_t kSetMapMode = 0x0103, kWindowExt = 0x020C, kViewportExt = 0x020E,
                     kViewportOrg = 0x020D, kScaleWindowExt = 0x0410;
  struct Step {
    uint16_t function;
    std::vector<int> words;
  };
  struct Case {
    const char* what;
    std::vector<Step> mapping;
    int right, bottom;  // device pixels covered from (0, 0)
    int top = 0;
  };
  const std::vector<Case> cases = {
      {"extent set in text mode, then anisotropic",
       {{kWindowExt, {1905, 1905}}, {kSetMapMode, {8}}},
       100,
       60},
      {"anisotropic, then extents",
       {{kSetMapMode, {8}}, {kWindowExt, {200, 200}}, {kViewportExt, {100, 100}}},
       50,
       30},
      {"viewport extent and scaling in text mode",
       {{kViewportExt, {50, 50}}, {kScaleWindowExt, {1, 4, 1, 4}}, {kSetMapMode, {8}}},
       100,
       60},
      {"back to text mode after extents",
       {{kSetMapMode, {8}}, {kWindowExt, {200, 200}}, {kSetMapMode, {1}}},
       100,
       60},
      {"isotropic takes the smaller scale",
       {{kSetMapMode, {7}}, {kWindowExt, {100, 50}}, {kViewportExt, {50, 50}}},
       50,
       30},
      // 100 units to the inch at 96 pixels, y upwards from the viewport origin at 96.
      {"physical mode ignores extents",
       {{kSetMapMode, {4}}, {kWindowExt, {1, 1}}, {kViewportOrg, {96, 0}}},
       96,
       96,
       38},
  };
  for (const Case& c : cases) {
    WmfBuilder b(2);
    for (const Step& step : c.mapping) b.record(step.function, step.words);
    b.record(0x02FC, {0, lo(kBlue), hi(kBlue), 0});
    b.record(0x012D, {0});
    b.record(0x02FA, {5, 0, 0, 0, 0});  // null pen
    b.record(0x012D, {1});
    if (c.top == 0)
      b.record(0x041B, {60, 100, 0, 0});  // Rectangle(0, 0, 100, 60)
    else
      b.record(0x041B, {0, 100, 60, 0});  // Rectangle(0, 60, 100, 0): y grows upwards
    Metafile m = Metafile::parse(b.build(false));
    ASSERT_TRUE(m.isValid()) << c.what;
    PixelImage img(150, 150);
    Canvas canvas(img);
    m.play(canvas);
    EXPECT_EQ(img.pixel(1, c.top + 1), kBlue) << c.what;
    EXPECT_EQ(img.pixel(c.right - 2, c.bottom - 2), kBlue) << c.what;
    EXPECT_EQ(img.pixel(c.right + 1, c.top + 1), kWhite) << c.what;
    EXPECT_EQ(img.pixel(1, c.bottom + 1), kWhite) << c.what;
  }

  // Scaled into a rectangle, a placeable file's own frame holds: an extent its records set in
  // text mode does not shrink the picture either.
  WmfBuilder b(2);
  b.record(kSetMapMode, {1});
  b.record(kWindowExt, {1369, 1369});
  b.record(kSetMapMode, {8});
  b.record(0x02FC, {0, lo(kBlue), hi(kBlue), 0});
  b.record(0x012D, {0});
  b.record(0x041B, {100, 100, 0, 0});
  Metafile m = Metafile::parse(b.build(true, 0, 0, 100, 100));
  PixelImage img(150, 150);
  Canvas canvas(img);
  m.playInto(canvas, Rect::fromSize(0, 0, 50, 50));
  EXPECT_EQ(img.pixel(48, 48), kBlue);
  EXPECT_EQ(img.pixel(51, 51), kWhite);
  // Without the placeable header, such an extent does not make the frame.
  EXPECT_TRUE(Metafile::parse(b.build(false)).frame().isEmpty());
}

TEST(Metafile, TextAndBitmaps) {
  WmfBuilder b(2);
  std::string font;
  for (int w : {-16, 0, 0, 0, 400}) mobi::test::put16(font, uint32_t(w) & 0xFFFF);
  font += std::string(8, '\0');
  font += "Arial";
  font += std::string(32 - 5, '\0');
  b.recordBytes(0x02FB, {}, font);
  b.record(0x012D, {0});
  b.record(0x0209, {lo(kRed), hi(kRed)});     // text colour
  b.record(0x0102, {1});                      // transparent
  b.recordBytes(0x0521, {2}, "Hi", {10, 5});  // TextOut(5, 10, "Hi")
  // StretchDIB of a 2 x 1 24-bit bitmap to (60, 10, 20, 10).
  std::string dib;
  for (uint32_t v : {40u, 2u, 1u}) mobi::test::put32(dib, v);
  mobi::test::put16(dib, 1);
  mobi::test::put16(dib, 24);
  for (int i = 0; i < 6; ++i) mobi::test::put32(dib, 0);
  dib += std::string("\x00\xFF\x00\x00\x00\xFF\x00\x00", 8);  // green, red, padding
  b.recordBytes(0x0F43, {0x0020, 0x00CC, 0, 1, 2, 0, 0, 10, 20, 10, 60}, dib);
  Metafile m = Metafile::parse(b.build(false));
  ASSERT_TRUE(m.isValid());
  PixelImage img(100, 40);
  Canvas c(img);
  m.play(c);
  int red = 0, top = 100;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x)
      if (img.pixel(x, y) == kRed) {
        ++red;
        top = std::min(top, y);
      }
  EXPECT_GT(red, 10);
  EXPECT_GE(top, 10) << "text cells start at the point";
  EXPECT_EQ(img.pixel(60, 10), kGreen);
  EXPECT_EQ(img.pixel(69, 19), kGreen);
  EXPECT_EQ(img.pixel(70, 10), kRed);
  EXPECT_EQ(img.pixel(79, 19), kRed);
  EXPECT_EQ(img.pixel(80, 10), kWhite);
}

TEST(Metafile, MalformedFilesAreRefusedOrSkipped) {
  const std::string good = shapes().build(true, 0, 0, 100, 100);
  ASSERT_TRUE(Metafile::parse(good).isValid());
  struct Case {
    const char* name;
    std::string bytes;
    MetafileError error;
  };
  std::string shortRecord = shapes().build(false);
  shortRecord.replace(18, 4, std::string("\x02\x00\x00\x00", 4));
  std::string longRecord = shapes().build(false);
  longRecord.replace(18, 4, std::string("\xFF\xFF\x00\x00", 4));
  const Case cases[] = {
      {"empty", "", MetafileError::NotMetafile},
      {"text", "hello, world, this is no metafile", MetafileError::NotMetafile},
      {"placeable key only", good.substr(0, 10), MetafileError::Truncated},
      {"header cut", good.substr(0, 30), MetafileError::Truncated},
      {"record cut", good.substr(0, good.size() - 9), MetafileError::Truncated},
      {"record shorter than its header", shortRecord, MetafileError::BadRecord},
      {"record longer than the file", longRecord, MetafileError::Truncated},
  };
  for (const Case& c : cases) {
    Metafile m = Metafile::parse(c.bytes);
    EXPECT_EQ(metafileErrorName(m.error()), std::string(metafileErrorName(c.error))) << c.name;
    PixelImage img(10, 10);
    Canvas canvas(img);
    m.play(canvas);  // does nothing
    EXPECT_EQ(img.pixel(5, 5), kWhite) << c.name;
  }

  // Records whose parameters make no sense are played harmlessly: objects out of the table,
  // polygons claiming more points than they hold, a text longer than its record, a bitmap
  // that is no bitmap, huge coordinates.
  WmfBuilder odd(1);
  odd.record(0x02FA, {0, 0, 0, 0, 0});
  odd.record(0x02FA, {0, 0, 0, 0, 0});  // no free slot left
  odd.record(0x012D, {500});
  odd.record(0x01F0, {500});
  odd.record(0x0324, {1000, 1, 2});
  odd.record(0x0538, {3, 100});
  odd.record(0x0521, {400, 0});
  odd.record(0x0A32, {0, 0, 60000, 6});
  odd.recordBytes(0x0F43, {0x20, 0xCC, 0, 1, 1, 0, 0, 5, 5, 0, 0}, "garbage");
  odd.record(0x0418, {32767, 32767, -32768, -32768});
  odd.record(0x0127, {-100});
  odd.record(0x020C, {0, 0});
  odd.record(0x041B, {5, 5, 0, 0});
  Metafile m = Metafile::parse(odd.build(false));
  ASSERT_TRUE(m.isValid());
  PixelImage img(20, 20);
  Canvas c(img);
  m.play(c);
  m.playInto(c, {0, 0, 20, 20});
}

TEST(Metafile, LoadsThroughTheDriveTable) {
  mobi::test::TempDir dir;
  dir.write("Bild.wmf", shapes().build(true, 0, 0, 100, 100));
  Metafile m = Metafile::load(dir.str() + "/BILD.WMF");
  EXPECT_TRUE(m.isValid());
  EXPECT_GT(m.recordCount(), 5u);
  EXPECT_EQ(Metafile::load(dir.str() + "/none.wmf").error(), MetafileError::CannotRead);
}
