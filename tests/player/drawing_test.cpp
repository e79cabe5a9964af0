// The drawing, text and picture commands, probed in the pixels of window 30.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/font.h"
#include "platform/picture_files.h"
#include "platform/window_registry_qt.h"
#include "player/text_wrap.h"
#include "player/window_test_support.h"

using namespace mobi;
using namespace mobi::test;

namespace {

// A picture of one colour (0x00RRGGBB in the file) as a 24-bit file.
std::string solidBmp(int width, int height, uint32_t rrggbb) {
  BmpLayout l;
  l.width = width;
  l.height = height;
  l.bitCount = 24;
  l.pixels = packRows(width, height, 24, false, [&](int, int) { return rrggbb; });
  return makeBmp(l);
}

std::string error(const std::string& text) {
  return "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E" + text + "\" -> 1";
}

}  // namespace

TEST_F(WindowTest, ShapesKeepTheOldPixelRules) {
  runSheet({"BOX(10,10,20,20)", "LINE(10,30,20,30)", "PBOX(30,10,40,20)", "CIRCLE(100,100,0,0)",
            "DEFLINE(6,5)", "BOX(50,50,80,80)", "DEFLINE(0,5)", "BOX(150,50,180,80)",
            "DEFLINE(0,1)", "COLOR(255,16777215)", "LINE(10,40,20,40)"});
  struct Probe {
    int x, y;
    platform::Colour colour;
  } probes[] = {
      // The box covers 10 to 20 inclusive and leaves its inside alone.
      {10, 10, kBlack},
      {20, 20, kBlack},
      {20, 15, kBlack},
      {21, 15, kWhite},
      {15, 21, kWhite},
      {15, 15, kWhite},
      {9, 10, kWhite},
      // A line leaves out its end point.
      {10, 30, kBlack},
      {19, 30, kBlack},
      {20, 30, kWhite},
      // A filled box is filled in the foreground colour.
      {35, 15, kBlack},
      {40, 20, kBlack},
      {41, 20, kWhite},
      // Zero radii draw one pixel.
      {100, 100, kBlack},
      {101, 100, kWhite},
      {100, 101, kWhite},
      {99, 100, kWhite},
      // The inside-frame pen stays inside the box; the wide solid pen is centred on the frame.
      {50, 50, kBlack},
      {54, 54, kBlack},
      {55, 55, kWhite},
      {49, 49, kWhite},
      {80, 80, kBlack},
      {81, 81, kWhite},
      {148, 48, kBlack},
      {147, 47, kWhite},
      // COLOR( with 0x0000FF draws red.
      {15, 40, kRed},
  };
  for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(WindowTest, BrokenPensShowTheBackgroundInTheirGaps) {
  runSheet({"COLOR(0,255)", "DEFLINE(1,1)", "LINE(0,100,200,100)", "DEFLINE(5,1)",
            "LINE(0,110,200,110)", "DEFLINE(2,1)", "CIRCLE(300,150,40,30)"});
  int ink = 0, gap = 0;
  for (int x = 0; x < 200; ++x) {
    ink += at(x, 100) == kBlack;
    gap += at(x, 100) == kRed;
  }
  EXPECT_GT(ink, 50);
  EXPECT_GT(gap, 20);
  EXPECT_EQ(ink + gap, 200);
  // The invisible pen draws nothing.
  for (int x = 0; x < 200; ++x) ASSERT_EQ(at(x, 110), kWhite);
  // A dotted circle starts its dots at its left-hand point and runs down from there.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(at(260, 150 + i), kBlack) << i;
  EXPECT_EQ(at(260, 153), kRed);
}

TEST_F(WindowTest, GradientFillsTheAreaAndKeepsTheSecondColour) {
  runSheet({"FARBVERLAUF(255,0,0,0,0,255,0)", "LINE(10,150,20,150)"});
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(399, 0), kRed);
  const platform::Colour bottom = at(200, 299);
  EXPECT_LT(platform::redOf(bottom), 5);
  EXPECT_GT(platform::blueOf(bottom), 250);
  const platform::Colour middle = at(200, 150);
  EXPECT_NEAR(platform::redOf(middle), 127, 2);
  EXPECT_EQ(at(15, 150), kBlue);
}

