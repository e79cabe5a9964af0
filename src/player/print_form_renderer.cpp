/*
 * Prints a form page by page: run() calls runPage() until only blanks remain, and runPage() takes
 * one line at a time, lets tagLoop() carry out its tags and draws what is left over. Text tags
 * draw nothing themselves; they change the members for position, tab, colour, font and frame that
 * later text is drawn with, while shapes and pictures go straight to the page. Font tags also
 * write the font description shared with the caller, so its plain attributes are put back on the
 * normal and on the failing way out. A cancel click is only noted while polling; the page in hand
 * is then discarded instead of ended.
 */
#include "player/print_form_renderer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/numbers.h"
#include "platform/beep.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"

namespace mobi::player {

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Font;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How many characters at the start of text read as one number (0 when none do).
size_t numberLength(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < s.size() && isDigit(s[i])) ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, digits = true;
  }
  // A lone sign or point is no number.
  if (!digits) return 0;
  // The exponent counts only with at least one digit after it: "5E+" reads as "5", length 1.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t k = i + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && isDigit(s[k])) {
      while (k < s.size() && isDigit(s[k])) ++k;
      i = k;
    }
  }
  return i;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// Far positions are pulled in before they reach the canvas; nothing out there is on the page.
constexpr int64_t kFar = int64_t{1} << 24;
// Sums such as centre plus radius are made in 64 bits and narrowed here last, so they cannot
// overflow an int.
int clampPixel(int64_t v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); }
// Cuts towards zero. The clamp comes before the cast because converting a double outside the range
// of int64_t is undefined, and its limit leaves room for later additions.
int64_t truncPixel(double v) {
  if (!(v == v)) return 0;  // not a number
  return static_cast<int64_t>(std::clamp(v, -4.0e15, 4.0e15));
}

// A font selected into the printer: the font, its angle and the cell height it was asked for.
// Printer fonts scale to any height, so a line is at least as high as its font was asked to be
// even where our font system stops at a smaller size.
struct PrintFont {
  Font font;
  int angle = 0;
  // 0 for the printer's default font, whose own metrics then decide the line height.
  int askedCell = 0;
  int64_t lineHeight() const { return std::max<int64_t>(font.metrics().lineHeight(), askedCell); }
};

// Where the renderer stood and what errno held when an exception was caught.
struct RendererFailure {
  int step = 0;
  int error = 0;
};

// Good for one run: the state is not reset afterwards. It keeps a reference to the context and a
// view of the text, so both must outlive it.
class Renderer {
 public:
  Renderer(PrintFormContext& context, std::string_view text)
      : m_context(context), m_printer(context.printer), m_text(text) {}

  bool run();

 private:
  // Pending lasts from the frame tag until tagLoop() has drawn the text before that tag; Active
  // means the clip is set.
  enum class FrameState { None, Pending, Active };

  std::optional<platform::Event> poll() {
    if (m_context.poll) return m_context.poll();
    return std::nullopt;
  }
  // Takes at most one event per call and drops it when it is not the cancel click. Once set,
  // m_cancelled stays set.
  void pollForCancel() {
    if (auto e = poll(); e && platform::isPrintCancelClick(*e)) m_cancelled = true;
  }
  // At 300 dpi 25.4 mm are 300 pixels and 10 mm are 118.11; callers cut the fraction off.
  double mmToX(double v) const { return m_dpiX * v / 25.4; }
  double mmToY(double v) const { return m_dpiY * v / 25.4; }
  Canvas& canvas() { return m_printer.page(); }
  PrintFont defaultFont() const { return PrintFont{m_printer.defaultFont(), 0, 0}; }
  // Keeps m_selected and the canvas font in step; runPage() measures with the one and the canvas
  // draws with the other.
  void select(const PrintFont& font) {
    m_selected = font;
    canvas().setFont(font.font);
  }
  void drawText(const std::string& text, int64_t x, int64_t y, const PrintFont& font);
  void runPage();
  void tagLoop();
  void performTag(const std::string& tag);
  void shapeTag(const std::string& tag, size_t prefix, int kind);
  void pictureTag(const std::string& tag, size_t prefix);
  void frameTag(const std::string& tag);
  void endFrame();
  void fontTag(const std::string& tag);
  bool makeFont();
  void finish();
  // Gives up the fonts and gives the shared font description its plain attributes back.
  void releaseFonts();
  void showCounter();

