// PRINTTEXT( and HARDCOPY( in scripts, printing on the image printer of automated runs.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>

#include "platform/printer.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "player/interpreter.h"
#include "player/print_hardcopy.h"
#include "player/run_harness.h"
#include "support/test_context.h"

using namespace mobi;
using Lines = std::vector<std::string>;
using test::RunHarness;

namespace {

// Image printing into the harness directory for the life of a test.
class ImagePrinting {
 public:
  // The harness must outlive this object's use, because the printed pages land in a subdirectory
  // of its temporary directory. An empty page size leaves the choice to the printer, which at 300
  // dpi gives 2480 x 3508.
  explicit ImagePrinting(RunHarness& h, platform::Size page = {}, int dpi = 300)
      : m_dir((h.dir().path() / "druck").string()) {
    std::filesystem::create_directories(m_dir);
    platform::setImagePrinting({m_dir, dpi, page});
  }
  const std::string& dir() const { return m_dir; }
  // The printer's name with the quotes the printdialog trace line puts around it, so tests can
  // append it to the expected text unchanged.
  std::string quotedPrinter() const { return "\"image " + m_dir + "\""; }
  QImage page(const std::string& name) const {
    return QImage(QString::fromStdString((std::filesystem::path(m_dir) / name).string()));
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(std::filesystem::path(m_dir) / name);
  }

 private:
  std::string m_dir;
};

}  // namespace

TEST(PrintText, PrintsTheFormAndCountsPagesAcrossForms) {
  RunHarness h;
  ImagePrinting printing(h);
  // At 300 dpi, 20 mm is 300 * 20 / 25.4 = 236 pixels, and the line runs from column 118 to 2244.
  // The pixel checked at (1000, 236) therefore lies well inside it.
  h.dir().write("FORM.FOR", "Rechnung\r\n{LINIE:10,20,190,20}\r\n");
  // Six lines stand before the tag because it does nothing within the first five lines of a page.
  h.dir().write("ZWEI.FOR", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n{NEXTPAGE}\r\nzweite Seite");
  // The names differ in case from the files written above and must still find them.
  h.writeScript("P.PRX", {"PRINTTEXT(form.for)", "PRINTTEXT(Zwei.For)", "PRINTTEXT(fehlt.for)"});
  player::Interpreter in{mobi::test::context()};
  Lines trace = h.run("P.PRX", "", &in);
  const std::string dialog = "printdialog -> " + printing.quotedPrinter();
  EXPECT_EQ(trace, (Lines{dialog, "print \"ZEP-Multimeadia\" pages=1 sent=1", dialog,
                          "print \"ZEP-Multimeadia\" pages=2 sent=2"}))
      << "a missing form ends the command silently";
  // Each form is a job of its own with its own sent count, but the counter runs 1, then 2 and 3.
  EXPECT_EQ(in.printSession().pageCounter, 3) << "the counter goes on across forms";
  QImage first = printing.page("ZEP-Multimeadia-0001.png");
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(2480, 3508));
  EXPECT_EQ(first.pixelColor(1000, 236), QColor(Qt::black)) << "the line 20 mm down";
  EXPECT_TRUE(printing.exists("ZEP-Multimeadia-0003.png"));
  EXPECT_FALSE(printing.exists("ZEP-Multimeadia-0004.png"));
}

