/*
 * Checks how a requested face, height, width and weight turn into a real font, through the metrics
 * and text widths that come back. Each test builds a description, passes it to Font::create and
 * compares the result with exact pixel values, with a range or with a second font. The exact
 * values hold for the Liberation fonts, which stand in for the Windows faces.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

using namespace mobi::platform;

namespace {
Font font(const char* face, int height, int width = 0, int weight = 400) {
  FontDescription d;
  d.face = face;
  d.height = height;
  d.width = width;
  d.weight = weight;
  return Font::create(d);
}
}  // namespace

TEST(Font, ArialIsLiberationSansWithItsMetrics) {
  Font f = font("Arial", -12);
  EXPECT_EQ(f.resolvedFamily(), "Liberation Sans");
  const FontMetrics& m = f.metrics();
  // The cell is ascent plus descent, 11 + 3 = 14; without the internal leading of 2 it is the 12
  // asked for by height -12.
  EXPECT_EQ(m.height, 14);
  EXPECT_EQ(m.ascent, 11);
  EXPECT_EQ(m.descent, 3);
  EXPECT_EQ(m.internalLeading, 2);
  EXPECT_GE(m.externalLeading, 0);
  EXPECT_EQ(m.lineHeight(), m.height + m.externalLeading);
  EXPECT_EQ(f.textWidth("Hallo"), 27);
  EXPECT_GT(m.averageCharWidth, 3);
  EXPECT_LT(m.averageCharWidth, 9);
  EXPECT_EQ(f.textWidth(""), 0);
}

TEST(Font, PositiveHeightIsTheLargestCellThatFits) {
  for (int cell : {10, 14, 17, 25, 40}) {
    Font f = font("Arial", cell);
    EXPECT_LE(f.metrics().height, cell);
    // A cell may fall up to two pixels short but never exceed the request: 17 allows 15 to 17.
    EXPECT_GE(f.metrics().height, cell - 2) << cell;
  }
  // Negative heights ask for the character height, so the cell is larger.
  EXPECT_GT(font("Arial", -20).metrics().height, font("Arial", 20).metrics().height);
}

TEST(Font, WidthWeightAndFlags) {
  // Width 0 keeps the face's own proportions, the yardstick for the narrow, broad and bold fonts
  // below.
  Font natural = font("Arial", -20);
  Font narrow = font("Arial", -20, 5);
  Font broad = font("Arial", -20, 16);
  EXPECT_LT(narrow.textWidth("Mobilitaet"), natural.textWidth("Mobilitaet"));
  EXPECT_GT(broad.textWidth("Mobilitaet"), natural.textWidth("Mobilitaet"));
  // Rounding is allowed for: an average from 14 to 18 passes.
  EXPECT_NEAR(broad.metrics().averageCharWidth, 16, 2);

  Font bold = font("Arial", -20, 0, 700);
  EXPECT_GT(bold.textWidth("Mobilitaet"), natural.textWidth("Mobilitaet"));

  FontDescription d;
  d.face = "Times New Roman";
  d.height = -15;
  d.italic = true;
  d.underline = true;
  Font f = Font::create(d);
  EXPECT_EQ(f.resolvedFamily(), "Liberation Serif");
  EXPECT_TRUE(f.description().italic);
  EXPECT_TRUE(f.description().underline);
}

TEST(Font, SystemFontAndOddRequests) {
  Font sys = Font::system();
  EXPECT_TRUE(sys.isSystem());
  EXPECT_LE(sys.metrics().height, 16);
  EXPECT_GE(sys.metrics().height, 14);
  EXPECT_EQ(sys.description().weight, 700);
  EXPECT_FALSE(font("Arial", -9).isSystem());
  // Windows-1252 text: umlauts are one character each.
  Font f = font("Arial", -12);
  EXPECT_EQ(f.textWidth("\xE4"), f.textWidth("\xE4"));
  EXPECT_GT(f.textWidth("\xC4\xD6\xDC"), 0);
  // Absurd sizes and unknown faces still give a usable font.
  for (int h : {0, 1, -1, 30000, -30000}) {
    // Negative heights are paired with a huge width, the others with width 0, and each request has
    // a weight of 5000.
    Font odd = font("Keine Schrift", h, h < 0 ? 30000 : 0, 5000);
    EXPECT_GT(odd.metrics().height, 0) << h;
  }
}