  PrintFormContext& m_context;
  platform::Printer& m_printer;
  std::string_view m_text;
  platform::LogicalPalette m_palette;

  int m_dpiX = 300, m_dpiY = 300;
  int m_defaultLineHeight = 50, m_defaultCharWidth = 30;
  int64_t m_pageHeight = 0;

  // The renderer's state, as the form's tags change it.
  size_t m_consumed = 0;  // characters of the form text consumed
  // The text from the start of the line just taken, so it becomes empty one round after the last
  // line.
  std::string m_remaining;
  // The part of the current line not yet printed; tagLoop() shortens it tag by tag.
  std::string m_line;
  // Position within the line; text is drawn at m_x + m_pageX.
  int64_t m_x = 0;
  // Left edge of the active frame, 0 outside one.
  int64_t m_pageX = 0;
  int64_t m_y = 0;
  // The greatest font height met at the tags of this line, so that a return to a small font does
  // not pull the next line up.
  int64_t m_lineMax = 1;
  int m_fontHeight = 50, m_fontWidth = 30;  // of the next font made
  int m_angle = 0;
  // In upper case, since the whole tag is; it holds for later font tags until {SCHRIFT.NORMAL}.
  std::string m_face;
  double m_xyFactor = 1;  // the XY factor
  Colour m_colour = 0;
  // Unset means the printer's default font.
  std::optional<PrintFont> m_font;
  PrintFont m_selected;
  // Set once a form's font has been selected, cleared by {SCHRIFT.NORMAL}. While it is set, a tag
  // that leaves no font brings up the missing-font box.
  bool m_report = false;
  // Zero or more starts the next text there; a negative value makes the text end there.
  std::optional<double> m_tab;  // tab position in millimetres
  double m_nextY = -1;          // vertical position of the next text; -1 when unset
  FrameState m_frame = FrameState::None;
  platform::Rect m_frameRegion;
  int64_t m_frameTop = 0, m_frameLeft = 0;
  bool m_cancelled = false;

  // Besides the fixed values in run(), each font tag adds one.
  int m_progress = 0;  // the progress count of the failure message
  int m_step = 0;      // where the renderer is, for the failure message
};

// Puts the canvas font back, because tagLoop() draws the text before a tag in the font that was
// valid before it.
void Renderer::drawText(const std::string& text, int64_t x, int64_t y, const PrintFont& font) {
  Canvas& cv = canvas();
  const Font current = cv.font();
  cv.setFont(font.font);
  platform::textOutAngled(cv, clampPixel(x), clampPixel(y), expandTabs(text), font.angle);
  cv.setFont(current);
}

bool Renderer::run() {
  try {
    // m_step and m_progress are set ahead of each stage, so that the message box can tell where an
    // exception came from.
    m_step = 1;
    m_progress = 1;
    Canvas& cv = canvas();
    cv.setTextBackground(platform::TextBackground::Transparent);
    m_selected = defaultFont();
    cv.setFont(m_selected.font);
    m_progress = 2;
    poll();
    m_dpiX = m_printer.dpiX();
    m_dpiY = m_printer.dpiY();
    // 50 x 30 pixels at 300 dpi, scaled to the printer: 600 dpi gives 100 x 60.
    m_defaultLineHeight = (m_dpiY * 50) / 300;
    m_defaultCharWidth = (m_dpiX * 30) / 300;
    m_pageHeight = m_printer.pageSize().height;
    m_fontHeight = m_defaultLineHeight;
    m_fontWidth = m_defaultCharWidth;
    m_progress = 3;
    cv.setPenStyle(0);
    cv.setPenWidth(1);
    cv.setForeground(0);
    m_progress = 4;

    for (;;) {
      m_step = 2;
      runPage();
      m_step = 5;
      pollForCancel();
      if (!m_cancelled) {
        m_printer.endPage();
        m_frame = FrameState::None;  // the frame ends with its page
        m_pageX = 0;
        if (m_context.progress) m_context.progress->activate();
      } else {
        m_printer.discardPage();
      }
      // Discarded pages count too.
      ++m_context.pageCounter;
      showCounter();
      if (trimBlanks(m_remaining).empty()) break;
      // Ending a page resets the drawing context: colour, font and the transparent text
      // background come back for the next page.
      Canvas& next = canvas();
      next.setForeground(m_colour);
      next.setTextBackground(platform::TextBackground::Transparent);
      select(m_font ? *m_font : defaultFont());
    }
    m_step = 6;
    finish();
  } catch (const std::exception&) {
    // errno is read first, since the clean-up and the message box could change it.
    RendererFailure failure{m_step, errno};
    // The page is left, the fonts are given up and the description gets its plain attributes
    // back, as at a normal end.
    releaseFonts();
    // A failure is reported to the caller in the same way as a cancel.
    m_cancelled = true;
    platform::messageBox(platform::kIconStop,
                         "Systemfehler beim Drucken: Nr." + std::to_string(m_progress) + "," +
                             std::to_string(failure.step) + ";" + std::to_string(failure.error),
                         1, "&Abbruch");
  }
  return m_cancelled;
}