TEST(PrintText, SchriftAndTheFormShareOneFontDescription) {
  RunHarness h;
  ImagePrinting printing(h);
  h.dir().write("XY.FOR", "{SCHRIFT.XYFAKT:3}breit");
  // A factor of 3 on the width 12 that SCHRIFT( gives makes 36, while the height of 40 stays.
  h.dir().write("BIG.FOR", "{SCHRIFT.BIG}gross");
  h.writeScript("XY.PRX", {"SCHRIFT(Arial,40,12,400,0,0)", "PRINTTEXT(XY.FOR)"});
  h.writeScript("P.PRX", {"PRINTTEXT(BIG.FOR)", "SCHRIFT(,20,0,700,0,0)"});
  player::Interpreter in{mobi::test::context()};
  h.run("XY.PRX", "", &in);
  // This is a reference into the interpreter's session, so the checks after the second run see
  // what that run changed. Both runs must get the same interpreter for the description to carry
  // over.
  const player::PrintFontDescription& d = in.printSession().fontDescription;
  EXPECT_EQ(d.font.height, 40) << "the factor works on the size SCHRIFT( gave";
  EXPECT_EQ(d.font.width, 36);
  h.run("P.PRX", "", &in);
  // P.PRX prints the form first and calls SCHRIFT( afterwards, so 20 replaces whatever height the
  // form left.
  EXPECT_EQ(d.font.height, 20) << "the last SCHRIFT( wrote its fields";
  EXPECT_EQ(d.font.weight, 700);
  EXPECT_EQ(d.pitch, player::kFixedPitch) << "the form's pitch stays for SCHRIFT(";

  // What the pitch makes of a font without a face.
  player::PrintFontDescription typewriter = d;
  // The empty first argument of the last SCHRIFT( left no face, so only the pitch can decide
  // between the two families.
  EXPECT_EQ(player::createDescribedFont(typewriter).resolvedFamily(), "Liberation Mono");
  typewriter.pitch = player::kDefaultPitch;
  EXPECT_NE(player::createDescribedFont(typewriter).resolvedFamily(), "Liberation Mono");
}

// No ImagePrinting is set up here. The trace then holds the cancelled dialog alone, without a
// print line for a job.
TEST(PrintText, WithoutPrintToTheDialogIsCancelled) {
  RunHarness h;
  h.dir().write("FORM.FOR", "Text");
  h.writeScript("P.PRX", {"PRINTTEXT(FORM.FOR)"});
  EXPECT_EQ(h.run("P.PRX"), (Lines{"printdialog -> cancelled"}));
}

TEST(PrintText, BytesBeyond32000AreNotPrinted) {
  RunHarness h;
  ImagePrinting printing(h, {200, 300}, 30);
  std::string filler;
  while (filler.size() < 31990) filler += "........\r\n";
  // Ten bytes a line make 3199 whole lines, exactly 31990 bytes.
  filler.resize(31990, '.');
  h.dir().write("INNEN.FOR", filler + "{GRAFIK:}");  // the tag ends at byte 32000
  // Two more dots push the closing brace to byte 32001. The tag is cut off before its end and is
  // no longer carried out, so it cannot beep for its missing file.
  h.dir().write("AUSSEN.FOR", filler + "..{GRAFIK:}");
  h.writeScript("P.PRX", {"PRINTTEXT(INNEN.FOR)", "PRINTTEXT(AUSSEN.FOR)"});
  Lines trace = h.run("P.PRX");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "beep"), 1) << "only the tag inside beeps";
}

TEST(PrintText, AbbruchInTheInputCancelsAtTheRenderersPolls) {
  RunHarness h;
  ImagePrinting printing(h, {600, 3508});
  std::string form;
  for (int page = 1; page <= 5; ++page) {
    form += "Seite " + std::to_string(page) + "\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n";
    // The tag stands on the eighth line of its page, low enough to act. The fifth page gets none,
    // since the end of the form ends it.
    if (page < 5) form += "{NEXTPAGE}\r\n";
  }
  h.dir().write("F.FOR", form);
  h.writeScript("P.PRX", {"PRINTTEXT(F.FOR)"});
  // The renderer polls once when it starts, once for each line and once at each page end; page
  // 1 takes ten polls, which the five keys (a press and a release each) fill.
  player::Interpreter in{mobi::test::context()};
  // One poll at the start, eight lines and one page end make the ten polls of page 1. The click
  // comes as the next event, so it is seen only when page 1 has already been sent.
  Lines trace = h.run("P.PRX", "key a\nkey a\nkey a\nkey a\nkey a\nclick 103\n", &in);
  // Cancelling stops the sending but not the run through the form, so all five pages are counted.
  EXPECT_EQ(trace.back(), "print \"ZEP-Multimeadia\" pages=5 sent=1");
  EXPECT_EQ(in.printSession().pageCounter, 5);
  EXPECT_TRUE(printing.exists("ZEP-Multimeadia-0001.png"));
  EXPECT_FALSE(printing.exists("ZEP-Multimeadia-0002.png"));
}

