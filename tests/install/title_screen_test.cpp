// The title picture: its bands and its two lines with their shadows.

#include "install/ui/title_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using mobi::install::ui::drawTitleScreen;
using mobi::install::ui::TitleLines;

namespace {

QImage titlePicture(int width, int height, const TitleLines& lines) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  drawTitleScreen(painter, width, height, lines);
  return picture;
}

// The rows of a column range that hold a colour.
std::pair<int, int> rowsWith(const QImage& picture, QRgb colour) {
  int first = -1, last = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == colour) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

}  // namespace

TEST(TitleScreen, BandsFadeFromBlueAndTheLinesStandWhereTheyShould) {
  const int w = 640, h = 480;
  QImage picture = titlePicture(w, h, {"ZEP-Mobilix", "Installierung"});
  // Each band is a line 16 pixels thick around y + 1: blue 255 - y * (255 / (H + 16)) * 0.7.
  for (int y : {0, 160, 464}) {
    int blue = static_cast<int>(255 - y * (255.0 / (h + 16)) * 0.7);
    EXPECT_EQ(picture.pixel(w - 1, y + 1), qRgb(0, 0, blue)) << y;
    EXPECT_EQ(picture.pixel(w - 1, y + 8), qRgb(0, 0, blue)) << y;
  }
  EXPECT_EQ(picture.pixel(w - 1, h - 1),
            qRgb(0, 0, static_cast<int>(255 - 480 * (255.0 / 496) * 0.7)));
  // Red text from row 15 on, the first line H / 10 high, the second from H / 8; the shadows in
  // dark grey lie below and to the left of it.
  auto [redTop, redBottom] = rowsWith(picture, qRgb(255, 0, 0));
  EXPECT_GE(redTop, 15);
  EXPECT_LT(redTop, 15 + h / 10);
  EXPECT_GT(redBottom, h / 8);
  EXPECT_LT(redBottom, h / 8 + h / 15 + 2);
  auto [greyTop, greyBottom] = rowsWith(picture, qRgb(55, 55, 55));
  EXPECT_GT(greyTop, redTop);
  EXPECT_GT(greyBottom, redBottom);
  // Centred: as much blue to the left of the red as to the right.
  int left = w, right = 0;
  for (int y = redTop; y <= redBottom; ++y)
    for (int x = 0; x < w; ++x)
      if (picture.pixel(x, y) == qRgb(255, 0, 0))
        left = std::min(left, x), right = std::max(right, x);
  EXPECT_NEAR(left, w - 1 - right, 12);
}