TEST(TextWrap, TheCasesOfTheWordWrap) {
  // Every character 10 pixels wide; lines 10 pixels high.
  auto width = [](std::string_view s) { return int(s.size()) * 10; };
  struct Case {
    const char* name;
    std::string text;
    int x1, y1, x2, y2, alignment;
    std::vector<std::pair<std::string, int>> lines;  // text and y
  } cases[] = {
      {"words move on with their blank",
       "Hallo Welt",
       0,
       0,
       100,
       100,
       0,
       {{"Hallo ", 0}, {"Welt ", 10}}},
      {"a word wider than the box breaks",
       "ABCDEFGHIJ",
       0,
       0,
       35,
       100,
       0,
       {{"ABC", 0}, {"DEF", 10}, {"GHI", 20}, {"J ", 30}}},
      {"a box narrower than a character", "AB", 0, 0, 5, 100, 0, {{"A", 0}, {"B", 10}, {" ", 20}}},
      {"drawing stops at y2 plus a line",
       "A B C D E",
       0,
       0,
       25,
       15,
       0,
       {{"A ", 0}, {"B ", 10}, {"C ", 20}}},
      {"line breaks make paragraphs", "A\r\nB", 0, 0, 100, 100, 0, {{"A", 0}, {"B ", 10}}},
      {"an empty paragraph adds a line", "A\r\n\r\nB", 0, 0, 100, 100, 0, {{"A", 0}, {"B ", 20}}},
      {"the last word of a paragraph has no width test",
       "AAAAAAAAAA\r\nB",
       0,
       0,
       50,
       100,
       0,
       {{"AAAAAAAAAA", 0}, {"B ", 10}}},
      {"a box of width 0 draws nothing", "Hallo", 0, 0, 0, 100, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = player::wrapText(c.text, c.x1, c.y1, c.x2, c.y2, c.alignment, 10, width);
    ASSERT_EQ(got.size(), c.lines.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.lines[i].first);
      EXPECT_EQ(got[i].y, c.lines[i].second);
      EXPECT_EQ(got[i].x, c.x1);
    }
  }
  // Right-aligned lines end at x2 (their blank included); centred ones are truncated.
  auto right = player::wrapText("AB CD", 0, 0, 55, 100, 2, 10, width);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(right[0].x, 55 - 30);
  auto centred = player::wrapText("AB", 0, 0, 45, 100, 1, 10, width);
  ASSERT_EQ(centred.size(), 1u);
  EXPECT_EQ(centred[0].x, int(45 * 0.5 - 30 * 0.5));
}

// One word of many megabytes is broken between characters like any word too wide for its box,
// but never measured whole: the layout behind a measurement needs many times the text's size.
// A tall box that takes a thousand lines of it must not move the rest of the word per line.
TEST(TextWrap, AVeryLongWordIsNeverMeasuredWhole) {
  size_t longest = 0;
  player::TextWidth width = [&longest](std::string_view s) {
    longest = std::max(longest, s.size());
    return int(s.size()) * 10;
  };
  std::string word(8 << 20, 'W');
  word[2] = 'A';
  auto lines = player::wrapText(word, 0, 0, 45, 10000, 0, 10, width);
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[0].text, "WWAW");
  EXPECT_EQ(lines[1].text, "WWWW");
  EXPECT_EQ(lines.back().y, 10000);
  EXPECT_LE(longest, 1024u);
  // Words that fit are still tested whole, as before.
  auto words = player::wrapText("AB CD EF", 0, 0, 65, 100, 0, 10, width);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].text, "AB CD ");
  EXPECT_EQ(words[1].text, "EF ");
}

