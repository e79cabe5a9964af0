// The system printer on a PDF file, without the dialog: the pages arrive as pictures at the
// rendering resolution inside the printable area.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>

#include "platform/print/system_printer.h"
#include "support/temp_dir.h"

using namespace mobi::platform;

TEST(SystemPrinter, WritesOnePdfPagePerSentPageAt300Dpi) {
  mobi::test::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "form.pdf").string());
  QPrinter qp(QPrinter::HighResolution);
  qp.setOutputFormat(QPrinter::PdfFormat);
  qp.setOutputFileName(file);
  qp.setPageSize(QPageSize(QPageSize::A4));
  auto printer = makeSystemPrinter(qp);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(printer->dpiX(), 300) << "pages are rendered at 300 dpi at most";
  EXPECT_LT(printer->pageSize().width, 2480) << "the printable area inside the margins";
  EXPECT_GT(printer->pageSize().width, 2200);
  ASSERT_TRUE(printer->startJob("ZEP-Multimeadia"));
  printer->page().textOut(0, 0, "Seite eins");
  printer->endPage();
  printer->page().fillRect({100, 100, 400, 400}, 0x0000FF);
  printer->discardPage();
  printer->page().line(0, 10, 2000, 10);
  printer->endPage();
  printer->endJob();
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(
      bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2)
      << "two pages sent, the thrown-away one is not in the file";
}

TEST(SystemPrinter, AJobWithoutSentPagesWritesNothing) {
  mobi::test::TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "leer.pdf").string());
  QPrinter qp(QPrinter::HighResolution);
  qp.setOutputFormat(QPrinter::PdfFormat);
  qp.setOutputFileName(file);
  auto printer = makeSystemPrinter(qp);
  ASSERT_NE(printer, nullptr);
  printer->startJob("ZEP-Multimeadia");
  printer->discardPage();
  printer->endJob();
  EXPECT_FALSE(QFile::exists(file));
}

// A real printer's page starts where the printer can print, as on the old platform: its
// margins are the device's own, not Qt's default of 10 points (3.5 mm).
TEST(SystemPrinter, APrintersPageStartsAtItsPrintableArea) {
  const QMarginsF device(12, 14, 12, 30);
  QPageLayout narrow(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Point);
  narrow.setMinimumMargins(device);
  narrow.setMode(QPageLayout::FullPageMode);
  narrow.setMargins(QMarginsF(10, 10, 10, 10));
  narrow.setMode(QPageLayout::StandardMode);
  EXPECT_EQ(printableAreaLayout(narrow).margins(), device);
  EXPECT_EQ(printableAreaLayout(narrow).paintRect().topLeft(), QPointF(12, 14));
}
