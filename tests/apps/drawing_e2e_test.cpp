// MOBIPLAY.EXE plays the drawing example by its own input file; what a person would see is
// checked in its snapshots: shapes and colours, the pictures of every depth as another reader
// decodes them, the sub-window, the moved ball and the picture viewer.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(MOBI_TEST_DATA) / "../../examples/zeichnen";

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

QImage snapshot(const fs::path& dir, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d.png", n);
  return QImage(QString::fromStdString((dir / name).string()))
      .convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the picture file differ from the snapshot where it was drawn unstretched.
int differences(const QImage& shot, const fs::path& picture, int x, int y) {
  const QImage want =
      QImage(QString::fromStdString(picture.string())).convertToFormat(QImage::Format_RGB32);
  if (want.isNull()) return -1;
  int wrong = 0;
  for (int j = 0; j < want.height(); ++j)
    for (int i = 0; i < want.width(); ++i)
      wrong += (shot.pixel(x + i, y + j) & 0xFFFFFF) != (want.pixel(i, j) & 0xFFFFFF);
  return wrong;
}

}  // namespace

TEST(DrawingEndToEnd, TheExampleShowsItsShapesPicturesSubWindowAndViewer) {
  TempDir dir;
  for (const auto& entry : fs::directory_iterator(kExample))
    fs::copy_file(entry.path(), dir.path() / entry.path().filename());
  const fs::path shots = dir.path() / "bilder";
  auto run = runProgram("MOBIPLAY.EXE", dir.str(),
                        {"--virtual-time", "--snapshot", shots.string(), "ZEICHNEN.PRX"},
                        readText(kExample / "headless.input"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& line : run.trace) {
    EXPECT_NE(line, "beep");
    EXPECT_EQ(line.find("LAUFZEITFEHLER"), std::string::npos) << line;
  }
  EXPECT_EQ(run.trace.back(), "end");

  // Sheet 1: the wide red line, the green filled box, the blue inside-frame box, the orange disc.
  const QImage shapes = snapshot(shots, 1);
  ASSERT_EQ(shapes.size(), QSize(621, 442));
  EXPECT_EQ(shapes.pixel(150, 125) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shapes.pixel(190, 180) & 0xFFFFFF, 0x008000u);
  EXPECT_EQ(shapes.pixel(262, 180) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(shapes.pixel(560, 180) & 0xFFFFFF, 0xFF8000u);

  // Sheet 2: the pictures drawn at their own size match the files pixel for pixel.
  const QImage pictures = snapshot(shots, 2);
  EXPECT_EQ(differences(pictures, dir.path() / "ABEND24.BMP", 240, 50), 0);
  EXPECT_EQ(differences(pictures, dir.path() / "SCHACH1.BMP", 460, 50), 0);
  EXPECT_EQ(differences(pictures, dir.path() / "STREIFEN.BMP", 460, 115), 0);

  // Sheet 3: the ball at the end of its way, the sub-window with its white background.
  const QImage sub = snapshot(shots, 3);
  EXPECT_EQ(differences(sub, dir.path() / "BALL.BMP", 280, 300), 0);
  const QRgb inside = sub.pixel(335, 65) & 0xFFFFFF;
  EXPECT_GT(qBlue(inside), 240) << std::hex << inside;
  EXPECT_EQ(sub.pixel(329, 200) & 0xFFFFFF, sub.pixel(300, 200) & 0xFFFFFF);
  EXPECT_EQ(sub.pixel(330, 200) & 0xFFFFFF, 0x000000u);  // the sub-window's border

  // The viewer shows the sunset stretched to its client area.
  const QImage viewer = snapshot(shots, 4);
  const QImage sunset = QImage(QString::fromStdString((dir.path() / "ABEND24.BMP").string()));
  EXPECT_GT(viewer.width(), sunset.width());
  EXPECT_GT(viewer.height(), sunset.height());
  EXPECT_EQ(viewer.pixel(0, 0) & 0xFFFFFF, sunset.pixel(0, 0) & 0xFFFFFF);
}
