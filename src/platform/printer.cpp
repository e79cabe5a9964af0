/*
 * Runs print jobs as a sequence of page images and provides the image printer that keeps or writes
 * them. Pages are drawn on one reused canvas, and ending a page inside a job hands its image to
 * the derived class's sendPage. The dirty flag links the steps: once it is cleared, the next
 * access to the page starts a white one and rewinds the bands. Image options and the file counter
 * live in the run's context, shared by its image printers. Font matching and rotated text complete
 * the drawing side.
 */
#include "platform/printer.h"

#include <QFontInfo>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/cp1252.h"
#include "platform/canvas_qt.h"
#include "platform/context_access.h"
#include "platform/font_qt.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

// --print-to: where the run's image printers write their pages, and how many they wrote.
struct ImagePrintingState {
  ImagePrintingOptions options;
  int pagesWritten = 0;
};
ImagePrintingState& imageState() { return detail::liveContext().table<ImagePrintingState>(); }

// Sizes follow the resolution in whole pixels: 300 dpi gives a cell 50 high and 30 wide, 600 dpi
// gives 100 and 60; tiny resolutions stop at 1 instead of 0.
Font deviceFont(int dpiX, int dpiY) {
  FontDescription d;
  d.face = "Courier New";
  d.height = std::max(1, dpiY * 50 / 300);  // a cell of one sixth of an inch
  d.width = std::max(1, dpiX * 30 / 300);   // ten characters to the inch
  return Font::create(d);
}

}  // namespace

Printer::Printer(std::string name, Size page, int dpiX, int dpiY)
    : m_name(std::move(name)),
      m_pageSize(page),
      m_dpiX(std::max(1, dpiX)),
      m_dpiY(std::max(1, dpiY)),
      m_defaultFont(deviceFont(m_dpiX, m_dpiY)) {}

// The derived part is already destroyed here, so endDocument resolves to the empty base version; a
// device that must close something has to end the job in its own destructor.
Printer::~Printer() {
  if (m_inJob) endJob();
}

bool Printer::startJob(std::string_view documentName) {
  if (m_inJob) endJob();
  m_document = std::string(documentName);
  m_rendered = 0;
  m_sent = 0;
  m_pageDirty = false;
  m_nextBandTop = -1;
  // After a refusal m_inJob stays false: pages can still be drawn and count as rendered, but
  // endPage sends none.
  if (!beginDocument(documentName)) return false;
  m_inJob = true;
  return true;
}

void Printer::endJob() {
  if (!m_inJob) return;
  // A page drawn on but never ended is not printed, as a device drops a page without its end.
  m_pageDirty = false;
  m_inJob = false;
  endDocument();
  if (tracing())
    trace("print " + Trace::quote(m_document) + " pages=" + std::to_string(m_rendered) +
          " sent=" + std::to_string(m_sent));
}

void Printer::freshPage() {
  if (m_image.isNull() || m_image.size() != m_pageSize) {
    // The canvas draws on m_image, so it goes before the image is replaced.
    m_canvas.reset();
    m_image = PixelImage(std::max(1, m_pageSize.width), std::max(1, m_pageSize.height));
    m_canvas = std::make_unique<Canvas>(m_image);
  } else {
    m_image.fill(0xFFFFFF);
  }
  m_canvas->resetState();
  m_canvas->setFont(m_defaultFont);
  m_nextBandTop = -1;
}

Canvas& Printer::page() {
  if (!m_canvas || !m_pageDirty) {
    freshPage();
    m_pageDirty = true;
  }
  return *m_canvas;
}

bool Printer::endPage() {
  page();  // an empty page is a white page
  ++m_rendered;
  bool ok = m_inJob && sendPage(m_image);
  if (ok) ++m_sent;
  m_pageDirty = false;
  return ok;
}

void Printer::discardPage() {
  ++m_rendered;
  m_pageDirty = false;
}

