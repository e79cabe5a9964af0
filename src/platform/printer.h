#pragma once
// Printers: the drawing context of a print job, with its page size in device pixels, its pixels
// per inch, its bands, the start and end of jobs and pages. Pages are drawn on a canvas over a
// pixel image at the printer's resolution, with the same pixel rules as the screen, and each
// finished page goes to the device as one picture. Two kinds exist: the printers of the system
// (through the print dialog, real printers and PDF files) and the image printer, which keeps
// its pages as images or writes them into a directory, for tests and automated runs.
//
// This header is free of Qt; the player includes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/pixel_image.h"

namespace mobi::platform {

class Printer {
 public:
  Printer(std::string name, Size page, int dpiX, int dpiY);
  virtual ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  const std::string& name() const { return m_name; }
  // The printable area in device pixels; drawing origin is its top left corner.
  Size pageSize() const { return m_pageSize; }
  int dpiX() const { return m_dpiX; }
  int dpiY() const { return m_dpiY; }
  // The device's scaling factors; our devices do not scale, so both are 1.
  int scalingX() const { return 1; }
  int scalingY() const { return 1; }

  // The font a fresh page starts with: the device's own 10-pitch font, one sixth of an inch
  // high, as line printers had it.
  const Font& defaultFont() const { return m_defaultFont; }

  // Starts a job under a document name; false when the device refuses.
  bool startJob(std::string_view documentName);
  // Ends the job (also after pages were thrown away); traces what it rendered and sent.
  void endJob();
  bool inJob() const { return m_inJob; }
  const std::string& documentName() const { return m_document; }

  // The page being drawn. A page starts white with a fresh drawing state and the default font.
  Canvas& page();
  // Sends the page to the device; the next drawing starts a new page. False when sending failed.
  bool endPage();
  // Forgets the page drawn so far without sending it (a cancelled job still renders).
  void discardPage();

  // Banding. Devices that print in bands hand out one band after the other; the caller draws
  // the whole page clipped to each band. The request after the last band sends the page and
  // gives an empty band. Devices without bands return false at once.
  bool hasBands() const { return m_bandHeight > 0; }
  bool nextBand(Rect& band);

  int pagesRendered() const { return m_rendered; }
  int pagesSent() const { return m_sent; }

 protected:
  // Lets an image printer print in bands of that many rows (0: no bands).
  void setBandHeight(int rows) { m_bandHeight = rows; }
  virtual bool beginDocument(std::string_view documentName) { return true; }
  virtual bool sendPage(const PixelImage& page) = 0;
  virtual void endDocument() {}

 private:
  void freshPage();

  std::string m_name;
  Size m_pageSize;
  int m_dpiX = 300;
  int m_dpiY = 300;
  Font m_defaultFont;
  std::string m_document;
  bool m_inJob = false;
  PixelImage m_image;
  std::unique_ptr<Canvas> m_canvas;
  bool m_pageDirty = false;
  int m_bandHeight = 0;
  int m_nextBandTop = -1;  // -1: no band handed out on this page yet
  int m_rendered = 0;
  int m_sent = 0;
};

// Pages rendered into images at a chosen resolution: kept in memory, or written into a
// directory as <job>-<nnnn>.png, numbered across the run.
class ImagePrinter : public Printer {
 public:
  struct Options {
    int dpi = 300;
    Size page{2480, 3508};  // A4 without margins at 300 dpi
    std::string directory;  // native path; empty: keep the pages in memory
    int bandHeight = 0;     // rows per band; 0 prints without bands
    bool keepPages = true;  // without a directory: keep the sent pages (else only count)
  };
  explicit ImagePrinter(const Options& options);

  // The pages sent, in order (only when no directory is given).
  const std::vector<PixelImage>& sentPages() const { return m_pages; }
  // The files written by this printer, in order (native paths).
  const std::vector<std::string>& writtenFiles() const { return m_files; }

  // The A4 printable area without margins at a resolution, in pixels.
  static Size a4At(int dpi);

 protected:
  bool sendPage(const PixelImage& page) override;

 private:
  Options m_options;
  std::vector<PixelImage> m_pages;
  std::vector<std::string> m_files;
};

// Automation: every print dialog is answered with an image printer writing into directory.
struct ImagePrintingOptions {
  std::string directory;  // native path; empty: print dialogs are not answered this way
  int dpi = 300;
  Size page;  // 0 x 0: A4 at dpi
};
void setImagePrinting(const ImagePrintingOptions& options);
const ImagePrintingOptions& imagePrinting();
// The page files written by image printers during the run; the count numbers the files.
int imagePagesWritten();

// The print settings of a program run, kept in its context: the printer chosen in the last print
// dialog (with its set-up) is offered again by every later dialog of the run.
class PrintSettings {
 public:
  // Forgets the chosen printer, as if the program had just started.
  void reset() { m_impl.reset(); }

  // The Qt side, made by the print module at the first dialog; the shared pointer carries the
  // module's own way of destroying it to the context that ends the run.
  struct Impl;
  Impl& impl();

 private:
  std::shared_ptr<Impl> m_impl;
};

// The module with the system's printers and print dialogs, in the program directory, loaded by
// the first print dialog; packages carry it beside the player.
inline constexpr const char* kPrintModuleFile = "MOBIPRINT.SO";

// The print dialog: offers the printers of the system and printing into a PDF file, without page
// numbers and without a selection; copies is passed in and read back. Returns the printer's
// drawing context, or none when the user cancelled. With image printing set up the dialog is
// answered by an image printer; in other automated runs it is cancelled.
std::unique_ptr<Printer> choosePrinter(int32_t& copies);

// The printer set-up form (printer, paper, orientation) for the editor; true when confirmed.
bool printerSetup();

// Whether the font the system matched for a font is the face asked for or a known alias of it;
// a font without a face (the system's choice) always counts as made.
bool fontIsMade(const Font& font);

// Draws text with the top left corner of its first cell at (x, y), its baseline turned by
// tenths of a degree counter-clockwise around that corner, in the canvas's font, foreground
// colour and clip. Angle 0 is the canvas's ordinary text.
void textOutAngled(Canvas& canvas, int x, int y, std::string_view text, int tenthsOfDegree);

}  // namespace mobi::platform