void Renderer::showCounter() {
  if (m_context.progress) m_context.progress->setCounter(m_context.pageCounter);
}

void Renderer::runPage() {
  m_pageX = 0;
  m_y = 0;
  // A blank lets the loop start; the real text is fetched inside.
  m_remaining = " ";
  // A line must end above the page's lower edge: with lines of 50 on a page of 3300 the last one
  // starts at 3200, as 3250 + 50 is no longer less than 3300.
  while (!m_remaining.empty() && m_y + m_selected.lineHeight() < m_pageHeight) {
    m_step = 3;
    pollForCancel();
    m_x = 0;
    m_lineMax = 1;
    m_remaining =
        m_consumed < m_text.size() ? std::string(m_text.substr(m_consumed)) : std::string();
    size_t cr = m_remaining.find('\r');
    m_line = cr == std::string::npos ? m_remaining : m_remaining.substr(0, cr);
    // A line end is taken as two characters, CR and LF. After a last line without one, m_consumed
    // lies beyond the text, which the size test above catches before substr() could throw.
    m_consumed += m_line.size() + 2;
    m_step = 4;
    tagLoop();
    m_step = 3;
    if (!trimBlanks(m_line).empty()) drawText(m_line, m_x + m_pageX, m_y, m_selected);
    m_y += std::max<int64_t>(m_fontHeight, m_lineMax);
  }
}

// Handles the tags of m_line from left to right. The tag is performed first, but tab, vertical
// position, frame, colour and font are applied only after the text before it is drawn. In
// "Preis{TAB:50}10" at 300 dpi, "Preis" stays at the left and "10" starts at pixel 590.
void Renderer::tagLoop() {
  for (;;) {
    size_t open = m_line.find('{');
    if (open == std::string::npos) return;
    size_t close = m_line.find('}', open + 1);
    // A brace without its partner is printed as ordinary text.
    if (close == std::string::npos) return;
    // The tag keeps its opening brace and loses the closing one, hence comparisons such as
    // "{NEXTPAGE". Upper case makes tags match in any spelling, and file and face names arrive in
    // upper case as well.
    const std::string tag = upperCase(std::string_view(m_line).substr(open, close - open));
    const std::string before = m_line.substr(0, open);
    const std::string after = m_line.substr(close + 1);
    const PrintFont fontBefore = m_selected;

    performTag(tag);

    if (open > 0) drawText(before, m_x + m_pageX, m_y, fontBefore);
    m_lineMax = std::max<int64_t>(m_lineMax, m_fontHeight);
    if (m_tab && *m_tab >= 0) {
      m_x = truncPixel(mmToX(*m_tab));
    } else if (m_tab) {
      size_t nextOpen = after.find('{');
      std::string next =
          (nextOpen == std::string::npos || nextOpen == 0) ? after : after.substr(0, nextOpen);
      // Right-aligned: with {TAB:-50} at 300 dpi and a text 40 pixels wide, it starts at 590.55 -
      // 40, cut to 550.
      m_x = truncPixel(mmToX(-*m_tab) - fontBefore.font.textWidth(trimBlanks(next)));
    } else {
      // Measured with tabs expanded, as drawText() prints it; otherwise the next piece would
      // overlap.
      m_x += fontBefore.font.textWidth(expandTabs(before));
    }
    // Values of -1 or less count as unset.
    if (m_nextY > -1) m_y = truncPixel(m_nextY);
    m_nextY = -1;
    m_tab.reset();
    // The clip is set only now, so that it does not cut off text standing before the frame tag.
    if (m_frame == FrameState::Pending) {
      m_frame = FrameState::Active;
      canvas().setClip(m_frameRegion);
      m_y = m_frameTop;
      m_pageX = m_frameLeft;
      m_x = 0;
    }
    m_line = after;
    // Only now does a colour tag reach the text, so the piece before it kept its colour.
    canvas().setForeground(m_colour);
    // A font a font tag replaced was let go when the tag set the new one: fonts are shared, and
    // the last copy frees it.
    if (m_font) {
      select(*m_font);
      m_report = true;
    } else {
      if (m_report) {
        platform::messageBox(
            platform::kIconStop,
            "Ich kann folgende Schrift nicht finden|" + m_face + ": Ich setzte die Druckerschrift",
            1, "&Weiter");
      }
      select(defaultFont());
    }
  }
}

