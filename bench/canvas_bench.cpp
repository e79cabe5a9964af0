// Costs of the drawing primitives and of reading pictures: a sheet's repaint replays every
// drawing line, so a 200-object sheet with two full-window pictures must stay within a few
// milliseconds.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"

using namespace mobi::platform;

namespace {

// Times picture decoding and drawing into a 640 x 480 image in memory. Two BMP files, one of 8 and
// one of 24 bits a pixel, are built byte by byte, written to the temporary directory at first use
// and read back through the picture loader. The two decode cases differ in where the picture cache
// is cleared; the two drawing cases share one routine that paints 200 objects. main creates the Qt
// application before the benchmarks run, as they make their fonts themselves.
void put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

std::string makeBmp(int w, int h, int bits) {
  // BMP rows are padded to a multiple of four bytes: 640 pixels take 640 bytes at 8 bits and 1920
  // at 24.
  const int stride = ((w * bits + 31) / 32) * 4;
  const int colours = bits == 8 ? 256 : 0;
  std::string f = "BM";
  const uint32_t off = 14 + 40 + 4 * colours;
  put32(f, off + uint32_t(stride * h));
  put32(f, 0);
  put32(f, off);
  put32(f, 40);
  put32(f, uint32_t(w));
  put32(f, uint32_t(h));
  put16(f, 1);
  put16(f, uint32_t(bits));
  for (int i = 0; i < 6; ++i) put32(f, 0);
  // The mask keeps the fourth byte of an entry zero. Only i = 255 needs it: 0x010100FD becomes
  // 0x0100FD.
  for (int i = 0; i < colours; ++i) put32(f, uint32_t(i * 0x010203) & 0xFFFFFF);
  std::string pixels(size_t(stride) * h, '\0');
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = char(i * 7 + i / 640);
  return f + pixels;
}

std::string writeFixture(const char* name, int bits) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "mobi-canvas-bench";
  std::filesystem::create_directories(dir);
  std::filesystem::path path = dir / name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << makeBmp(640, 480, bits);
  return path.string();
}

const std::string& picture8() {
  static const std::string p = writeFixture("p8.bmp", 8);
  return p;
}
const std::string& picture24() {
  static const std::string p = writeFixture("p24.bmp", 24);
  return p;
}

void DecodeCold(benchmark::State& state) {
  const std::string& path = state.range(0) == 8 ? picture8() : picture24();
  for (auto _ : state) {
    // Cleared inside the timed loop, so that each pass has to decode the file again.
    clearPictureCache();
    DecodedPicture p = loadPicture(path);
    benchmark::DoNotOptimize(p.image.width());
  }
}
BENCHMARK(DecodeCold)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

void DecodeCached(benchmark::State& state) {
  const std::string& path = state.range(0) == 8 ? picture8() : picture24();
  // One untimed load fills the cache, so the loop measures only repeated loads.
  clearPictureCache();
  loadPicture(path);
  LogicalPalette palette;
  for (auto _ : state) {
    DecodedPicture p = loadPicture(path, &palette);
    benchmark::DoNotOptimize(p.image.width());
  }
}
BENCHMARK(DecodeCached)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

// 200 objects of a typical sheet: boxes, filled boxes, lines, ellipses and text lines.
void drawSheet(Canvas& c, const Font& font) {
  c.setFont(font);
  for (int i = 0; i < 200; ++i) {
    // The ranges keep the shapes on the image: at most 559 + 81 = 640 across and 419 + 50 = 469
    // down.
    const int x = (i * 37) % 560, y = (i * 53) % 420;
    c.setForeground(rgb(i * 5, i * 11, i * 17));
    c.setPenStyle(i % 7 == 3 ? 1 : 0);
    c.setPenWidth(i % 5 == 0 ? 3 : 0);
    switch (i % 5) {
      case 0: c.rectangle(x, y, x + 61, y + 41, Fill::None); break;
      case 1: c.rectangle(x, y, x + 81, y + 31, Fill::Solid); break;
      case 2: c.line(x, y, x + 70, y + 50); break;
      case 3: c.ellipse(x, y, x + 41, y + 31, i % 2 ? Fill::Solid : Fill::None); break;
      case 4:
        c.setTextBackground(TextBackground::Transparent);
        c.textOut(x, y, "Mobilit\xE4t und Lernen");
        c.setTextBackground(TextBackground::Opaque);
        break;
    }
  }
}

void DrawShapesAndTexts(benchmark::State& state) {
  PixelImage image(640, 480);
  Canvas c(image);
  FontDescription d{"Arial", -13, 0, 400, false, false};
  Font font = Font::create(d);
  for (auto _ : state) drawSheet(c, font);
}
BENCHMARK(DrawShapesAndTexts)->Unit(benchmark::kMicrosecond);

// The replay of a sheet: a background fill, two full-window pictures from their files (one
// stretched, one at its own size) and 200 objects.
void ReplaySheet(benchmark::State& state) {
  PixelImage image(640, 480);
  Canvas c(image);
  LogicalPalette palette;
  FontDescription d{"Arial", -13, 0, 400, false, false};
  Font font = Font::create(d);
  // Cleared once per run and not per pass: only the first pass pays for decoding, as with a window
  // that is repainted.
  clearPictureCache();
  for (auto _ : state) {
    c.fillRect({0, 0, 640, 480}, 0xFFFFFF);
    drawPictureFile(c, picture8(), 0, 0, 600, 450, palette);
    DecodedPicture p = loadPicture(picture24(), &palette);
    // At its own size from (20, 20) the picture reaches 660 x 500, so its last 20 columns and rows
    // fall outside the image.
    c.drawPicture(p.image, 20, 20);
    drawSheet(c, font);
  }
}
BENCHMARK(ReplaySheet)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application, which picks its platform when constructed. The final 0 keeps
  // a value the user has already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
