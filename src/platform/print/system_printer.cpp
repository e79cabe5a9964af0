// The system's printers and PDF files: each finished page goes to the device as one picture at
// the resolution it was rendered at, so that printed pages keep the pixel rules of the screen.

#include <QPageLayout>
#include <QPainter>

#include "platform/canvas_qt.h"
#include "platform/print/system_printer.h"
#include "platform/qt_text.h"

namespace mobi::platform {

namespace {

class SystemPrinter : public Printer {
 public:
  SystemPrinter(QPrinter& printer, Size page, int dpi)
      : Printer(
            fromQt(printer.outputFormat() == QPrinter::PdfFormat ? "PDF " + printer.outputFileName()
                                                                 : printer.printerName()),
            page, dpi, dpi),
        m_printer(printer) {}
  ~SystemPrinter() override {
    if (inJob()) endJob();
  }

 protected:
  bool beginDocument(std::string_view documentName) override {
    m_printer.setDocName(qtText(documentName));
    return true;
  }

  // The device job starts with the first page sent, so that a job whose pages were all thrown
  // away prints nothing at all.
  bool sendPage(const PixelImage& page) override {
    if (!m_painter) {
      m_painter = std::make_unique<QPainter>();
      if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        return false;
      }
    } else if (!m_printer.newPage()) {
      return false;
    }
    m_painter->setRenderHint(QPainter::LosslessImageRendering, true);
    m_painter->drawImage(QPoint(0, 0), qImage(page));
    return true;
  }

  void endDocument() override {
    if (m_painter) m_painter->end();
    m_painter.reset();
  }

 private:
  QPrinter& m_printer;
  std::unique_ptr<QPainter> m_painter;
};

}  // namespace

QPrinter& PrintSettings::Impl::qPrinter() {
  if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer;
}

PrintSettings::Impl& PrintSettings::impl() {
  if (!m_impl) m_impl = std::make_shared<Impl>();
  return *m_impl;
}

QPageLayout printableAreaLayout(QPageLayout layout) {
  layout.setMargins(layout.minimumMargins());
  return layout;
}

std::unique_ptr<Printer> makeSystemPrinter(QPrinter& printer) {
  if (printer.resolution() > kMaxPrintDpi) printer.setResolution(kMaxPrintDpi);
  // A PDF file has no unprintable edge; it keeps the layout the dialog gave it.
  if (printer.outputFormat() == QPrinter::NativeFormat)
    printer.setPageLayout(printableAreaLayout(printer.pageLayout()));
  int dpi = printer.resolution();
  QRect area = printer.pageLayout().paintRectPixels(dpi);
  Size page{area.width(), area.height()};
  if (page.width < 1 || page.height < 1 || !PixelImage::sizeAllowed(page.width, page.height))
    return nullptr;
  return std::make_unique<SystemPrinter>(printer, page, dpi);
}

}  // namespace mobi::platform