// Tags are recognised by their beginning, and the number handed on is the length of that prefix
// with brace and colon: 7 for "{LINIE:".
void Renderer::performTag(const std::string& tag) {
  if (startsWith(tag, "{LINIE:")) return shapeTag(tag, 7, 0);
  if (startsWith(tag, "{_LINIE:")) return shapeTag(tag, 8, 0);
  if (startsWith(tag, "{BOX:")) return shapeTag(tag, 5, 1);
  if (startsWith(tag, "{KREIS:")) return shapeTag(tag, 7, 2);
  if (startsWith(tag, "{GRAFIK:")) return pictureTag(tag, 8);
  if (startsWith(tag, "{_GRAFIK:")) return pictureTag(tag, 9);
  if (startsWith(tag, "{RAHMEN_OFF")) return endFrame();
  if (startsWith(tag, "{RAHMEN:")) return frameTag(tag);
  if (startsWith(tag, "{SCHRIFT.")) return fontTag(tag);
  if (startsWith(tag, "{TABY:")) {
    TagNumbers n = readTagNumbers(std::string_view(tag).substr(6));
    if (n.has(0)) m_nextY = mmToY(n[0]);
    return;
  }
  if (startsWith(tag, "{TAB:")) {
    TagNumbers n = readTagNumbers(std::string_view(tag).substr(5));
    if (n.has(0)) m_tab = n[0];
    return;
  }
  if (tag == "{NEXTPAGE") {
    // Ignored within the first five font heights of a page, up to 250 with a height of 50.
    // Otherwise the position moves to the page height, which ends the loop in runPage() after this
    // line.
    if (m_y > int64_t{5} * m_fontHeight) m_y = m_pageHeight;
    return;
  }
  // "{ACHTUNG" and every other text in braces have no effect of their own.
}

// Kind 0 is a line, 1 a box, 2 an ellipse. {LINIE:10,20,110,20} at 300 dpi runs from (118, 236) to
// (1299, 236). With too few numbers the tag is ignored.
void Renderer::shapeTag(const std::string& tag, size_t prefix, int kind) {
  TagNumbers n = readTagNumbers(std::string_view(tag).substr(prefix));
  // An ellipse manages with centre and one radius; the others need two corners.
  if (!n.has(kind == 2 ? 2 : 3)) return;
  Canvas& cv = canvas();
  int style = 0, width = 1;
  if (n.has(4)) {
    style = toInt32(n[4]);
    if (n.has(5)) width = toInt32(n[5]);
  }
  cv.setPenStyle(style);
  cv.setPenWidth(width);
  cv.setForeground(m_colour);
  cv.setDrawMode(platform::DrawMode::Copy);
  auto px = [&](int i) { return truncPixel(mmToX(n[i])); };
  auto py = [&](int i) { return truncPixel(mmToY(n[i])); };
  switch (kind) {
    case 0:
      cv.line(clampPixel(px(0)), clampPixel(py(1)), clampPixel(px(2)), clampPixel(py(3)));
      break;
    case 1:
      cv.rectangle(clampPixel(px(0)), clampPixel(py(1)), clampPixel(px(2) + 1),
                   clampPixel(py(3) + 1), platform::Fill::None);
      break;
    default: {
      int64_t x = px(0), y = py(1), rx = px(2);
      // A single radius is converted with each axis's own resolution, so the circle stays round
      // when the two differ.
      int64_t ry = n.has(3) ? py(3) : truncPixel(mmToY(n[2]));
      cv.ellipse(clampPixel(x - rx), clampPixel(y - ry), clampPixel(x + rx + 1),
                 clampPixel(y + ry + 1), platform::Fill::None);
      break;
    }
  }
}