bool Printer::nextBand(Rect& band) {
  if (!hasBands()) return false;
  // This must come before m_nextBandTop is read, since starting a fresh page resets it to -1. With
  // height 250 and bands of 100 the calls give rows 0-100, 100-200 and 200-250; the fourth sends
  // the page and returns true with an empty band.
  Canvas& canvas = page();
  int top = m_nextBandTop < 0 ? 0 : m_nextBandTop;
  if (top >= m_pageSize.height) {
    canvas.clearClip();
    endPage();
    band = Rect{};
    return true;
  }
  band = Rect{0, top, m_pageSize.width, std::min(m_pageSize.height, top + m_bandHeight)};
  canvas.setClip(band);
  m_nextBandTop = band.bottom;
  return true;
}

// --- image printer

Size ImagePrinter::a4At(int dpi) {
  // 210 x 297 mm, rounded to whole pixels.
  return {static_cast<int>(std::lround(210.0 * dpi / 25.4)),
          static_cast<int>(std::lround(297.0 * dpi / 25.4))};
}

ImagePrinter::ImagePrinter(const Options& options)
    : Printer(options.directory.empty() ? "image" : "image " + options.directory, options.page,
              options.dpi, options.dpi),
      m_options(options) {
  setBandHeight(std::max(0, options.bandHeight));
}

bool ImagePrinter::sendPage(const PixelImage& page) {
  if (m_options.directory.empty()) {
    if (m_options.keepPages) m_pages.push_back(page);
    return true;
  }
  char number[16];
  // The counter belongs to the run, not to this printer, so a second printer with the same
  // document name does not reuse a number.
  std::snprintf(number, sizeof number, "%04d", ++imageState().pagesWritten);
  std::string file = toUtf8(documentName()) + "-" + number + ".png";
  // A slash would otherwise name a subdirectory: document "a/b" becomes "a_b-0001.png".
  for (char& c : file)
    if (c == '/' || c == '\\') c = '_';
  std::string path = (std::filesystem::path(m_options.directory) / file).string();
  QImageWriter writer(QString::fromStdString(path), "png");
  writer.setQuality(80);  // light compression: pages are large and mostly white
  bool ok = writer.write(qImage(page).convertToFormat(QImage::Format_RGB888));
  if (ok) m_files.push_back(path);
  return ok;
}

void setImagePrinting(const ImagePrintingOptions& options) { imageState().options = options; }
const ImagePrintingOptions& imagePrinting() { return imageState().options; }
int imagePagesWritten() { return imageState().pagesWritten; }

// --- fonts and angled text

bool fontIsMade(const Font& font) {
  const std::string& asked = font.description().face;
  // The face counts up to the first NUL and for 31 bytes at most; without a NUL, find returns npos
  // and min picks 31.
  std::string face = asked.substr(0, std::min(asked.find('\0'), size_t{31}));
  QString want = QString::fromStdString(toUtf8(std::string(trimBlanks(face))));
  if (want.isEmpty() || font.isSystem()) return true;
  QString got = QFontInfo(qFont(font)).family();
  if (got.compare(want, Qt::CaseInsensitive) == 0) return true;
  for (const QString& alias : QFont::substitutes(want))
    if (got.compare(alias, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void textOutAngled(Canvas& canvas, int x, int y, std::string_view text, int tenthsOfDegree) {
  if (tenthsOfDegree % 3600 == 0) {
    canvas.textOut(x, y, text);
    return;
  }
  if (text.empty()) return;
  QImage& image = qImage(canvas.target());
  QPainter p(&image);
  if (!p.isActive()) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // Set before the translation and rotation, so the clip stays an upright rectangle in image
  // pixels.
  if (canvas.hasClip()) {
    Rect c = canvas.clip();
    p.setClipRect(QRect(c.left, c.top, c.width(), c.height()));
  }
  const Font& font = canvas.font();
  p.setFont(qFont(font));
  p.setPen(QColor::fromRgb(toQRgb(canvas.foreground())));
  p.translate(x + canvas.origin().x, y + canvas.origin().y);
  // Qt turns clockwise for positive degrees, hence the sign: 900 becomes -90 and the text runs
  // upwards.
  p.rotate(-tenthsOfDegree / 10.0);
  QString s = qStringFromCp1252(text);
  if (canvas.textBackground() == TextBackground::Opaque) {
    p.fillRect(QRect(0, 0, qFontMetrics(font).horizontalAdvance(s), font.metrics().height),
               QColor::fromRgb(toQRgb(canvas.background())));
  }
  p.drawText(QPoint(0, font.metrics().ascent), s);
}

}  // namespace mobi::platform
