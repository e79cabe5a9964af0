// The print form renderer on the image printer: tags, tabs, page breaks, fonts and cancelling.

#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <fstream>
#include <random>

#include "platform/automation.h"
#include "platform/canvas_qt.h"
#include "platform/picture_files.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/trace.h"
#include "player/print_form_renderer.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi;
using platform::PixelImage;
using platform::Rect;
using platform::Size;

namespace {

struct Rendered {
  std::vector<PixelImage> pages;  // the pages sent
  // Counts the pages run through, including those a cancel kept from being sent, so it can exceed
  // pages.size().
  int rendered = 0;
  bool cancelled = false;
  // Goes in as the start value and comes back as the renderer left it.
  int32_t counter = 0;
  player::PrintFontDescription font;
  std::vector<std::string> trace;
};

// Pixels per millimetre at 300 dpi, as the renderer converts.
int mm(double v) { return static_cast<int>(300.0 * v / 25.4); }

// Renders form texts straight through renderPrintForm, without a script or a print dialog. The
// working directory is a temporary one, so a picture tag finds files by their bare names.
class PrintFormTest : public ::testing::Test {
 protected:
  PrintFormTest() : m_cwd(m_dir.path()) {}

  // Runs one form as one job and gathers everything the tests look at. cancelWhen gets the current
  // page counter at every poll and decides whether the user is clicking Cancel at that moment.
  Rendered render(const std::string& text, Size page = {2480, 3508},
                  std::function<bool(int32_t counter)> cancelWhen = {}, int32_t startCounter = 0) {
    std::string tracePath = (m_dir.path() / "trace.txt").string();
    mobi::test::context().trace().open(tracePath);
    std::string error;
    mobi::test::context().automation().parse("", error);
    // With automation active and no input, a message box is answered by itself and leaves a line
    // in the trace.
    mobi::test::context().automation().setActive(true);

    platform::ImagePrinter::Options o;
    o.page = page;
    platform::ImagePrinter printer(o);
    Rendered r;
    r.counter = startCounter;
    printer.startJob("ZEP-Multimeadia");
    // The context works on the counter and font inside r, so r has to exist before it and holds
    // the results afterwards.
    player::PrintFormContext context{printer, r.counter, r.font, nullptr, {}};
    context.poll = [&]() -> std::optional<platform::Event> {
      // An empty cancelWhen means that no event ever arrives. Otherwise the answer is worked out
      // afresh at each poll, so the click can come at one page and be absent at the next.
      if (!cancelWhen || !cancelWhen(r.counter)) return std::nullopt;
      platform::Event e;
      e.kind = platform::EventKind::Command;
      e.window = platform::kPrintProgressWindow;
      e.controlId = platform::kPrintCancelButton;
      return e;
    };
    r.cancelled = player::renderPrintForm(context, text);
    printer.endJob();
    r.pages = printer.sentPages();
    r.rendered = printer.pagesRendered();

    // The trace has to be closed before the file is read back below, so that all its lines are
    // there.
    mobi::test::context().trace().close();
    mobi::test::context().automation().setActive(false);
    std::ifstream in(tracePath);
    // The job's own summary line is dropped, which lets a test expect an empty trace when the form
    // made no sound and showed no message.
    for (std::string line; std::getline(in, line);)
      if (line.rfind("print ", 0) != 0) r.trace.push_back(line);
    return r;
  }

  // Must stay declared before m_cwd, which is built from its path and is destroyed before it.
  test::TempDir m_dir;
  test::ScopedCwd m_cwd;
};

// The smallest rectangle holding every pixel that is not white (empty when the page is white).
Rect inkBounds(const PixelImage& page, Rect within = {0, 0, 1 << 30, 1 << 30}) {
  const QImage& img = platform::qImage(page);
  // The default rectangle is far larger than a page, so the cut with the page also keeps the row
  // and column loops inside the picture.
  within = within.intersected(page.rect());
  // Starts inside out, so the first ink pixel sets all four sides. A right side still at -1 at the
  // end means no ink was found.
  Rect r{1 << 30, 1 << 30, -1, -1};
  for (int y = within.top; y < within.bottom; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = within.left; x < within.right; ++x)
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        // Right and bottom lie one past the last ink pixel, so a single pixel at (5, 7) gives {5,
        // 7, 6, 8}.
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  }
  return r.right < 0 ? Rect{} : r;
}