void Renderer::pictureTag(const std::string& tag, size_t prefix) {
  std::string_view rest = std::string_view(tag).substr(prefix);
  size_t comma = rest.find(',');
  // The name ends at the first comma, so it cannot contain one itself.
  std::string_view file =
      comma == std::string_view::npos ? std::string_view() : rest.substr(0, comma);
  TagNumbers n;
  if (comma != std::string_view::npos) n = readTagNumbers(rest.substr(comma + 1));
  bool drawn = false;
  if (n.has(3) && !trimBlanks(file).empty()) {
    std::string path = DriveTable::inUse().locator().locate(file);
    drawn = platform::drawPictureFile(
        canvas(), path, clampPixel(truncPixel(mmToX(n[0]))), clampPixel(truncPixel(mmToY(n[1]))),
        clampPixel(truncPixel(mmToX(n[2]))), clampPixel(truncPixel(mmToY(n[3]))), m_palette);
  }
  // A missing name, too few numbers or a failed drawing only beeps; the form goes on printing.
  if (!drawn) platform::beep();
}

// Only notes the frame; tagLoop() puts it into effect.
void Renderer::frameTag(const std::string& tag) {
  TagNumbers n = readTagNumbers(std::string_view(tag).substr(8));
  if (!n.has(3)) return;
  // At least 1, as the positions are divided by it. With a scaling of 2, 10 mm at 300 dpi become
  // 59 pixels.
  const int sx = std::max(1, m_printer.scalingX());
  const int sy = std::max(1, m_printer.scalingY());
  int64_t x1 = truncPixel(mmToX(n[0]) / sx), y1 = truncPixel(mmToY(n[1]) / sy);
  int64_t x2 = truncPixel(mmToX(n[2]) / sx), y2 = truncPixel(mmToY(n[3]) / sy);
  // A region's corners may come in any order.
  m_frameRegion = {clampPixel(std::min(x1, x2)), clampPixel(std::min(y1, y2)),
                   clampPixel(std::max(x1, x2)), clampPixel(std::max(y1, y2))};
  m_frame = FrameState::Pending;
  // Text starts at the first corner as written, even where the region had to swap its corners.
  m_frameTop = y1;
  m_frameLeft = x1;
}

void Renderer::endFrame() {
  canvas().clearClip();
  // m_y is left alone, so printing goes on at the height the frame's text had reached.
  m_pageX = 0;
  m_frame = FrameState::None;
}

