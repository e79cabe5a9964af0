// Replaying the paint block of a sheet with 200 objects: shapes, texts in several fonts and two
// 640 x 480 pictures of 8 and 24 bits, the way a repaint request during a wait replays it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_context.h"

#include "platform/window.h"
#include "player/interpreter.h"
#include "player/label_index.h"
#include "player/paint_blocks.h"

namespace {

namespace fs = std::filesystem;

// Writes the low byte first whatever the machine's own byte order, as the bitmap format wants it:
// 0x1234 goes out as 34 12.
void put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A picture file of 8 bits (with a grey colour table) or 24 bits.
std::string pictureFile(int width, int height, int bits) {
  // Bitmap rows are padded to a multiple of four bytes: five pixels of 24 bits fill 15 bytes and
  // get a stride of 16.
  const int stride = ((width * bits + 31) / 32) * 4;
  const int colours = bits == 8 ? 256 : 0;
  std::string s = "BM";
  // The pixels follow both headers and the colour table: at 54 for 24 bits, at 1078 for 8 bits
  // with its 256 entries of four bytes.
  const uint32_t offset = 14 + 40 + colours * 4;
  put32(s, offset + uint32_t(stride * height));
  put32(s, 0);
  put32(s, offset);
  put32(s, 40);
  put32(s, uint32_t(width));
  // A positive height means rows stored from the bottom up, so y = 0 below is the lowest row of
  // the picture.
  put32(s, uint32_t(height));
  put16(s, 1);
  put16(s, uint32_t(bits));
  put32(s, 0);
  put32(s, uint32_t(stride * height));
  put32(s, 2835);
  put32(s, 2835);
  put32(s, uint32_t(colours));
  put32(s, 0);
  // The multiplication repeats i in the blue, green and red bytes and leaves the fourth at zero:
  // 0x80 gives 0x808080.
  for (int i = 0; i < colours; ++i) put32(s, uint32_t(i * 0x010101));
  for (int y = 0; y < height; ++y) {
    // Starting from zeros also fills the padding bytes, which the pixel loop never reaches.
    std::string row(size_t(stride), '\0');
    for (int x = 0; x < width; ++x) {
      if (bits == 8) {
        row[size_t(x)] = char((x + y) & 0xFF);
      } else {
        // A 24-bit pixel is stored as blue, green, red.
        row[size_t(3 * x)] = char(x & 0xFF);
        row[size_t(3 * x + 1)] = char(y & 0xFF);
        row[size_t(3 * x + 2)] = char((x ^ y) & 0xFF);
      }
    }
    s += row;
  }
  return s;
}

std::string writeSheet() {
  fs::path dir = fs::temp_directory_path() / "mobi-bench-replay";
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the picture is complete on disk
  // before the script naming it runs.
  std::ofstream((dir / "ACHT.BMP").string(), std::ios::binary) << pictureFile(640, 480, 8);
  std::ofstream((dir / "VOLL.BMP").string(), std::ios::binary) << pictureFile(640, 480, 24);
  std::string script = "PROJEKTEIGENSCHAFTEN=0,0,3,,1,0,0\r\nBEGINN()\r\nPAINT_START()\r\n";
  script += "GRAFIK(" + (dir / "ACHT.BMP").string() + ",0,0,640,480)\r\n";
  script += "GRAFIK(" + (dir / "VOLL.BMP").string() + ",100,50,740,530)\r\n";
  const char* fonts[] = {"SCHRIFT(Arial,-12,0,400,0,0)", "SCHRIFT(Times New Roman,-16,0,700,1,0)",
                         "SCHRIFT(Courier New,-13,0,400,0,1)"};
  // With the two pictures above this makes 200 commands, 33 from each of the six cases.
  for (int i = 0; i < 198; ++i) {
    // The remainders scatter the positions but repeat exactly from run to run: i = 20 gives x = 40
    // and y = 20.
    const int x = (i * 37) % 700, y = (i * 53) % 520;
    switch (i % 6) {
      case 0: script += "COLOR(" + std::to_string(i * 9973 % 16777215) + ",16777215)\r\n"; break;
      case 1:
        script += "LINE(" + std::to_string(x) + "," + std::to_string(y) + "," +
                  std::to_string(x + 80) + "," + std::to_string(y + 30) + ")\r\n";
        break;
      case 2:
        script += "PBOX(" + std::to_string(x) + "," + std::to_string(y) + "," +
                  std::to_string(x + 40) + "," + std::to_string(y + 25) + ")\r\n";
        break;
      case 3:
        script += "CIRCLE(" + std::to_string(x) + "," + std::to_string(y) + ",30,20)\r\n";
        break;
      case 4: script += std::string(fonts[i % 3]) + "\r\n"; break;
      case 5:
        script += "TEXT(Ein Text in einem Kasten wird an den Wortgrenzen umbrochen," +
                  std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 150) +
                  "," + std::to_string(y + 60) + ",1)\r\n";
        break;
    }
  }
  script += "PAINT_END()\r\n";
  std::string path = (dir / "REPLAY.PRX").string();
  std::ofstream(path, std::ios::binary) << script;
  return path;
}

void BM_ReplayPaintBlock(benchmark::State& state) {
  std::string path = writeSheet();
  mobi::player::Interpreter in{mobi::bench::context()};
  in.tables().reset();
  in.labelIndex().setPath(mobi::player::LabelIndex::indexNameFor(path));
  in.resetForRun();
  in.windows().resetForRun();
  in.reader().open(path);
  std::string line;
  // The script runs once, line by line, before timing starts, so the loop below measures the
  // replay alone.
  while (!in.reader().atEnd()) {
    in.reader().readLine(line);
    in.dispatch(line);
  }
  for (auto _ : state) mobi::player::replayPaintBlock(in, 30, true);
  in.reader().closeAll();
  // The library may call this function several times while it settles on an iteration count, so
  // the window is closed before the next call sets up again.
  mobi::platform::closeWindow(30);
}
BENCHMARK(BM_ReplayPaintBlock)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt takes its own options out of argc and argv here, and the benchmark library then reads what
  // is left.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