bool blank(const PixelImage& page) { return inkBounds(page).isEmpty(); }

// Puts CR LF between the parts but none after the last, so the form ends with text and not with an
// empty line.
std::string lines(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "\r\n") + p;
  return out;
}

// The face name is part of the message, so tests that expect it have to ask for NOSUCHFACE.
const std::string kFontMessage =
    "msgbox icon=3 default=1 buttons=\"&Weiter\" text=\"Ich kann folgende Schrift nicht "
    "finden|NOSUCHFACE: Ich setzte die Druckerschrift\" -> 1";

}  // namespace

TEST(PrintFormText, ExpandTabsFillsToTheNextMultipleOfEight) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"A\tB", "A       B"},       {"\t", "        "}, {"12345678\tX", "12345678        X"},
      {"1234567\t|", "1234567 |"}, {"ohne", "ohne"},   {"\t\t", "                "},
  };
  // A tab always advances: after 12345678 the column is already a multiple of eight, and a full
  // eight blanks follow. After seven characters it is a single blank.
  for (const Case& c : cases) EXPECT_EQ(player::expandTabs(c.in), c.out) << c.in;
}

TEST(PrintFormText, TagNumbersStopAtTheFirstThatCannotBeRead) {
  player::TagNumbers n = player::readTagNumbers("10,20,190,20");
  EXPECT_EQ(n[0], 10);
  EXPECT_EQ(n[3], 20);
  EXPECT_FALSE(n.has(4));
  // Commas and semicolons both separate, and a leading blank, a sign and an exponent are accepted.
  n = player::readTagNumbers(" -1.5;+2e3,x,4");
  EXPECT_EQ(n[0], -1.5);
  EXPECT_EQ(n[1], 2000);
  EXPECT_FALSE(n.has(2)) << "x is no number, and nothing after it is read";
  // Twelve numbers are given and the eleventh, at index 10, is the last one kept.
  n = player::readTagNumbers("1,2,3,4,5,6,7,8,9,10,11,12");
  EXPECT_TRUE(n.has(10));
  EXPECT_EQ(n[10], 11) << "at most 11 numbers";
  EXPECT_FALSE(player::readTagNumbers("").has(0));
  EXPECT_FALSE(player::readTagNumbers("1,,3").has(1)) << "an empty field ends the numbers";
}

TEST_F(PrintFormTest, AnEmptyOrBlankFormSendsOneEmptyPage) {
  for (const char* form : {"", "   "}) {
    Rendered r = render(form);
    ASSERT_EQ(r.pages.size(), 1u) << '"' << form << '"';
    EXPECT_TRUE(blank(r.pages[0]));
    // The end of the form closes a page even when nothing was drawn, so the counter goes from 0 to
    // 1.
    EXPECT_EQ(r.counter, 1);
    EXPECT_FALSE(r.cancelled);
  }
}

TEST_F(PrintFormTest, LineTagDrawsOnePixelAtAbsoluteMillimetres) {
  Rendered r = render("{LINIE:10,20,190,20}");
  ASSERT_EQ(r.pages.size(), 1u);
  // 180 mm long, 20 mm down, one pixel high; the end point is left out as on the screen.
  EXPECT_EQ(inkBounds(r.pages[0]), (Rect{mm(10), mm(20), mm(190), mm(20) + 1}));

  // A line and a box need four numbers and a circle three; each tag here is one short.
  r = render("{LINIE:10,20,190}{BOX:10,10,20}{KREIS:10,10}");
  EXPECT_TRUE(blank(r.pages[0])) << "too few numbers draw nothing";
  EXPECT_TRUE(r.trace.empty()) << "and make no sound";

  // The sixth number of the box is the pen width in pixels.
  r = render("{BOX:10,10,20,30,0,3}{KREIS:100,100,10}");
  Rect box = inkBounds(r.pages[0], {0, 0, mm(50), mm(50)});
  EXPECT_EQ(box, (Rect{mm(10) - 1, mm(10) - 1, mm(20) + 2, mm(30) + 2}))
      << "a three-pixel pen, centred on the outline";
  Rect circle = inkBounds(r.pages[0], {mm(50), mm(50), mm(150), mm(150)});
  // Centre and radius are converted separately: 1181 - 118 = 1063, whereas mm(90) would give 1062.
  // The outline includes its last pixel, hence the + 1.
  EXPECT_EQ(circle,
            (Rect{mm(100) - mm(10), mm(100) - mm(10), mm(100) + mm(10) + 1, mm(100) + mm(10) + 1}));
}