TEST(Hardcopy, PlacesTheWindowPictureByTheSizeRules) {
  RunHarness h;
  ImagePrinting printing(h, {2400, 3150});
  QWidget window;
  window.resize(640, 480);
  window.setAutoFillBackground(true);
  QPalette pal = window.palette();
  // A window in a single colour lets the edges of the printed picture be checked to the pixel.
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  window.setPalette(pal);
  window.show();
  platform::registerWindow(platform::kPresentationWindow, {&window, &window, nullptr});
  h.writeScript("H.PRX", {"HARDCOPY()"});
  Lines trace = h.run("H.PRX");
  // The registry holds pointers to the local widget, so the entry has to go before the widget
  // does. The second run below also depends on the window being gone.
  platform::unregisterWindow(platform::kPresentationWindow);
  EXPECT_EQ(trace, (Lines{"printdialog -> " + printing.quotedPrinter(),
                          "print \"Screenshot\" pages=1 sent=1"}));
  QImage page = printing.page("Screenshot-0001.png");
  ASSERT_EQ(page.size(), QSize(2400, 3150));
  // 640 x 480 on a 300 dpi page of 2400 x 3150: three times, 1920 x 1440 at (240, 855).
  const QColor green(0, 128, 0), white(Qt::white);
  // The picture covers columns 240 to 2159 and rows 855 to 2294. Two opposite corners are checked
  // from the inside, and their neighbours just outside must be white.
  EXPECT_EQ(page.pixelColor(240, 855), green);
  EXPECT_EQ(page.pixelColor(2159, 2294), green);
  EXPECT_EQ(page.pixelColor(239, 855), white);
  EXPECT_EQ(page.pixelColor(240, 854), white);
  EXPECT_EQ(page.pixelColor(2160, 2294), white);
  EXPECT_EQ(page.pixelColor(2159, 2295), white);

  // Without the window there is nothing to print and no dialog.
  EXPECT_EQ(h.run("H.PRX"), Lines{});
}

TEST(Hardcopy, SizeRulesForSquareAndNonSquarePixels) {
  struct Case {
    // Window size, screen dots per inch, page size in pixels and printer dots per inch, in the
    // order placeHardcopy takes them. With 96 x 72 on the screen, 640 x 480 pixels measure 6.67
    // inches both ways, so the picture comes out square.
    int W, H, sx, sy, pw, ph, px, py;
    // The picture is centred by half the difference between page and picture. 3150 - 3200 gives x
    // = -25, so a picture may stick out on both sides, and 3150 - 2401 = 749 gives y = 374. A
    // picture of size 0 sits at the page's centre.
    player::HardcopyPlacement want;
  } cases[] = {
      {640, 480, 96, 96, 2400, 3150, 300, 300, {240, 855, 1920, 1440}},
      {640, 480, 96, 96, 3150, 2400, 300, 300, {-25, 0, 3200, 2400}},  // wider than the page
      {640, 480, 96, 72, 2400, 3150, 300, 300, {0, 375, 2400, 2400}},
      {640, 480, 96, 96, 3300, 1200, 300, 150, {50, 0, 3200, 1200}},
      {641, 480, 96, 72, 2405, 3150, 300, 300, {0, 374, 2405, 2401}},  // no multiple of 64 or 80
      {3000, 2000, 96, 96, 2400, 3150, 300, 300, {1200, 1575, 0, 0}},  // larger than the page
  };
  for (const Case& c : cases) {
    player::HardcopyPlacement got =
        player::placeHardcopy(c.W, c.H, c.sx, c.sy, c.pw, c.ph, c.px, c.py);
    EXPECT_EQ(got.x, c.want.x) << c.W << "x" << c.H << " on " << c.pw << "x" << c.ph;
    EXPECT_EQ(got.y, c.want.y) << c.W << "x" << c.H << " on " << c.pw << "x" << c.ph;
    EXPECT_EQ(got.width, c.want.width) << c.W << "x" << c.H << " on " << c.pw << "x" << c.ph;
    EXPECT_EQ(got.height, c.want.height) << c.W << "x" << c.H << " on " << c.pw << "x" << c.ph;
  }
}
