// Print forms and hard copy: PRINTTEXT( prints a print form with the progress dialog, HARDCOPY(
// prints the picture of the presentation window scaled to the page.

#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "platform/beep.h"
#include "platform/canvas.h"
#include "platform/print_dialog.h"
#include "platform/printer.h"
#include "platform/printer_capture.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/print_form_renderer.h"
#include "player/print_hardcopy.h"

namespace mobi::player {

namespace {

// The upper limit on what readForm() takes in. A longer form is cut without a message: of 40000
// bytes the last 8000 are not printed.
constexpr size_t kMaxFormBytes = 32000;

// The first 32000 bytes of a file; nothing when it cannot be read.
std::optional<std::string> readForm(const std::string& path) {
  std::optional<dosfs::ReadableFile> file =
      dosfs::ReadableFile::open(path, dosfs::FileKind::PrintForm);
  // nullopt stands for a file that could not be opened and makes the caller beep. An empty file
  // that opens gives an empty string instead and goes on to the printer choice.
  if (!file) return std::nullopt;
  std::string bytes = file->readHead(kMaxFormBytes);
  return bytes;
}

}  // namespace

// A form that does not exist ends the command silently, while one that exists but cannot be read,
// or a job that does not start, beeps.
void handlePrintText(Interpreter& in, const Arguments& args) {
  std::string path = DriveTable::inUse().locator().locate(args.s(0));
  if (!dosfs::fileExists(path)) return;
  std::optional<std::string> bytes = readForm(path);
  if (!bytes) {
    platform::beep();
    return;
  }
  std::string text = trimmed(*bytes);

  PrintSession& session = in.printSession();
  int32_t copies = 1;
  std::unique_ptr<platform::Printer> printer = platform::choosePrinter(copies);
  // Stored before the null check, so the session takes over the count even when no printer was
  // chosen.
  session.copies = copies;
  if (!printer) return;

  platform::PrintProgressDialog progress;
  progress.setCounter(session.pageCounter);
  progress.show();
  progress.focusCancelButton();
  if (!printer->startJob("ZEP-Multimeadia")) {
    platform::beep();
    return;
  }
  // The context only refers to the printer and the dialog, so both must outlive renderPrintForm().
  // The callback lets the renderer poll events between its steps, which the dialog needs to react
  // while printing.
  PrintFormContext context{*printer, session.pageCounter, session.fontDescription, &progress,
                           [&in] { return in.context().events().poll(); }};
  renderPrintForm(context, text);
  printer->endJob();
}

void handleHardcopy(Interpreter& in, const Arguments&) {
  const int number = in.flags().standalone ? 30 : 31;
  platform::WindowPicture shot;
  if (!platform::captureWindowPicture(number, shot)) return;
  // Passes the session's own count, where PRINTTEXT( starts from 1.
  std::unique_ptr<platform::Printer> printer = platform::choosePrinter(in.printSession().copies);
  if (!printer) return;
  const platform::Size page = printer->pageSize();
  HardcopyPlacement place =
      placeHardcopy(shot.clientWidth, shot.clientHeight, shot.dpiX, shot.dpiY, page.width,
                    page.height, printer->dpiX(), printer->dpiY());
  auto draw = [&](platform::Canvas& canvas) {
    // A width or height of 0 in the placement means that the picture is drawn unscaled at its
    // position.
    if (place.width != 0 && place.height != 0)
      canvas.drawPictureStretched(shot.picture, place.x, place.y, place.width, place.height);
    else
      canvas.drawPicture(shot.picture, place.x, place.y);
  };
  if (!printer->startJob("Screenshot")) return;
  if (printer->hasBands()) {
    // In band mode the complete picture is drawn again for each band. A band whose right and
    // bottom are both 0 ends the loop as well as a false return does.
    platform::Rect band;
    while (printer->nextBand(band) && !(band.right == 0 && band.bottom == 0)) draw(printer->page());
  } else {
    draw(printer->page());
    printer->endPage();
  }
  printer->endJob();
}

}  // namespace mobi::player