TEST_F(WindowTest, TextIsCutToItsBoxAndDecoded) {
  runSheet({"SCHRIFT(Arial,-12,0,400,0,0)",
            "TEXT(WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW,10,10,60,25,0)",
            "TEXT(A\x1B"
            "B,100,10,200,40,0)"});
  int inside = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool inBox = x >= 10 && x < 60 && y >= 10 && y < 25;
      if (!inBox) {
        ASSERT_EQ(at(x, y), kWhite) << x << "," << y;
      } else {
        inside += at(x, y) != kWhite;
      }
    }
  EXPECT_GT(inside, 20);
  // The comma stands between A and B: three glyphs' worth of ink, on a transparent background.
  int columns = 0;
  for (int x = 100; x < 200; ++x) {
    bool any = false;
    for (int y = 10; y < 30; ++y) any |= at(x, y) != kWhite;
    columns += any;
  }
  EXPECT_GT(columns, 10);
}

TEST_F(WindowTest, BackgroundPicturesTileAndCentre) {
  h.dir().write("PUNKT.BMP", solidBmp(1, 1, 0xFF0000));
  h.dir().write("BLAU.BMP", solidBmp(10, 10, 0x0000FF));
  runSheet({"GRAFIKHINT(2,PUNKT.BMP)", "GRAFIKHINT(1,BLAU.BMP)"});
  // A picture 1 pixel wide steps by 2.
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(1, 0), kWhite);
  EXPECT_EQ(at(2, 0), kRed);
  EXPECT_EQ(at(0, 1), kWhite);
  EXPECT_EQ(at(2, 2), kRed);
  EXPECT_EQ(at(398, 298), kRed);
  // Centred on the 400 x 300 client area.
  EXPECT_EQ(at(195, 145), kBlue);
  EXPECT_EQ(at(204, 154), kBlue);
  EXPECT_EQ(at(205, 155), kWhite);
  EXPECT_EQ(at(194, 145), kWhite);
}

TEST_F(WindowTest, LoadedPicturesArePutAndMovedWithTheBackgroundRestored) {
  h.dir().write("BLAU.BMP", solidBmp(10, 10, 0x0000FF));
  Lines got =
      runSheet({"COLOR(255,255)", "PBOX(0,0,100,100)", "GRAFIKLOAD(BLAU.BMP,1)",
                "GRAFIKPUT(7,150,150)", "GRAFIKMOVE(1,0.1,0,0,60,0)",
                "GRAFIKMOVE(1,0.1,30,30,30,30)", "GRAFIKPUT(1,200,200)", "GRAFIKPUT(32768,0,0)"});
  EXPECT_EQ(only(got, "beep"), (Lines{"beep"}));                 // slot 32768 does not exist
  for (int x = 0; x < 100; ++x) ASSERT_EQ(at(x, 5), kRed) << x;  // the path is red again
  EXPECT_EQ(at(35, 35), kRed);
  EXPECT_EQ(at(155, 155), kWhite);  // slot 7 was never loaded
  EXPECT_EQ(at(205, 205), kBlue);
  // Thirty steps of two pixels, then one at the start point for the second move.
  EXPECT_GE(h.clockMs(), 3100);
}

TEST_F(WindowTest, MissingAndBrokenPicturesReportTheirErrors) {
  h.dir().write("KAPUTT.BMP", "BMnonsense");
  Lines got = runSheet(
      {"GRAFIKSET(FEHLT.BMP,0,0)", "GRAFIKSET(KAPUTT.BMP,0,0)", "GRAFIK(FEHLT.BMP,0,0,10,10)",
       "GRAFIK(KAPUTT.BMP,0,0,10,10)", "GRAFIKHINT(0,KAPUTT.BMP)", "PLAYGRAFIK(0,KAPUTT.BMP)"},
      "answer 1\nanswer 1\nanswer 1\nanswer 1\n");
  EXPECT_EQ(only(got, "msgbox"), (Lines{error("4|konnte Datei nicht finden|FEHLT.BMP"),
                                        error("5|konnte Grafik nicht laden|KAPUTT.BMP"),
                                        error("4|konnte Datei nicht finden|FEHLT.BMP"),
                                        error("5|konnte Grafik nicht laden|KAPUTT.BMP")}));
}

