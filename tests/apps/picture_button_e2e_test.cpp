// A picture button played through the input file: its face while held and its jump on release.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;

namespace {

// A 24-bit picture file of one colour.
std::string solidBmp(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  // Rows of a BMP are padded to a multiple of four bytes. A width of 40 gives 120 and needs none,
  // while 41 would give 123 and be rounded up to 124.
  int stride = (w * 3 + 3) & ~3;
  // BMP numbers are stored with the lowest byte first, whatever the order of the machine.
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  std::string pixels;
  // The rows are equal, so the bottom-up order of a BMP needs no care here.
  for (int y = 0; y < h; ++y) {
    std::string row;
    // A 24-bit pixel is stored as blue, green, red, the reverse of the parameters.
    for (int x = 0; x < w; ++x)
      row += std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    row.resize(stride, '\0');
    pixels += row;
  }
  // The pixels begin after a 14-byte file header and a 40-byte info header, hence 54. A 40 by 30
  // picture has 30 * 120 = 3600 bytes of pixels and a file size of 3654. The plane count and bit
  // depth need an explicit length of 4, as the zero bytes would end a plain literal.
  return "BM" + u32(54 + pixels.size()) + u32(0) + u32(54) + u32(40) + u32(w) + u32(h) +
         std::string("\x01\x00\x18\x00", 4) + u32(0) + u32(pixels.size()) + u32(2835) + u32(2835) +
         u32(0) + u32(0) + pixels;
}

}  // namespace

TEST(PictureButtonEndToEnd, ShowsTheSecondPictureWhileHeldAndJumpsOnRelease) {
  TempDir dir;
  // Red and blue share no channel, so one pixel is enough to tell the two faces apart.
  dir.write("AUF.BMP", solidBmp(40, 30, 255, 0, 0));
  dir.write("AB.BMP", solidBmp(40, 30, 0, 0, 255));
  dir.write("K.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,Test,0,1,1\r\nBEGINN()\r\nGRAFIKLOAD(AUF.BMP,1)\r\n"
            "GRAFIKLOAD(AB.BMP,2)\r\nBUTTON(3,20,20,40,30,7,GEDRUECKT,1,2)\r\nWAIT_TIME(-1)\r\n"
            "WAIT_TIME(-1)\r\nWAIT()\r\n[GEDRUECKT]\r\nALERT(1,los,1,OK)\r\n");
  // The key falls between press and release, while the button is still held.
  auto run = runProgram("MOBIPLAY.EXE", dir.str(),
                        {"--virtual-time", "--snapshot", (dir.path() / "s").string(), "K.PRX"},
                        "press 7\nkey x\nrelease 7\n");
  auto has = [&](const std::string& line) {
    return std::find(run.trace.begin(), run.trace.end(), line) != run.trace.end();
  };
  EXPECT_TRUE(has("jump \"GEDRUECKT\" found")) << run.output;
  EXPECT_TRUE(has("msgbox icon=1 default=1 buttons=\"OK\" text=\"los\" -> 1"));
  QImage released((dir.path() / "s/0001.png").c_str());
  QImage held((dir.path() / "s/0002.png").c_str());
  // A picture that was not written loads as a null image, and its pixels must not be read.
  ASSERT_FALSE(released.isNull());
  ASSERT_FALSE(held.isNull());
  // The button covers x from 20 to 60 and y from 20 to 50, so (30, 30) lies well inside it.
  EXPECT_EQ(released.pixelColor(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(held.pixelColor(30, 30), QColor(0, 0, 255));
}

TEST(MouseEndToEnd, AClickOnAButtonGoesThroughTheButtonAndCloseNamesItsWindow) {
  TempDir dir;
  dir.write("K.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,Test,0,1,1\r\nBEGINN()\r\n"
            "BUTTON(0,10,10,80,25,5,WEITER,Weiter)\r\nWAIT()\r\n[WEITER]\r\nWAIT()\r\n");
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "K.PRX"},
                        "move 40 100\nmouse 200 200\nmouse 50 20\nclose 29\nclose 30\nanswer 1\n");
  // The first three trace lines come before the part tested here and are cut off, so the trace
  // must have at least that many.
  std::vector<std::string> tail(run.trace.begin() + 3, run.trace.end());
  // The exact count matters as much as the texts, since an extra line from the click at (200, 200)
  // would make it six.
  ASSERT_EQ(tail.size(), 5u) << run.output;
  // The click beside the button reaches the window and does nothing; the one on it jumps. There is
  // no window 29 to close.
  EXPECT_EQ(tail[0], "jump \"WEITER\" found");
  EXPECT_EQ(tail[1], "ignored \"close 29\"");
  // Only the beginning is compared, so the wording of the question and its answer stay open.
  EXPECT_EQ(tail[2].rfind("msgbox icon=3 default=2", 0), 0u);
}
