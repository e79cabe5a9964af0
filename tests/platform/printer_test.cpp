/*
 * Prints to in-memory and PNG pages and checks the page, band and job counts, then the choice of
 * printer, printer fonts, the progress dialog and window capture. Automated cases run through
 * TracedRun, which feeds input to the shared test context and reads back what was traced. Trace,
 * automation input and image printing settings live outside the test objects, so the order of
 * calls within a test matters: set the input, act, then read the lines.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "platform/automation.h"
#include "platform/canvas_qt.h"
#include "platform/print_dialog.h"
#include "platform/printer_capture.h"
#include "platform/trace.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// Opens a trace in a fresh directory and plays an input text, as an automated run does.
class TracedRun {
 public:
  // m_dir is built before this body runs, so the trace file has a directory to go into. A parse
  // error is reported as a test failure, but the run still goes active.
  explicit TracedRun(const std::string& input = "") {
    mobi::test::context().trace().open((m_dir.path() / "trace.txt").string());
    std::string error;
    EXPECT_TRUE(mobi::test::context().automation().parse(input, error)) << error;
    mobi::test::context().automation().setActive(true);
  }
  // Closes the trace before reading it, so call this after the last action whose line is wanted.
  std::vector<std::string> lines() {
    mobi::test::context().trace().close();
    std::vector<std::string> out;
    std::ifstream in(m_dir.path() / "trace.txt");
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  const mobi::test::TempDir& dir() const { return m_dir; }

 private:
  // Owned by the run, and also used as the image printer's output directory, so the run must
  // outlive the pages written there.
  mobi::test::TempDir m_dir;
};

// A band height of 0 gives a printer without bands. At 100 dpi the page measures 2 by 2.5 inches.
ImagePrinter::Options small(int bandHeight = 0) {
  ImagePrinter::Options o;
  o.dpi = 100;
  o.page = {200, 250};
  o.bandHeight = bandHeight;
  return o;
}

}  // namespace

TEST(ImagePrinter, SendsAndThrowsAwayPagesAndTracesTheJob) {
  TracedRun run;
  ImagePrinter printer(small());
  EXPECT_EQ(printer.pageSize(), (Size{200, 250}));
  EXPECT_EQ(printer.dpiX(), 100);
  ASSERT_TRUE(printer.startJob("Probe"));
  printer.page().fillRect({10, 10, 20, 20}, 0x000000);
  printer.endPage();
  printer.page().fillRect({0, 0, 5, 5}, 0x0000FF);
  printer.discardPage();
  EXPECT_EQ(printer.page().target().pixel(2, 2), 0xFFFFFFu) << "a fresh page is white";
  printer.endPage();
  printer.endJob();
  ASSERT_EQ(printer.sentPages().size(), 2u);
  EXPECT_EQ(printer.sentPages()[0].pixel(15, 15), 0x000000u);
  EXPECT_EQ(printer.sentPages()[1].pixel(15, 15), 0xFFFFFFu);
  // Three pages were begun: the first and third were sent, the second was discarded. It counts in
  // pages but not in sent.
  EXPECT_EQ(run.lines().back(), "print \"Probe\" pages=3 sent=2");
}

TEST(ImagePrinter, PagesStartWithTheDeviceFontOfOneSixthInch) {
  ImagePrinter printer(ImagePrinter::Options{});
  EXPECT_EQ(printer.pageSize(), (Size{2480, 3508})) << "A4 without margins at 300 dpi";
  const FontMetrics& m = printer.defaultFont().metrics();
  // One sixth of an inch at 300 dpi is 300 / 6 = 50 pixels, the upper limit here. Ten digits to
  // the inch likewise make 300 pixels.
  EXPECT_LE(m.height, 50);
  EXPECT_GE(m.height, 40);
  EXPECT_NEAR(printer.defaultFont().textWidth("0123456789"), 300, 30) << "ten to the inch";
  printer.startJob("x");
  printer.page().setFont(Font::system());
  printer.endPage();
  EXPECT_FALSE(printer.page().font().isSystem()) << "every page starts with the device font";
}

TEST(ImagePrinter, BandsCoverThePageAndTheLastRequestSendsIt) {
  ImagePrinter printer(small(100));
  ASSERT_TRUE(printer.hasBands());
  printer.startJob("Bands");
  std::vector<Rect> bands;
  Rect band;
  // nextBand also returns true for the empty rectangle that ends the page, so the loop has to test
  // the band itself. With height 100 on a page of 250, the bands start at 0, 100 and 200, the last
  // only 50 high; the fourth request sends the page.
  while (printer.nextBand(band) && !(band.right == 0 && band.bottom == 0)) {
    bands.push_back(band);
    printer.page().fillRect({0, 0, 200, 250}, 0x000000);  // clipped to the band
    EXPECT_EQ(printer.pagesSent(), 0);
  }
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[2], (Rect{0, 200, 200, 250}));
  ASSERT_EQ(printer.sentPages().size(), 1u);
  EXPECT_EQ(printer.sentPages()[0].pixel(199, 249), 0x000000u);

  ImagePrinter plain(small());
  EXPECT_FALSE(plain.nextBand(band)) << "a device without bands has none to give";
}

TEST(ImagePrinter, WritesNumberedPageFilesAcrossJobs) {
  mobi::test::TempDir dir;
  ImagePrinter::Options o = small();
  o.directory = dir.str();
  {
    ImagePrinter first(o);
    first.startJob("ZEP-Multimeadia");
    first.endPage();
    first.endPage();
    first.endJob();
  }
  // A new printer on the same directory carries the numbering on: after pages 0001 and 0002 its
  // first file is 0003, though the job name differs.
  ImagePrinter second(o);
  second.startJob("Screenshot");
  second.page().fillRect({0, 0, 10, 10}, 0x0000FF);
  second.endPage();
  second.endJob();
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ZEP-Multimeadia-0001.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "ZEP-Multimeadia-0002.png"));
  QImage shot(QString::fromStdString((dir.path() / "Screenshot-0003.png").string()));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(200, 250));
  EXPECT_EQ(shot.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(imagePagesWritten(), 3);
}

TEST(ChoosePrinter, AutomationAnswersWithTheImagePrinterOrCancels) {
  TracedRun run;
  int32_t copies = 1;
  EXPECT_EQ(choosePrinter(copies), nullptr) << "an automated run without --print-to cancels";

  setImagePrinting({run.dir().str(), 300, {2400, 3150}});
  auto printer = choosePrinter(copies);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->pageSize(), (Size{2400, 3150}));
  EXPECT_EQ(printer->dpiY(), 300);

  // An empty page size falls back to A4 at the given resolution: half of the 2480 x 3508 pixels at
  // 300 dpi.
  setImagePrinting({run.dir().str(), 150, {}});
  EXPECT_EQ(choosePrinter(copies)->pageSize(), (Size{1240, 1754})) << "A4 at 150 dpi";
  EXPECT_TRUE(printerSetup());
  auto lines = run.lines();
  // Three choosePrinter calls and one printerSetup leave one line apiece.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "printdialog -> cancelled");
  EXPECT_EQ(lines[1], "printdialog -> \"image " + run.dir().str() + "\"");
  EXPECT_EQ(lines[3], "printsetup -> image");
}

TEST(PrinterFonts, AFaceCountsAsMadeOnlyWhenTheSystemMatchedItOrAnAlias) {
  struct Case {
    const char* face;
    bool made;
  } cases[] = {
      {"", true},
      {"Arial", true},
      {"ARIAL", true},
      {"COURIER NEW", true},
      {"Liberation Serif", true},
      {"NOSUCHFACE", false},
      {"Wingdings 9", false},
  };
  // Font::create is called for unknown faces too; fontIsMade tells whether the face was really
  // matched, regardless of case.
  for (const Case& c : cases) {
    FontDescription d;
    d.face = c.face;
    d.height = 40;
    EXPECT_EQ(fontIsMade(Font::create(d)), c.made) << c.face;
  }
}

TEST(PrinterFonts, AngledTextTurnsCounterClockwiseAroundItsCorner) {
  PixelImage img(200, 200);
  Canvas canvas(img);
  FontDescription d;
  d.face = "Arial";
  d.height = 30;
  canvas.setFont(Font::create(d));
  canvas.setTextBackground(TextBackground::Transparent);
  // The angle is in tenths of a degree.
  textOutAngled(canvas, 100, 150, "WWWW", 900);
  // Turned by 90 degrees the text runs upward from (100, 150), its cell to the right of x = 100.
  int top = 200, left = 200, right = -1, bottom = -1;
  // The bounds start outside what a painted pixel can give. If nothing is drawn, top stays 200 and
  // the first check below fails.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (img.pixel(x, y) != 0xFFFFFF) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  EXPECT_LT(top, 100);
  EXPECT_LE(bottom, 151);
  EXPECT_GE(left, 99);
  // The cell is 30 high, so turned it reaches about x = 130; two pixels are left as slack.
  EXPECT_LE(right, 100 + 32);
}

TEST(PrintProgressDialog, HoldsItsControlsAndTakesClick103FromTheInput) {
  TracedRun run("click 103\n");
  EXPECT_FALSE(PrintProgressDialog::isOpen());
  {
    PrintProgressDialog dialog;
    dialog.show();
    dialog.focusCancelButton();
    dialog.setCounter(7);
    EXPECT_TRUE(PrintProgressDialog::isOpen());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.controlText(100), "folgende Seite wird zum drucken gesendet");
    EXPECT_EQ(dialog.controlText(101), "7");
    EXPECT_EQ(dialog.controlText(102), "aktuelle Seite");
    EXPECT_EQ(dialog.controlText(103), "&Abbruch");
    // Dialog units: the button is as wide as the group box and 235 / 310 of the dialog.
    auto button = dialog.controlGeometry(103);
    auto group = dialog.controlGeometry(102);
    auto frame = dialog.dialogGeometry();
    EXPECT_EQ(button.x, group.x);
    EXPECT_NEAR(button.width, group.width, 1);
    EXPECT_NEAR(double(button.width) / frame.width, 235.0 / 310.0, 0.01);
    EXPECT_GT(button.y, group.y + group.height);

    std::optional<Event> e;
    // A poll may yield no event yet, so up to five are tried, stopping at the first one that
    // arrives.
    for (int i = 0; i < 5 && !e; ++i) e = mobi::test::context().events().poll();
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(isPrintCancelClick(*e));
  }
  EXPECT_FALSE(PrintProgressDialog::isOpen());
  // Without a dialog the click has no target.
  std::string error;
  // The inner scope has destroyed the dialog, so this second click is traced as ignored when
  // polled.
  mobi::test::context().automation().parse("click 103\n", error);
  mobi::test::context().events().poll();
  EXPECT_EQ(run.lines().back(), "ignored \"click 103\"");
}

TEST(WindowCapture, TakesTheClientAreaOnTheOffscreenPlatform) {
  QWidget window;
  window.resize(64, 48);
  // Without this the widget would not paint its palette background, and the blue pixel checked
  // below would be missing.
  window.setAutoFillBackground(true);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 255));
  window.setPalette(pal);
  window.show();
  registerWindow(kPresentationWindow, {&window, &window, nullptr});
  WindowPicture shot;
  ASSERT_TRUE(captureWindowPicture(kPresentationWindow, shot));
  // The registered pointers refer to a local widget, so the entry must go before the test returns.
  // It also sets up the last check, where capture has to fail.
  unregisterWindow(kPresentationWindow);
  EXPECT_EQ(shot.clientWidth, 64);
  EXPECT_EQ(shot.clientHeight, 48);
  EXPECT_EQ(shot.picture.size(), (Size{64, 48}));
  EXPECT_FALSE(shot.fromScreen);
  EXPECT_EQ(shot.picture.pixel(10, 10), rgb(0, 0, 255));
  EXPECT_GT(shot.dpiX, 0);
  EXPECT_FALSE(captureWindowPicture(kPresentationWindow, shot)) << "no window, no picture";
}