TEST_F(PrintFormTest, PictureTagsDrawStretchedOrBeep) {
  test::BmpLayout bmp;
  bmp.width = 2;
  bmp.height = 2;
  bmp.bitCount = 24;
  bmp.pixels = test::packRows(2, 2, 24, false, [](int, int) { return 0xFF0000u; });
  // The file name is in mixed case and the tag asks for LOGO.BMP, so the lookup must ignore case.
  m_dir.write("Logo.bmp", test::makeBmp(bmp));
  m_dir.write("KAPUTT.BMP", "BM kein Bild");

  Rendered r = render("{GRAFIK:LOGO.BMP,10,10,20,30}");
  // The last two numbers are a width and a height, unlike those of a line or box, which name the
  // opposite corner.
  EXPECT_EQ(inkBounds(r.pages[0]), (Rect{mm(10), mm(10), mm(10) + mm(20), mm(10) + mm(30)}));
  EXPECT_EQ(r.pages[0].pixel(mm(15), mm(15)), platform::rgb(255, 0, 0));
  EXPECT_TRUE(r.trace.empty());

  // In turn: a number too few, a missing file, a broken file, a blank name and no numbers at all.
  // Unlike the drawing tags, a picture tag that fails is heard.
  for (const char* tag :
       {"{GRAFIK:LOGO.BMP,10,10,50}", "{_GRAFIK:FEHLT.BMP,1,1,5,5}", "{GRAFIK:KAPUTT.BMP,1,1,5,5}",
        "{GRAFIK: ,1,1,5,5}", "{GRAFIK:LOGO.BMP}"}) {
    r = render(tag);
    EXPECT_EQ(r.trace, (std::vector<std::string>{"beep"})) << tag;
    EXPECT_TRUE(blank(r.pages[0])) << tag;
  }
}

TEST_F(PrintFormTest, TabsPlaceTextFromTheLeftOrEndItAtTheTab) {
  Rendered r = render("Name{TAB:60}Wert");
  // The page is searched in two strips split at 30 mm, so that each word is measured alone.
  Rect name = inkBounds(r.pages[0], {0, 0, mm(30), 200});
  Rect wert = inkBounds(r.pages[0], {mm(30), 0, 2480, 200});
  EXPECT_LT(name.left, 10);
  EXPECT_GE(wert.left, mm(60));
  EXPECT_LT(wert.left, mm(60) + 6) << "Wert starts 60 mm from the left edge";

  // A negative tab right-aligns the text that follows it: Summe ends at 100 mm instead of starting
  // there.
  r = render("{TAB:-100}Summe{TAB:150}x");
  Rect summe = inkBounds(r.pages[0], {0, 0, mm(120), 200});
  Rect x = inkBounds(r.pages[0], {mm(120), 0, 2480, 200});
  EXPECT_LE(summe.right, mm(100) + 1);
  EXPECT_GT(summe.right, mm(100) - 8) << "Summe ends at 100 mm";
  EXPECT_GE(x.left, mm(150));
  EXPECT_LT(x.left, mm(150) + 10);

  // Inside a frame the tab counts from the frame's left edge and the text starts at its top.
  r = render("{RAHMEN:50,100,190,200}Name{TAB:60}Wert");
  Rect inFrame = inkBounds(r.pages[0], {mm(50) + mm(30), 0, 2480, 3508});
  // Frame edge and tab are converted separately and then added: 590 + 708 = 1298.
  EXPECT_GE(inFrame.left, mm(50) + mm(60));
  EXPECT_LT(inFrame.left, mm(50) + mm(60) + 6);
  EXPECT_GE(inFrame.top, mm(100));
  EXPECT_LT(inFrame.top, mm(100) + 30);
}

