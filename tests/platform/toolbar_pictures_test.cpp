// The editor's toolbar pictures: one pair for every button of the toolbar, each picture readable
// as an image of the button's size, the pressed one sunken with its symbol moved by a pixel.
#include "toolbar/toolbar_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <iterator>
#include <set>
#include <string>

namespace mobi::editor {
namespace {

TEST(ToolbarPictures, OnePairForEveryButtonInTheToolbarsOrder) {
  const char* const expected[] = {"_Neu",  "_loa",  "_sav",  "_prin",  "_fwin", "_cut",  "_copy",
                                  "_past", "_grid", "_run",  "_PRA",   "_pfei", "_line", "_Full",
                                  "_box",  "_Pbox", "_krei", "_Pkrei", "_Text", "_ltxt", "_bef",
                                  "_pro",  "_vid",  "_ani",  "_sou",   "_gra",  "_che",  "_rad",
                                  "_lis",  "_com",  "_but",  "_Akt",   "_Men",  "_Paus", "_stop"};
  ASSERT_EQ(std::size(kToolbarPictures), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_STREQ(kToolbarPictures[i].name, expected[i]);
}

TEST(ToolbarPictures, PicturesReadAsButtonFacesAndThePressedOneIsSunken) {
  std::set<std::string> seen;
  for (const ToolbarPicture& picture : kToolbarPictures) {
    SCOPED_TRACE(picture.name);
    const QImage normal = QImage(picture.normal).convertToFormat(QImage::Format_ARGB32);
    const QImage pressed = QImage(picture.pressed).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(normal.size(), QSize(kToolbarPictureWidth, kToolbarPictureHeight));
    ASSERT_EQ(pressed.size(), normal.size());

    // The normal face is flat: only the symbol is drawn, and there is one.
    int symbolPixels = 0;
    for (int y = 0; y < normal.height(); ++y)
      for (int x = 0; x < normal.width(); ++x) symbolPixels += qAlpha(normal.pixel(x, y)) != 0;
    EXPECT_GT(symbolPixels, 20);
    EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0);

    // The pressed face is opaque, darker at the top and left edge than at the bottom and right,
    // and shows the same symbol one pixel further right and down.
    for (int y = 0; y < pressed.height(); ++y) {
      for (int x = 0; x < pressed.width(); ++x) ASSERT_EQ(qAlpha(pressed.pixel(x, y)), 255);
    }
    EXPECT_LT(qGray(pressed.pixel(5, 0)), qGray(pressed.pixel(5, pressed.height() - 1)));
    EXPECT_LT(qGray(pressed.pixel(0, 5)), qGray(pressed.pixel(pressed.width() - 1, 5)));
    for (int y = 1; y < normal.height() - 2; ++y) {
      for (int x = 1; x < normal.width() - 2; ++x) {
        if (qAlpha(normal.pixel(x, y)) != 0) {
          ASSERT_EQ(pressed.pixel(x + 1, y + 1), normal.pixel(x, y)) << x << "," << y;
        }
      }
    }

    // No two buttons look alike.
    std::string bytes(reinterpret_cast<const char*>(normal.constBits()),
                      static_cast<size_t>(normal.sizeInBytes()));
    EXPECT_TRUE(seen.insert(bytes).second);
  }
}

}  // namespace
}  // namespace mobi::editor
