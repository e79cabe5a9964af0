// The print dialog, the printer set-up form and the progress dialog "Drucken".

#include "platform/print_dialog.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/print_backend.h"
#include "platform/qt_text.h"
#include "platform/trace.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

// The offscreen platform has no stacking order to change, and says so on every try.
bool canRaise() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

QWidget* presentationFrame() {
  const RegisteredWindow* w = registeredWindow(kPresentationWindow);
  return w ? w->frame : nullptr;
}

}  // namespace

// --- the print dialog

std::unique_ptr<Printer> choosePrinter(int32_t& copies) {
  detail::liveContext().events().processPending();
  const ImagePrintingOptions& images = imagePrinting();
  // The order of the cases matters: image printing is asked before automation, so an automated run
  // with a directory still gets a printer, and systemPrint is reached only when neither applies,
  // which keeps the module unloaded until then.
  if (!images.directory.empty()) {
    ImagePrinter::Options o;
    // A resolution below 1 becomes 1, and a page with either side missing becomes A4 at that
    // resolution: 300 dpi gives 2480 x 3508.
    o.dpi = std::max(1, images.dpi);
    o.page =
        images.page.width > 0 && images.page.height > 0 ? images.page : ImagePrinter::a4At(o.dpi);
    o.directory = images.directory;
    if (!PixelImage::sizeAllowed(o.page.width, o.page.height)) {
      trace("printdialog -> failed");
      return nullptr;
    }
    auto printer = std::make_unique<ImagePrinter>(o);
    trace("printdialog -> " + Trace::quote(printer->name()));
    return printer;
  }
  if (detail::liveContext().automation().active()) {
    trace("printdialog -> cancelled");
    return nullptr;
  }

  const SystemPrintBackend* system = systemPrint();
  // A module that could not be loaded counts as a failure; otherwise the backend sets the flag,
  // which tells a failed null printer from a cancelled one in the trace.
  bool failed = !system;
  std::unique_ptr<Printer> printer;
  if (system) {
    // The settings belong to the run's context, so the set-up left here or by printerSetup carries
    // over to the next dialog.
    printer = system->choosePrinter(copies, presentationFrame(),
                                    detail::liveContext().table<PrintSettings>(), failed);
  }
  if (printer)
    trace("printdialog -> " + Trace::quote(printer->name()));
  else
    trace(failed ? "printdialog -> failed" : "printdialog -> cancelled");
  return printer;
}

// Decides in the same order as choosePrinter; with image printing there is no system printer to
// set up, so it confirms at once. Without the module the result is false.
bool printerSetup() {
  detail::liveContext().events().processPending();
  if (!imagePrinting().directory.empty()) {
    trace("printsetup -> image");
    return true;
  }
  if (detail::liveContext().automation().active()) {
    trace("printsetup -> cancelled");
    return false;
  }
  const SystemPrintBackend* system = systemPrint();
  bool ok = system &&
            system->printerSetup(presentationFrame(), detail::liveContext().table<PrintSettings>());
  trace(std::string("printsetup -> ") + (ok ? "confirmed" : "cancelled"));
  return ok;
}

// --- the progress dialog

namespace {

// The dialog window: a modal frame that neither Escape nor the close box closes, because only
// the cancel button ends printing, and only through the renderer.
class ProgressWindow : public QDialog {
 public:
  explicit ProgressWindow(QWidget* parent) : QDialog(parent) {}