TEST_F(PrintFormTest, FramesClipUntilTheyEnd) {
  // The text runs on past the frame's right edge and is cut there; after the frame ends the
  // next line starts at the page's left edge again.
  Rendered r = render(lines({"{RAHMEN:20,20,40,100}WWWWWWWWWWWWWWWWWWWW", "{RAHMEN_OFF}links"}));
  Rect ink = inkBounds(r.pages[0]);
  EXPECT_GE(ink.left, 0);
  // Twenty characters of 30 pixels would need 600, but the frame is only 236 pixels wide, from 20
  // to 40 mm.
  Rect framed = inkBounds(r.pages[0], {mm(20), 0, 2480, mm(20) + 60});
  EXPECT_GE(framed.left, mm(20));
  EXPECT_LE(framed.right, mm(40));
  // Lines are 50 pixels apart, so this strip left of the frame catches the line after the framed
  // one.
  Rect after = inkBounds(r.pages[0], {0, mm(20) + 40, mm(20), mm(20) + 120});
  EXPECT_FALSE(after.isEmpty()) << "links is drawn at the left edge, below the framed line";
  EXPECT_LT(after.left, 10);
}

TEST_F(PrintFormTest, ATabCharacterPrintsAsBlanksToTheNextEighthColumn) {
  Rendered a = render("A\tB");
  Rendered b = render("A       B");
  EXPECT_TRUE(a.pages[0].samePixels(b.pages[0]));
  // At 300 dpi a 10-pitch character is 30 pixels wide. Starting at column 40 skips the A and
  // leaves only the B, which must begin between 240 and 270.
  Rect bInk = inkBounds(a.pages[0], {40, 0, 2480, 200});
  EXPECT_GE(bInk.left, 8 * 30) << "B in the ninth column of the 10-pitch font";
  EXPECT_LT(bInk.left, 9 * 30);
}

TEST_F(PrintFormTest, ABraceWithoutItsEndIsPrintedAsItStands) {
  Rendered r = render("Preis {netto} und {offen");
  // A closed tag with an unknown name vanishes and leaves the blanks on both sides of it, while an
  // unclosed brace is ordinary text.
  Rendered plain = render("Preis  und {offen");
  EXPECT_TRUE(r.pages[0].samePixels(plain.pages[0]));
  EXPECT_FALSE(blank(r.pages[0]));

  platform::ImagePrinter::Options o;
  platform::ImagePrinter direct(o);
  direct.startJob("x");
  direct.page().setTextBackground(platform::TextBackground::Transparent);
  direct.page().textOut(0, 0, "Preis  und {offen");
  direct.endPage();
  // Text without a working tag must come out exactly as one textOut at the page origin in the
  // printer's default font.
  EXPECT_TRUE(r.pages[0].samePixels(direct.sentPages()[0]));
}

TEST_F(PrintFormTest, NextPageActsOnlyBelowTheFirstFiveLines) {
  Rendered r = render(lines({"{NEXTPAGE}oben", "zweite"}));
  ASSERT_EQ(r.pages.size(), 1u) << "near the top the tag does nothing";
  EXPECT_FALSE(blank(r.pages[0]));

  // The tag stands on the seventh line. Neither vorher nor nachher may show up on page 1 or push
  // down the start of page 2.
  r = render(lines({"1", "2", "3", "4", "5", "6", "vorher{NEXTPAGE}nachher", "Seite zwei"}));
  ASSERT_EQ(r.pages.size(), 2u);
  Rect first = inkBounds(r.pages[0]);
  EXPECT_LT(first.bottom, 6 * 50) << "the text of the breaking line is lost below the page";
  Rect second = inkBounds(r.pages[1]);
  EXPECT_LT(second.top, 20) << "the next line starts at the top of page 2";
}

