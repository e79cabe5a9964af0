/*
 * Checks decoding, loading and drawing of BMP pictures through files built in memory. A BmpLayout
 * describes the headers, colour table and pixel bytes, packRows lays out the rows, and makeBmp
 * turns both into the bytes that decodePicture reads. The loading tests write such bytes to a
 * temporary directory and go through loadPicture or drawPictureFile, where file names, the cache
 * and a logical palette come into play. Expected pixels are computed from the same formulas that
 * filled the file, and the malformed cases each name the error they must end in.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/canvas.h"
#include "platform/picture_files.h"
#include "support/temp_dir.h"

using namespace mobi::platform;
using mobi::test::BmpLayout;
using mobi::test::makeBmp;
using mobi::test::packRows;

namespace {

// 0x00RRGGBB as the colour table writes it, to the 0x00BBGGRR colour value.
Colour fromRgbHex(uint32_t v) { return rgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }

// Sixteen distinct colours, so a wrong 4-bit index always shows as a wrong pixel. Masking an index
// with 15 keeps it inside the table.
const std::vector<uint32_t> kTable16 = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Builds a full 8-bit table with no two entries alike, since red is the index itself. Entry 2, for
// example, is 0x02FD0E: red 2, green 253, blue 14.
std::vector<uint32_t> table256() {
  std::vector<uint32_t> t;
  for (uint32_t i = 0; i < 256; ++i) t.push_back((i << 16) | ((255 - i) << 8) | (i * 7 & 0xFF));
  return t;
}

// Compares size and pixels with a formula given in top-down coordinates, whatever row order the
// file used. The ASSERT macros return from this helper only, so a bad picture reports its first
// wrong pixel and the calling test goes on with its next picture. The size is checked before the
// loops so that no pixel outside the image is asked for.
void expectPixels(const DecodedPicture& pic, int w, int h,
                  const std::function<Colour(int, int)>& expected, const std::string& what) {
  ASSERT_TRUE(pic) << what << ": " << pictureErrorName(pic.error);
  ASSERT_EQ(pictureSize(pic.image), (Size{w, h})) << what;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(pic.image.pixel(x, y), expected(x, y)) << what << " at " << x << "," << y;
}

}  // namespace

// Runs each depth twice, with the file's rows stored bottom-up and top-down, and expects the same
// picture both times. Thirteen pixels take 2, 7, 13, 26 and 39 bytes at 1, 4, 8, 16 and 24 bits,
// none a multiple of four, so a decoder that forgot the padding would slip from the second row on.
TEST(Bitmap, EveryUncompressedDepthInBothRowOrders) {
  // Odd widths so that every row needs padding.
  const int w = 13, h = 5;
  // Steps differ across and down, so exchanged coordinates give another index: (1, 0) is 3 and (0,
  // 1) is 5. The largest value is 56, at (12, 4), and each depth masks it to its own range.
  auto index = [](int x, int y) { return uint32_t(x * 3 + y * 5); };
  for (bool topDown : {false, true}) {
    // A negative height in the header marks a top-down file. packRows still gets the positive
    // height and is told the order by its flag, so both must agree.
    const int hh = topDown ? -h : h;
    const std::string order = topDown ? " top-down" : " bottom-up";
    {
      BmpLayout s{w, hh, 1};
      s.table = {0x102030, 0xF0E0D0};
      s.pixels = packRows(w, h, 1, topDown, [&](int x, int y) { return index(x, y) & 1; });
      expectPixels(
          decodePicture(makeBmp(s)), w, h,
          [&](int x, int y) { return fromRgbHex(s.table[index(x, y) & 1]); }, "1 bit" + order);
    }
    {
      BmpLayout s{w, hh, 4};
      s.table = kTable16;
      s.pixels = packRows(w, h, 4, topDown, [&](int x, int y) { return index(x, y) & 15; });
      expectPixels(
          decodePicture(makeBmp(s)), w, h,
          [&](int x, int y) { return fromRgbHex(kTable16[index(x, y) & 15]); }, "4 bits" + order);
    }
    {
      BmpLayout s{w, hh, 8};
      s.table = table256();
      // Times three the index reaches 168, which takes in table entries far beyond the sixteen of
      // the 4-bit case.
      s.pixels = packRows(w, h, 8, topDown, [&](int x, int y) { return index(x, y) * 3 & 255; });
      expectPixels(
          decodePicture(makeBmp(s)), w, h,
          [&](int x, int y) { return fromRgbHex(s.table[index(x, y) * 3 & 255]); },
          "8 bits" + order);
    }
    {
      // 5-5-5 by default; 31 is full intensity.
      BmpLayout s{w, hh, 16};
      // Red sits in bits 10 to 14, green in bits 5 to 9 and blue in the low five. The remainders
      // keep each value within five bits, so none spills into its neighbour.
      s.pixels = packRows(w, h, 16, topDown, [&](int x, int y) {
        return uint32_t((x % 32) << 10 | (y * 6 % 32) << 5 | 31);
      });
      expectPixels(
          decodePicture(makeBmp(s)), w, h,
          [&](int x, int y) {
            // Widens five bits to eight with rounding: 0 gives 0, 1 gives 270 / 31 = 8, and 31
            // gives 255. A decoder that only shifted left by three would give 248 for 31 and fail.
            auto c5 = [](int v) { return (v * 255 + 15) / 31; };
            return rgb(c5(x % 32), c5(y * 6 % 32), 255);
          },
          "16 bits" + order);
    }
    {
      // The fourth value is the compression field; 3 means that the channel masks follow the
      // header and replace the default 5-5-5 layout.
      BmpLayout s{w, hh, 16, 3};
      s.masks = {0xF800, 0x07E0, 0x001F};  // 5-6-5
      s.pixels = packRows(w, h, 16, topDown,
                          [&](int x, int y) { return uint32_t(31 << 11 | (x * 4 % 64) << 5 | y); });
      // Green has six bits here, so it is scaled by 63 rather than 31: at x = 1 the stored 4
      // becomes (4 * 255 + 31) / 63 = 16.
      expectPixels(
          decodePicture(makeBmp(s)), w, h,
          [&](int x, int y) { return rgb(255, (x * 4 % 64 * 255 + 31) / 63, (y * 255 + 15) / 31); },
          "16 bits 5-6-5" + order);
    }
    {
      BmpLayout s{w, hh, 24};
      // The factors keep each channel within a byte: x * 19 ends at 228, y * 40 at 160 and x + y
      // at 16.
      s.pixels = packRows(w, h, 24, topDown, [&](int x, int y) {
        return uint32_t(x * 19 << 16 | y * 40 << 8 | (x + y));  // stored blue, green, red
      });
      expectPixels(
          decodePicture(makeBmp(s)), w, h, [&](int x, int y) { return rgb(x * 19, y * 40, x + y); },
          "24 bits" + order);
    }
    {
      BmpLayout s{w, hh, 32};
      // The top byte is filled with 0xAB to show that it has no say in the colour; the expected
      // values are those of the 24-bit case.
      s.pixels = packRows(w, h, 32, topDown, [&](int x, int y) {
        return uint32_t(0xAB000000u | x * 19 << 16 | y * 40 << 8 | (x + y));
      });
      expectPixels(
          decodePicture(makeBmp(s)), w, h, [&](int x, int y) { return rgb(x * 19, y * 40, x + y); },
          "32 bits" + order);
    }
    {
      BmpLayout s{w, hh, 32, 3};
      s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};  // red in the low byte
      // Red and blue trade places against the plain 32-bit layout while the expected colours stay
      // the same, so ignoring the masks would swap the two channels.
      s.pixels = packRows(w, h, 32, topDown, [&](int x, int y) {
        return uint32_t(x * 19 | y * 40 << 8 | (x + y) << 16);
      });
      expectPixels(
          decodePicture(makeBmp(s)), w, h, [&](int x, int y) { return rgb(x * 19, y * 40, x + y); },
          "32 bits masks" + order);
    }
  }
}

TEST(Bitmap, CoreHeaderAndShortColourTable) {
  const int w = 6, h = 3;
  BmpLayout s{w, h, 4};
  s.core = true;
  s.table = kTable16;
  // x + y * 5 runs from 0 to 15 over the 6 by 3 picture, which reaches the whole table without a
  // mask.
  s.pixels = packRows(w, h, 4, false, [](int x, int y) { return uint32_t(x + y * 5); });
  expectPixels(
      decodePicture(makeBmp(s)), w, h,
      [&](int x, int y) { return fromRgbHex(kTable16[x + y * 5]); }, "core");

  // A table of 3 entries: indices beyond it are black.
  BmpLayout t{4, 1, 8};
  t.colourUsed = 3;
  t.table = {0xFF0000, 0x00FF00, 0x0000FF};
  // The length is given because the first byte is zero and would otherwise end the string. Four
  // pixels at 8 bits fill the row exactly, so no padding follows, and index 9 lies past the three
  // entries.
  t.pixels = std::string("\x00\x01\x02\x09", 4);
  // These are colour values with red in the low byte, so the table's 0xFF0000 appears here as
  // 0x0000FF.
  const Colour want[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x000000};
  expectPixels(
      decodePicture(makeBmp(t)), 4, 1, [&](int x, int) { return want[x]; }, "short table");
}

TEST(Bitmap, RunLengthEncoded) {
  // RLE8, 6 x 3, bottom row first: a run, a literal of odd length (padded), an end of line; a
  // jump over two pixels of the middle row; the end of the bitmap before the top row is done.
  std::string rle8 = std::string("\x03\x01", 2) + std::string("\x00\x03\x02\x03\x02\x00", 6) +
                     std::string("\x00\x00", 2) +  // end of line 0
                     std::string("\x01\x03", 2) + std::string("\x00\x02\x02\x00", 4) +
                     std::string("\x03\x02", 2) + std::string("\x00\x00", 2) +
                     std::string("\x02\x02\x00\x01", 4);
  // Compression 1 is RLE8. The bottom row decodes as 1 1 1 from the run and 2 3 2 from the
  // literal. The middle row is one pixel of index 3, a jump of two, then three of index 2, which
  // again makes six.
  BmpLayout s{6, 3, 8, 1};
  s.colourUsed = 4;
  s.table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  s.pixels = rle8;
  const Colour red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, black = 0;
  // Listed top row first, while the stream starts with the bottom one. Pixels that the jump or the
  // early end leaves unwritten come out black, the colour of entry 0.
  const Colour rows8[3][6] = {{green, green, black, black, black, black},
                              {blue, black, black, green, green, green},
                              {red, red, red, green, blue, green}};
  expectPixels(
      decodePicture(makeBmp(s)), 6, 3, [&](int x, int y) { return rows8[y][x]; }, "RLE8");

  // RLE4, 5 x 2: nibbles alternate within runs and literals.
  std::string rle4 = std::string("\x05\x12", 2) + std::string("\x00\x00", 2) +
                     std::string("\x00\x03\x31\x20", 4) + std::string("\x02\x33", 2) +
                     std::string("\x00\x01", 2);
  // Compression 2 is RLE4. The run 05 12 gives the indices 1 2 1 2 1. The literal of three takes
  // its nibbles 3, 1 and 2 from the bytes 31 20; the last nibble is filler, and as two bytes are
  // already an even number no padding byte follows.
  BmpLayout f{5, 2, 4, 2};
  f.colourUsed = 4;
  f.table = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  f.pixels = rle4;
  const Colour rows4[2][5] = {{blue, red, green, blue, blue}, {red, green, red, green, red}};
  expectPixels(
      decodePicture(makeBmp(f)), 5, 2, [&](int x, int y) { return rows4[y][x]; }, "RLE4");
}

// Damages one valid 4 by 2 picture in one way per case and checks which error is reported, so the
// order of the decoder's checks matters as well. A changed size, for instance, must be refused as
// such before the too few pixel bytes are noticed.
TEST(Bitmap, MalformedFilesAreRefused) {
  BmpLayout good{4, 2, 8};
  good.table = table256();
  good.pixels = packRows(4, 2, 8, false, [](int x, int) { return uint32_t(x); });
  const std::string valid = makeBmp(good);
  // The undamaged file has to decode first; otherwise the refusals below would prove nothing.
  ASSERT_TRUE(decodePicture(valid));

  // Rebuilds the file from a changed copy of the layout, leaving the good one untouched for the
  // next case. The pixel bytes are not packed again, so they stay at eight unless the change
  // replaces them.
  auto with = [&](auto change) {
    BmpLayout s = good;
    change(s);
    return makeBmp(s);
  };
  // Overwrites bytes in place and keeps the file's length. Offset 10 holds the position of the
  // pixel data and offset 14 the size of the info header, both little-endian: FF FF 00 00 is 65535
  // and 14 00 00 00 is 20.
  auto patched = [&](size_t at, std::string bytes) {
    std::string f = valid;
    f.replace(at, bytes.size(), bytes);
    return f;
  };
  struct Case {
    const char* name;
    std::string bytes;
    PictureError error;
  };
  // The two headers take 14 + 40 = 54 bytes, which is where the cut lengths come from. In the size
  // cases, 8193 x 8192 pixels at four bytes each make 268,468,224 bytes, just 32,768 over 256 MB.
  const Case cases[] = {
      {"empty", "", PictureError::NotBitmap},
      {"no BM", "XM" + valid.substr(2), PictureError::NotBitmap},
      {"PNG", "\x89PNG\r\n\x1a\n", PictureError::NotBitmap},
      {"file header only", valid.substr(0, 14), PictureError::Truncated},
      {"half the info header", valid.substr(0, 30), PictureError::Truncated},
      {"cut in the colour table", valid.substr(0, 54 + 100), PictureError::Truncated},
      {"cut in the pixels", valid.substr(0, valid.size() - 5), PictureError::Truncated},
      {"pixel offset past the end", patched(10, std::string("\xFF\xFF\x00\x00", 4)),
       PictureError::Truncated},
      {"pixel offset inside the header", patched(10, std::string("\x10\x00\x00\x00", 4)),
       PictureError::BadHeader},
      {"header size 20", patched(14, std::string("\x14\x00\x00\x00", 4)), PictureError::BadHeader},
      {"width 0", with([](BmpLayout& s) { s.width = 0; }), PictureError::BadSize},
      {"negative width", with([](BmpLayout& s) { s.width = -4; }), PictureError::BadSize},
      {"height 0", with([](BmpLayout& s) { s.height = 0; }), PictureError::BadSize},
      {"absurd size", with([](BmpLayout& s) { s.width = s.height = 0x7FFFFFF0; }),
       PictureError::TooLarge},
      {"just over 256 MB", with([](BmpLayout& s) { s.width = 8193, s.height = 8192; }),
       PictureError::TooLarge},
      {"depth 7", with([](BmpLayout& s) { s.bitCount = 7; }), PictureError::BadHeader},
      {"compression 4", with([](BmpLayout& s) { s.compression = 4; }), PictureError::BadHeader},
      {"RLE8 at 24 bits", with([](BmpLayout& s) { s.bitCount = 24, s.compression = 1; }),
       PictureError::BadHeader},
      {"top-down RLE", with([](BmpLayout& s) { s.height = -2, s.compression = 1; }),
       PictureError::BadHeader},
      {"colours beyond the table space", with([](BmpLayout& s) {
         // The header claims 200 colours, 800 bytes at four each, while only two entries are left
         // in front of the pixels.
         s.colourUsed = 200;
         s.table.resize(2);
       }),
       PictureError::BadColourTable},
      {"RLE run past the row", with([](BmpLayout& s) {
         s.compression = 1;
         // A run of five in a row four pixels wide.
         s.pixels = std::string("\x05\x01\x00\x01", 4);
       }),
       PictureError::BadPixelData},
      {"RLE literal past the row", with([](BmpLayout& s) {
         s.compression = 1;
         // The run leaves two places in the row, and the literal brings three.
         s.pixels = std::string("\x02\x01\x00\x03\x01\x02\x03\x00", 8);
       }),
       PictureError::BadPixelData},
      {"RLE past the last row", with([](BmpLayout& s) {
         s.compression = 1;
         // Two ends of line use up both rows, so the run after them has none to go to.
         s.pixels = std::string("\x00\x00\x00\x00\x01\x01", 6);
       }),
       PictureError::BadPixelData},
      {"RLE jump out of the image", with([](BmpLayout& s) {
         s.compression = 1;
         // The jump goes nine to the right in a picture four wide.
         s.pixels = std::string("\x00\x02\x09\x00\x00\x01", 6);
       }),
       PictureError::BadPixelData},
      {"RLE literal cut off", with([](BmpLayout& s) {
         s.compression = 1;
         // The literal promises four pixels and one byte follows, which counts as missing data and
         // not as a wrong code.
         s.pixels = std::string("\x00\x04\x01", 3);
       }),
       PictureError::Truncated},
      {"RLE without an end", with([](BmpLayout& s) {
         s.compression = 1;
         // The run itself fits, but the data stops without the end-of-bitmap code 00 01.
         s.pixels = std::string("\x02\x01", 2);
       }),
       PictureError::Truncated},
  };
  for (const Case& c : cases) {
    DecodedPicture pic = decodePicture(c.bytes);
    EXPECT_FALSE(pic) << c.name;
    // A failed decode must not hand out a partly filled image.
    EXPECT_TRUE(pic.image.isNull()) << c.name;
    EXPECT_EQ(pictureErrorName(pic.error), std::string(pictureErrorName(c.error))) << c.name;
  }
  // Every cut of a valid file fails cleanly or decodes; none reads outside the bytes (the
  // sanitizers watch this).
  for (size_t n = 0; n < valid.size(); ++n) {
    std::string cut = valid.substr(0, n);
    EXPECT_FALSE(decodePicture(cut)) << n;
  }
}

// The loads share one palette and build on each other: a file overwrites as many entries as it has
// colours and leaves the rest, so the order of the steps matters.
TEST(Bitmap, LoadSetsTheLogicalPalette) {
  mobi::test::TempDir dir;
  BmpLayout info{2, 1, 8};
  info.colourUsed = 3;
  info.table = {0x112233, 0x445566, 0x778899};
  info.pixels = std::string("\x00\x01\x00\x00", 4);
  BmpLayout core{2, 1, 1};
  core.core = true;
  core.table = {0xAA0000, 0x00BB00};
  core.pixels = std::string(4, '\0');
  BmpLayout unused{2, 1, 8};  // colour-used 0: no count, the palette stays
  unused.table = table256();
  unused.pixels = std::string(4, '\0');
  dir.write("INFO.BMP", makeBmp(info));
  dir.write("core.bmp", makeBmp(core));
  dir.write("unused.bmp", makeBmp(unused));

  LogicalPalette palette;
  // Entry 5 lies beyond the three colours of the first file and must survive it.
  palette.set(5, {9, 9, 9, 0});
  ASSERT_TRUE(loadPicture(dir.str() + "/info.bmp", &palette)) << "names are found in any case";
  EXPECT_EQ(palette.entry(0), (PaletteEntry{0x11, 0x22, 0x33, 0}));
  EXPECT_EQ(palette.entry(2), (PaletteEntry{0x77, 0x88, 0x99, 0}));
  EXPECT_EQ(palette.entry(5), (PaletteEntry{9, 9, 9, 0}));
  ASSERT_TRUE(loadPicture(dir.str() + "/CORE.BMP", &palette));
  EXPECT_EQ(palette.entry(0), (PaletteEntry{0xAA, 0, 0, 0}));
  EXPECT_EQ(palette.entry(1), (PaletteEntry{0, 0xBB, 0, 0}));
  // The core file has two colours, so entry 2 is still the one from the first file.
  EXPECT_EQ(palette.entry(2), (PaletteEntry{0x77, 0x88, 0x99, 0}));
  ASSERT_TRUE(loadPicture(dir.str() + "/unused.bmp", &palette));
  // Had the last table been copied, entry 1 would now be 0x01, 0xFE, 0x07.
  EXPECT_EQ(palette.entry(1), (PaletteEntry{0, 0xBB, 0, 0}));

  EXPECT_EQ(loadPicture(dir.str() + "/missing.bmp").error, PictureError::CannotRead);
}

TEST(Bitmap, ChangedFileShowsItsNewContent) {
  mobi::test::TempDir dir;
  // Both versions have the same dimensions and depth and so the same length, which leaves the file
  // time as the only outward sign of a change.
  auto picture = [](uint32_t colour) {
    BmpLayout s{3, 2, 24};
    s.pixels = packRows(3, 2, 24, false, [&](int, int) { return colour; });
    return makeBmp(s);
  };
  const std::string path = dir.write("a.bmp", picture(0xFF0000));  // stored blue, green, red
  DecodedPicture first = loadPicture(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.image.pixel(0, 0), rgb(255, 0, 0));
  EXPECT_EQ(loadPicture(path).image.pixel(2, 1), rgb(255, 0, 0)) << "from the cache";

  dir.write("a.bmp", picture(0x00FF00));
  // Same size: the new time must tell the change, so make sure it differs.
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
  EXPECT_EQ(loadPicture(path).image.pixel(0, 0), rgb(0, 255, 0));
  EXPECT_EQ(first.image.pixel(0, 0), rgb(255, 0, 0)) << "a picture already handed out stays";
}

TEST(Bitmap, DrawPictureFileStretchesOrDrawsDirectly) {
  mobi::test::TempDir dir;
  BmpLayout s{2, 1, 24};
  // The left pixel is blue and the right one red, as the value carries red in its top byte.
  s.pixels = packRows(2, 1, 24, false, [](int x, int) { return x ? 0xFF0000u : 0x0000FFu; });
  dir.write("PIC.BMP", makeBmp(s));
  // Four colours claimed but room for four 16-bit palette indices only: not loadable as a
  // picture, yet drawable straight from the file through the logical palette.
  BmpLayout idx{2, 1, 8};
  // Four real table entries would need 16 bytes. The table is left empty and the indices, 8 bytes
  // in all, stand in its place at the start of the pixel string.
  idx.colourUsed = 4;
  std::string indices;
  for (int i : {7, 3, 0, 0}) mobi::test::put16(indices, uint32_t(i));
  idx.pixels = indices + std::string("\x00\x01\x00\x00", 4);
  // Points behind the two headers and the four 16-bit indices, so the pixel data proper starts at
  // byte 62.
  idx.offBitsOverride = 14 + 40 + 8;
  dir.write("IDX.BMP", makeBmp(idx));
  dir.write("TEXT.BMP", "just text");

  PixelImage img(20, 10);
  Canvas c(img);
  LogicalPalette palette;
  palette.set(7, {0x10, 0x20, 0x30, 0});
  palette.set(3, {0xA0, 0xB0, 0xC0, 0});
  EXPECT_TRUE(drawPictureFile(c, dir.str() + "/pic.bmp", 0, 0, 8, 4, palette));
  // Stretching 2 x 1 to 8 x 4 makes each source pixel four wide: columns 0 to 3 are blue, 4 to 7
  // red, and column 8 is still untouched white.
  EXPECT_EQ(img.pixel(0, 0), rgb(0, 0, 255));
  EXPECT_EQ(img.pixel(3, 3), rgb(0, 0, 255));
  EXPECT_EQ(img.pixel(4, 0), rgb(255, 0, 0));
  EXPECT_EQ(img.pixel(8, 0), 0xFFFFFFu);

  EXPECT_FALSE(loadPicture(dir.str() + "/idx.bmp"));
  EXPECT_TRUE(drawPictureFile(c, dir.str() + "/idx.bmp", 10, 0, 2, 1, palette));
  // Two lookups lead to the colour: pixel value 0 picks the first stored index, 7, and palette
  // entry 7 gives the colour. Value 1 leads to entry 3 in the same way.
  EXPECT_EQ(img.pixel(10, 0), rgb(0x10, 0x20, 0x30));
  EXPECT_EQ(img.pixel(11, 0), rgb(0xA0, 0xB0, 0xC0));

  EXPECT_FALSE(drawPictureFile(c, dir.str() + "/text.bmp", 0, 0, 5, 5, palette));
  EXPECT_FALSE(drawPictureFile(c, dir.str() + "/none.bmp", 0, 0, 5, 5, palette));

  // A picture of 1 GB is refused by the loader for its size, and the fallback that draws
  // straight from the file must not read it either: it holds the same bound.
  dir.write("GROSS.BMP", makeBmp(idx));
  // Grows the file to 1 GB with zero bytes behind the same content that was drawn above, so its
  // length is the only reason left to refuse it.
  ASSERT_EQ(::truncate((dir.path() / "GROSS.BMP").c_str(), off_t{1} << 30), 0);
  EXPECT_FALSE(loadPicture(dir.str() + "/gross.bmp"));
  EXPECT_FALSE(drawPictureFile(c, dir.str() + "/gross.bmp", 10, 0, 2, 1, palette));
}
