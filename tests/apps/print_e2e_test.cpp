// MOBIPLAY.EXE printing end to end: the example print form on the image printer of --print-to.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

const std::filesystem::path kExample =
    std::filesystem::path(MOBI_TEST_DATA) / "../../examples/druck";

void copyExample(const TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(kExample))
    std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
}

bool has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

QImage page(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string()));
}

}  // namespace

TEST(PrintEndToEnd, TheExampleFormPrintsIntoPageImages) {
  TempDir dir;
  copyExample(dir);
  const std::string out = (dir.path() / "ausdruck").string();
  auto run =
      runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "--print-to", out, "DRUCK.PRX"},
                 "answer 1\nanswer 1\nanswer 1\nanswer 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.trace, "printdialog -> \"image " + out + "\"")) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=2 sent=2"));
  QImage first = page(std::filesystem::path(out) / "ZEP-Multimeadia-0001.png");
  ASSERT_EQ(first.size(), QSize(2480, 3508)) << "A4 at 300 dpi";
  // The three-pixel line of {LINIE:10,22,200,22,0,3}.
  EXPECT_EQ(first.pixelColor(1000, 259), QColor(Qt::black));
  EXPECT_FALSE(page(std::filesystem::path(out) / "ZEP-Multimeadia-0002.png").isNull());
}

TEST(PrintEndToEnd, ResolutionPageSizeCancelAndRefusedOptions) {
  TempDir dir;
  std::string form;
  for (int i = 0; i < 3; ++i) form += "Seite\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n{NEXTPAGE}\r\n";
  dir.write("F.FOR", form + "Ende");
  dir.write("P.PRX", "PRINTTEXT(F.FOR)\r\nPRINTTEXT(F.FOR)\r\n");
  const std::string out = (dir.path() / "seiten").string();
  // The first form is cancelled on its second page: ten polls on page 1 (five keys fill them).
  auto run = runProgram("MOBIPLAY.EXE", dir.str(),
                        {"--virtual-time", "--print-to", out, "--print-dpi", "100", "--print-page",
                         "600x800", "P.PRX"},
                        "key a\nkey a\nkey a\nkey a\nkey a\nclick 103\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=4 sent=1")) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=4 sent=4"));
  EXPECT_EQ(page(std::filesystem::path(out) / "ZEP-Multimeadia-0005.png").size(), QSize(600, 800))
      << "pages are numbered across the run";

  auto cancelled = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "P.PRX"}, "");
  EXPECT_TRUE(has(cancelled.trace, "printdialog -> cancelled"));

  for (const Lines& bad : {Lines{"--print-page", "0x5"}, Lines{"--print-page", "600"},
                           Lines{"--print-dpi", "0"}, Lines{"--print-to"}}) {
    Lines args = {"--virtual-time"};
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(runProgram("MOBIPLAY.EXE", dir.str(), args, "").exitCode, 2) << bad[0];
  }
}