TEST_F(PrintFormTest, TheLastLineThatFillsThePageAddsAnEmptyPage) {
  platform::ImagePrinter probe({});
  const int lh = probe.defaultFont().metrics().lineHeight();
  // The third line starts at 100 and takes lh pixels, which leaves one pixel to spare. A fourth
  // line would start at 150 and not fit.
  const Size page{600, 2 * 50 + lh + 1};  // room for exactly three lines
  Rendered r = render(lines({"a", "b"}), page);
  EXPECT_EQ(r.pages.size(), 1u);
  r = render(lines({"a", "b", "c"}), page);
  // The page breaks as soon as its last line is full, before it is known whether more text
  // follows. Three lines therefore leave an empty second page, and a fourth line fills it.
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_TRUE(blank(r.pages[1]));
  r = render(lines({"a", "b", "c", "d"}), page);
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_FALSE(blank(r.pages[1]));
}

TEST_F(PrintFormTest, AFontTallerThanThePageEndsTheFormWithAnEmptyPage) {
  Rendered r = render(lines({"{SCHRIFT.HEIGHT:400}Riesig", "danach", "und mehr"}));
  // The oversized line itself is still drawn on page 1. The break after it ends the form, so two
  // pages come out although three lines were given.
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_FALSE(blank(r.pages[0]));
  EXPECT_TRUE(blank(r.pages[1])) << "the lines after it are not printed";
}

TEST_F(PrintFormTest, FontKeywordsAndTheirAttributes) {
  Rendered plain = render("Hallo Welt");
  Rendered bold = render("{SCHRIFT.FETT KURSIV}Hallo Welt");
  // Counts the pixels that are not white in the top left corner, which is large enough for the ten
  // characters of 30 pixels.
  auto ink = [](const PixelImage& p) {
    int n = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 600; ++x) n += p.pixel(x, y) != 0xFFFFFF;
    return n;
  };
  EXPECT_GT(ink(bold.pages[0]), ink(plain.pages[0]) * 5 / 4) << "bold is heavier";
  EXPECT_FALSE(bold.pages[0].samePixels(plain.pages[0]));
  EXPECT_TRUE(bold.trace.empty());

  // NORMAL has to undo both the colour and the size set before it, or the page would differ from
  // the plain one.
  Rendered normal = render("{SCHRIFT.COLOR:255}{SCHRIFT.BIG}{SCHRIFT.NORMAL}Hallo Welt");
  EXPECT_TRUE(normal.pages[0].samePixels(plain.pages[0])) << "back to the device font in black";
  EXPECT_TRUE(normal.trace.empty()) << "without a message";

  Rendered red = render("{SCHRIFT.COLOR:255}Hallo");
  Rect r = inkBounds(red.pages[0]);
  // Colour numbers keep red in the lowest byte: 255 is 0x0000FF, and pixel() returns the same
  // form.
  bool anyRed = false;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) anyRed |= red.pages[0].pixel(x, y) == 0x0000FF;
  EXPECT_TRUE(anyRed);

  Rendered big = render("{SCHRIFT.DOPPELT}Hallo");
  EXPECT_GT(inkBounds(big.pages[0]).height(), inkBounds(plain.pages[0]).height() * 3 / 2);
}

TEST_F(PrintFormTest, TheFormLeavesItsFaceSizeAndPitchInTheFontDescription) {
  Rendered r = render("{SCHRIFT.TYPE:ARIAL}{SCHRIFT.BREIT FETT KURSIV UNTER}{SCHRIFT.WINKEL:450}x");
  EXPECT_EQ(r.font.font.face, "ARIAL");
  // 50 * 1.13 is 56.5, cut to 56.
  EXPECT_EQ(r.font.font.height, int(50 * 1.13));
  EXPECT_EQ(r.font.font.width, 60);
  EXPECT_EQ(r.font.pitch, player::kFixedPitch);
  // Bold, italic, underline and the angle act while the form prints but are not written back, so a
  // later SCHRIFT( or form does not inherit them.
  EXPECT_EQ(r.font.font.weight, 400);
  EXPECT_FALSE(r.font.font.italic);
  EXPECT_FALSE(r.font.font.underline);
  EXPECT_EQ(r.font.angle, 0);
}