 protected:
  // QDialog turns Escape into reject(), which would otherwise hide the dialog.
  void reject() override {}
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The progress dialog open in the run, which the automation's click on its button cancels.
struct OpenProgressDialog {
  PrintProgressDialog* dialog = nullptr;
};

// Gives a reference to the run's one slot, so callers both read and assign through it; null means
// no dialog is open.
PrintProgressDialog*& openDialog() {
  return detail::liveContext().table<OpenProgressDialog>().dialog;
}

// The real button and the automated click both end here, so the renderer's polls see one kind of
// event. isPrintCancelClick tests the same four fields and has to change with them.
void postCancelClick() {
  Event e;
  e.kind = EventKind::Command;
  e.window = kPrintProgressWindow;
  e.controlId = kPrintCancelButton;
  e.notification = kNotifyClicked;
  detail::liveContext().events().post(e);
}

// The handler captures no dialog and looks at the slot on each call, so it may outlive a dialog:
// with none open it declines the click by returning false.
void installDelivery() {
  detail::liveContext().automation().addDeliveryOnce(&openDialog(), [](const InputAction& a) {
    if (a.type != InputAction::Type::Click || a.number != kPrintCancelButton || !openDialog())
      return false;
    postCancelClick();
    return true;
  });
}

}  // namespace

struct PrintProgressDialog::Impl {
  // An owner frame deletes its children, this window included, and QPointer then turns null. The
  // plain pointers below are children of the window and valid only as long as it is, so methods
  // test window before using them.
  QPointer<ProgressWindow> window;
  QLabel* text = nullptr;
  QLabel* counter = nullptr;
  QGroupBox* group = nullptr;
  QPushButton* cancel = nullptr;
};

PrintProgressDialog::PrintProgressDialog() : m_impl(std::make_unique<Impl>()) {
  installDelivery();
  QWidget* owner = presentationFrame();
  auto* w = new ProgressWindow(owner);
  m_impl->window = w;
  w->setWindowTitle(QStringLiteral("Drucken"));
  w->setModal(false);
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  // Dialog units of the dialog font: a quarter of its average character width across, an
  // eighth of its character height down.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  w->setFont(font);
  QFontMetrics fm(font);
  // The 52 letters divided by 52 give the average width, and a quarter of that is one unit. If
  // they measure 364 pixels the average is 7 and a unit 1.75, so x = 30 lands at int(52.5) = 52; a
  // font height of 16 makes a vertical unit of 2.
  const double unitX =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
      52.0 / 4.0;
  const double unitY = fm.height() / 8.0;
  auto px = [&](int x, int y, int width, int height) {
    return QRect(int(x * unitX), int(y * unitY), int(width * unitX), int(height * unitY));
  };

  m_impl->group = new QGroupBox(qtText("aktuelle Seite"), w);
  m_impl->group->setGeometry(px(30, 5, 235, 95));
  m_impl->text = new QLabel(qtText("folgende Seite wird zum drucken gesendet"), w);
  m_impl->text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_impl->text->setWordWrap(true);
  m_impl->text->setGeometry(px(65, 30, 175, 35));
  m_impl->counter = new QLabel(QStringLiteral("0"), w);
  m_impl->counter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_impl->counter->setGeometry(px(65, 70, 175, 20));
  m_impl->cancel = new QPushButton(qtText("&Abbruch"), w);
  m_impl->cancel->setGeometry(px(30, 115, 235, 35));
  m_impl->cancel->setDefault(true);
  m_impl->cancel->setAutoDefault(true);
  QObject::connect(m_impl->cancel, &QPushButton::clicked, [] { postCancelClick(); });

  // The position counts from the owner's top left corner, or from the screen's origin without an
  // owner; the size is fixed because the controls have fixed places.
  QRect frame = px(70, 5, 310, 194);
  QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  w->setFixedSize(frame.size());
  w->move(origin + frame.topLeft());
  // Entered last, so an automated click finds a dialog only once its window is complete.
  openDialog() = this;
}

PrintProgressDialog::~PrintProgressDialog() {
  // Only its own entry is cleared: a dialog created later may already have taken the slot.
  if (openDialog() == this) openDialog() = nullptr;
  if (m_impl->window) {
    m_impl->window->hide();
    delete m_impl->window.data();
  }
  // A click that came too late is no one's business any more.
  detail::liveContext().events().processPending();
}

void PrintProgressDialog::show() {
  if (!m_impl->window) return;
  m_impl->window->show();
  if (canRaise()) m_impl->window->raise();
}

void PrintProgressDialog::focusCancelButton() {
  if (m_impl->window) m_impl->cancel->setFocus(Qt::OtherFocusReason);
}

void PrintProgressDialog::setCounter(int32_t pages) {
  if (m_impl->window) m_impl->counter->setText(QString::number(pages));
}

void PrintProgressDialog::activate() {
  if (!m_impl->window || !canRaise()) return;
  m_impl->window->raise();
  m_impl->window->activateWindow();
}

std::string PrintProgressDialog::controlText(int id) const {
  if (!m_impl->window) return {};
  switch (id) {
    case kPrintProgressText: return fromQt(m_impl->text->text());
    case kPrintProgressCounter: return fromQt(m_impl->counter->text());
    case kPrintProgressGroup: return fromQt(m_impl->group->title());
    case kPrintCancelButton: return fromQt(m_impl->cancel->text());
    default: return {};
  }
}

PrintProgressDialog::Geometry PrintProgressDialog::controlGeometry(int id) const {
  QWidget* c = nullptr;
  // Only pointers are copied here; window is tested below before the control itself is touched.
  switch (id) {
    case kPrintProgressText: c = m_impl->text; break;
    case kPrintProgressCounter: c = m_impl->counter; break;
    case kPrintProgressGroup: c = m_impl->group; break;
    case kPrintCancelButton: c = m_impl->cancel; break;
    default: break;
  }
  if (!m_impl->window || !c) return {};
  QRect r = c->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

PrintProgressDialog::Geometry PrintProgressDialog::dialogGeometry() const {
  if (!m_impl->window) return {};
  QRect r = m_impl->window->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

bool PrintProgressDialog::isVisible() const {
  return m_impl->window && m_impl->window->isVisible();
}

// True from construction on, even before show(), as it goes by the slot and not by visibility.
bool PrintProgressDialog::isOpen() { return openDialog() != nullptr; }

bool isPrintCancelClick(const Event& e) {
  return e.kind == EventKind::Command && e.window == kPrintProgressWindow &&
         e.controlId == kPrintCancelButton && e.notification == kNotifyClicked;
}

}  // namespace mobi::platform