TEST_F(WindowTest, ScrolledDrawingIsClippedToTheVisibleArea) {
  start({"PAINT_START()", "CLR(255)", "SCHRIFT(Arial,-12,0,400,0,0)",
         "TEXT(WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW,0,300,60,310,0)", "PBOX(0,0,10,600)",
         "PAINT_END()", "WAIT_TIME(-1)"},
        "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  scroll(30, true, platform::ScrollAction::PageDown);
  finish();
  // CLR fills the whole visible area at the new offset.
  EXPECT_EQ(at(382, 0), kRed);
  EXPECT_EQ(at(382, 282), kRed);
  // The text box now lies at 37 to 47 and nothing of the text shows below it.
  int inside = 0;
  for (int y = 0; y < 283; ++y)
    for (int x = 12; x < 100; ++x) {
      const platform::Colour c = at(x, y);
      if (y >= 37 && y < 47 && x < 60)
        inside += c != kRed;
      else
        ASSERT_EQ(c, kRed) << x << "," << y;
    }
  EXPECT_GT(inside, 10);
}

TEST_F(WindowTest, AMetafileScrolledPartlyAboveTheWindowShowsTheSheetBehindItInPlace) {
  h.dir().write("F.WMF", WmfBuilder().record(0x041B, {5, 5, 0, 0}).build(false));
  start({"PAINT_START()", "COLOR(255,255)", "PBOX(0,0,382,299)", "COLOR(16711680,16711680)",
         "PBOX(0,300,382,1000)", "GRAFIK(F.WMF,10,200,110,400)", "PAINT_END()", "WAIT_TIME(-1)"},
        "", kScrolledWindow);
  ASSERT_TRUE(runTo());
  // A page down: content y 263 shows at the top, the control reaches from -63 to 137.
  scroll(30, true, platform::ScrollAction::PageDown);
  finish();
  ASSERT_EQ(platform::childControlCount(30), 1);
  const QImage seen = platform::registeredWindow(30)->client->grab().toImage();
  EXPECT_EQ(seen.pixel(60, 20) & 0xFFFFFF, 0xFF0000u);  // content y 283: red
  EXPECT_EQ(seen.pixel(60, 60) & 0xFFFFFF, 0x0000FFu);  // content y 323: blue
  EXPECT_EQ(seen.pixel(200, 20) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(WindowTest, ThePictureViewerOpensCentredAndClosesWithEscape) {
  h.dir().write("BILD.BMP", solidBmp(100, 50, 0x00FF00));
  h.dir().write("RIESIG.BMP", solidBmp(2000, 10, 0x00FF00));
  Lines got =
      runSheet({"PLAYGRAFIK(0,BILD.BMP)", "PLAYGRAFIK(0,RIESIG.BMP)"}, "key escape\nclose\n");
  const platform::FontMetrics m = platform::Font::system().metrics();
  const platform::Size screen = platform::screenSize();
  const int w = 100 + m.averageCharWidth, hgt = 50 + 2 * m.lineHeight();
  Lines windows = only(got, "window 29");
  ASSERT_EQ(windows.size(), 4u);
  EXPECT_EQ(windows[0], "window 29 open x=" + std::to_string(int(screen.width * 0.5 - w * 0.5)) +
                            " y=" + std::to_string(int(screen.height * 0.5 - hgt * 0.5)) +
                            " w=" + std::to_string(w) + " h=" + std::to_string(hgt) +
                            " title=\"BILD.BMP\" frame=caption scroll=0 close=1");
  EXPECT_EQ(windows[1], "window 29 close");
  // A picture wider than the screen gets a window of the screen's width.
  EXPECT_NE(windows[2].find(" w=" + std::to_string(screen.width) + " "), std::string::npos);
  EXPECT_FALSE(platform::windowOpen(platform::kViewerWindow));
  EXPECT_FALSE(in.state().quitConfirmed);
}