void Renderer::fontTag(const std::string& tag) {
  ++m_progress;
  PrintFontDescription& d = m_context.fontDescription;
  // The attribute words are looked for in the whole tag, and each font tag sets all of them anew:
  // one without KURSIV ends italics.
  d.font.underline = contains(tag, "UNTER");
  d.font.italic = contains(tag, "KURSIV");
  d.font.weight = contains(tag, "FETT") ? 700 : contains(tag, "LIGHT") ? 300 : 400;
  const std::string_view kw = std::string_view(tag).substr(9);
  // An unreadable number counts as 0.
  auto number = [&](size_t prefix) { return readTagNumbers(kw.substr(prefix))[0]; };
  int pitch = kFixedPitch;
  // Without m_font, tagLoop() selects the printer's default font, and the cleared m_report keeps
  // it from announcing a missing one.
  if (kw == "NORMAL") {
    m_face.clear();
    m_fontHeight = m_defaultLineHeight;
    m_fontWidth = m_defaultCharWidth;
    m_font.reset();
    m_angle = 0;
    m_colour = 0;
    m_xyFactor = 1;
    m_report = false;
    return;
  }
  if (startsWith(kw, "SCHMAL")) {
    m_fontHeight = m_defaultLineHeight;
    m_fontWidth = 0;  // the narrowing factor is 0: the platform chooses the width for the height
  } else if (startsWith(kw, "BREIT")) {
    // 50 becomes 56, the fraction being cut off.
    m_fontHeight = static_cast<int>(m_defaultLineHeight * 1.13);
    m_fontWidth = 2 * m_defaultCharWidth;
  } else if (startsWith(kw, "BIG")) {
    m_fontHeight = 3 * m_defaultLineHeight;
    m_fontWidth = 3 * m_defaultCharWidth;
  } else if (startsWith(kw, "DOPPELT")) {
    m_fontHeight = 2 * m_defaultLineHeight;
    m_fontWidth = 2 * m_defaultCharWidth;
  } else if (startsWith(kw, "TYPE:")) {
    std::string face = trimmed(kw.substr(5));
    if (face.empty()) return;
    m_face = face;
  } else if (startsWith(kw, "XYFAKT:")) {
    m_xyFactor = number(7);
    if (m_xyFactor <= 0) m_xyFactor = 1;
    m_fontHeight = d.font.height;
    // The description's last width is multiplied by the whole part of the factor: 2.5 doubles it.
    // HEIGHT: below uses the full factor.
    m_fontWidth = toInt32(double(d.font.width) * std::trunc(m_xyFactor));
    pitch = kDefaultPitch;
  } else if (startsWith(kw, "HEIGHT:")) {
    double v = number(7);
    // Written this way round so that a value that is not a number is refused too.
    if (!(v > 0)) return;
    // At 300 dpi, 10 mm give a height of 177 and, with factor 1, a width of 118.
    m_fontHeight = toInt32(mmToY(v) * 1.5);
    m_fontWidth = toInt32(mmToX(v) * m_xyFactor);
  } else if (startsWith(kw, "COLOR:")) {
    m_colour = static_cast<Colour>(toInt32(number(6)));
    // No new font is made, so the current one stays.
    return;
  } else if (startsWith(kw, "WINKEL:")) {
    m_angle = toInt32(number(7));
  }
  // A word not listed above, such as FETT alone, also arrives here and makes a font of the current
  // face and size with the new attributes. The description takes 31 characters of the face; m_face
  // keeps the full name for the message.
  d.font.face = m_face.substr(0, 31);
  d.font.height = m_fontHeight;
  d.font.width = m_fontWidth;
  d.angle = m_angle;
  d.pitch = pitch;
  if (!makeFont()) m_font.reset();
}

bool Renderer::makeFont() {
  const PrintFontDescription& d = m_context.fontDescription;
  Font font = createDescribedFont(d);
  if (!platform::fontIsMade(font)) return false;
  m_font = PrintFont{font, d.angle, std::max(0, d.font.height)};
  return true;
}

void Renderer::finish() {
  // The last page has gone out; the drawing state of a page no one draws on any more needs no
  // reset, so only the frame and the fonts are given up.
  m_frame = FrameState::None;
  releaseFonts();
}

// Face, size and pitch stay as the last font tag left them.
void Renderer::releaseFonts() {
  m_font.reset();
  PrintFontDescription& d = m_context.fontDescription;
  d.font.weight = 400;
  d.font.italic = false;
  d.font.underline = false;
  d.angle = 0;
}

}  // namespace

TagNumbers readTagNumbers(std::string_view text) {
  TagNumbers n;
  size_t pos = 0;
  // Reading stops at the first gap, so has(3) also means that numbers 0 to 2 are there; "10,,5"
  // yields just the 10. After the last number pos is one past the size, and the test keeps
  // substr() from throwing.
  for (int i = 0; i < TagNumbers::kMax && pos <= text.size(); ++i) {
    std::string_view at = text.substr(pos);
    size_t len = numberLength(at);
    if (len == 0) break;
    n.values[size_t(i)] = parseNumber(at.substr(0, len));
    pos += len + 1;
  }
  return n;
}

std::string expandTabs(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\t') {
      size_t column = out.size();
      // Five blanks at column 3, eight at column 8. Columns count from the start of the piece
      // given, not of the printed line.
      out.append((column / 8 + 1) * 8 - column, ' ');
    } else {
      out += c;
    }
  }
  return out;
}

bool renderPrintForm(PrintFormContext& context, std::string_view text) {
  Renderer renderer(context, text);
  return renderer.run();
}

}  // namespace mobi::player