TEST_F(PrintFormTest, AFontThatCannotBeMadeIsReportedAfterEveryTagUntilNormal) {
  // A failing font right at the start finds nothing to report: no font tag has succeeded yet.
  Rendered first = render("{SCHRIFT.TYPE:NOSUCHFACE}A{TAB:50}B");
  EXPECT_TRUE(first.trace.empty());

  Rendered r = render(lines({"{SCHRIFT.BIG}A{SCHRIFT.TYPE:NOSUCHFACE}B{TAB:50}C{ACHTUNG}D",
                             "{SCHRIFT.NORMAL}E{ACHTUNG}F"}));
  // One message each for the failing font tag, the tab and ACHTUNG, which does not touch the font
  // at all. From NORMAL on there is none.
  EXPECT_EQ(r.trace, (std::vector<std::string>(3, kFontMessage)));

  // A face that can be made ends the messages as well: only the failing tag reports, and the tab
  // after ARIAL is silent.
  Rendered repaired = render("{SCHRIFT.BIG}{SCHRIFT.TYPE:NOSUCHFACE}{SCHRIFT.TYPE:ARIAL}{TAB:9}x");
  EXPECT_EQ(repaired.trace, (std::vector<std::string>(1, kFontMessage)));
}

TEST_F(PrintFormTest, CancelOnPageTwoOfFiveSendsOnlyPageOne) {
  std::string form;
  for (int page = 1; page <= 5; ++page) {
    form += "Seite " + std::to_string(page) + "\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n";
    if (page < 5) form += "{NEXTPAGE}\r\n";
  }
  // The counter becomes 1 when page 1 is finished, so the click arrives during page 2. It is gone
  // again at later counts, yet the job stays cancelled.
  Rendered r = render(form, {2480, 3508}, [](int32_t counter) { return counter == 1; });
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.rendered, 5) << "the rest of the form is still run through";
  EXPECT_EQ(r.counter, 5) << "the counter counts up to the end of the form";

  Rendered whole = render(form);
  EXPECT_EQ(whole.pages.size(), 5u);
  // Page 1 was complete before the cancel and must not differ from that of an undisturbed run.
  EXPECT_TRUE(whole.pages[0].samePixels(r.pages[0]));
}

TEST_F(PrintFormTest, ThePageCounterContinuesFromWhereItStood) {
  Rendered r =
      render(lines({"1", "2", "3", "4", "5", "6", "{NEXTPAGE}", "x"}), {2480, 3508}, {}, 41);
  // Two pages are printed, so 41 becomes 43.
  EXPECT_EQ(r.counter, 43);
}

TEST_F(PrintFormTest, BadFormsEndInBoundedTime) {
  // A fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 random(9);
  std::vector<std::string> forms;
  std::string garbage;
  for (int i = 0; i < 32000; ++i) garbage += char(random() & 0xFF);
  forms.push_back(garbage);
  // None of these braces is ever closed.
  forms.push_back(std::string(32000, '{'));
  // These values lie far outside the range of an int once converted to pixels.
  forms.push_back("{LINIE:-1e9,1e9,1e9,-1e9,1e9,1e9}{BOX:-5,-5,1e300,1e300}{KREIS:1e9,1e9,1e9}");
  forms.push_back("{GRAFIK:,1,1,1e9,1e9}{RAHMEN:1e9,1e9,-1e9,-1e9}Text{TABY:1e9}x{TAB:-1e9}y");
  forms.push_back("{SCHRIFT.XYFAKT:1e9}{SCHRIFT.HEIGHT:1e9}{SCHRIFT.WINKEL:-99999}{SCHRIFT.}z");
  // The length has to be given because the text contains zero bytes, at the first of which a plain
  // C string would end. Eight counts the literal's closing zero too.
  forms.push_back(std::string("\0\r\n\t{\0}", 8));
  auto start = std::chrono::steady_clock::now();
  for (const std::string& form : forms) {
    Rendered r = render(form, {300, 400});
    EXPECT_GE(r.pages.size(), 1u);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}
