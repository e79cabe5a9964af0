/*
 * Shows the frame, its menu, toolbars and sheet windows with Qt and turns what the user does there
 * into platform events. Commands, mouse input, editing keys and close boxes are posted to the
 * queue in the callbacks and handled later by the main loop, while scrolling, resizing, hovering
 * and activation call back at once. A canvas keeps its sheet's picture as an image that is drawn
 * from outside; painting merely copies it to the screen. The frame creates the sheet windows,
 * finds them by slot number and deletes them.
 */
#include "editor/ui/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "platform/canvas_qt.h"
#include "platform/events.h"
#include "platform/qt_text.h"
#include "platform/window_numbers.h"
#include "toolbar/toolbar_pictures.h"

namespace mobi::editor {

using platform::qtText;

// Menu entries and toolbar buttons both come through here, so the editor gets the same event from
// either. The command runs when the main loop takes the event, not inside Qt's click handling.
void postCommand(platform::EventQueue& events, Command command) {
  platform::Event e;
  e.kind = platform::EventKind::Menu;
  e.window = platform::kFrameWindow;
  e.menuItem = static_cast<int>(command);
  events.post(e);
}

namespace {

void post(platform::EventQueue& events, platform::EventKind kind, int window, QMouseEvent* m) {
  platform::Event e;
  e.kind = kind;
  e.window = window;
  e.x = static_cast<int>(m->position().x());
  e.y = static_cast<int>(m->position().y());
  // Qt gives the buttons held after the event: a press includes its own button, and a release no
  // longer does.
  int buttons = 0;
  if (m->buttons() & Qt::LeftButton) buttons |= platform::kLeftButton;
  if (m->buttons() & Qt::RightButton) buttons |= platform::kRightButton;
  e.buttons = buttons;
  events.post(e);
}

}  // namespace

SheetCanvas::SheetCanvas(int slot, FrameCallbacks& callbacks, QWidget* parent)
    : QWidget(parent), m_slot(slot), m_callbacks(callbacks), m_image(1, 1) {
  // paintEvent() covers the whole canvas, so Qt need not clear it first, which avoids flicker.
  // Mouse tracking makes moves arrive without a pressed button too. The image is a single pixel
  // until the first resize.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void SheetCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, platform::qImage(m_image));
}

void SheetCanvas::resizeEvent(QResizeEvent*) {
  // An unchanged size keeps the image, and with it the drawing.
  if (width() < 1 || height() < 1 || m_image.size() == platform::Size{width(), height()}) return;
  // The new image is empty until the editor has drawn the sheet again, which the callback asks
  // for. It is assigned to the same member, so the pointer lent out in Editor::openWindow() stays
  // valid.
  m_image = platform::PixelImage(width(), height());
  if (m_callbacks.resized) m_callbacks.resized(m_slot);
}

void SheetCanvas::mousePressEvent(QMouseEvent* m) {
  post(*m_callbacks.events, platform::EventKind::MouseDown, m_slot, m);
}
void SheetCanvas::mouseReleaseEvent(QMouseEvent* m) {
  post(*m_callbacks.events, platform::EventKind::MouseUp, m_slot, m);
}
void SheetCanvas::mouseMoveEvent(QMouseEvent* m) {
  post(*m_callbacks.events, platform::EventKind::MouseMove, m_slot, m);
}

void SheetCanvas::keyPressEvent(QKeyEvent* k) {
  // Other keys go to the base class, which passes them on to the parent widget.
  if (k->key() != Qt::Key_Delete && k->key() != Qt::Key_Backspace && k->key() != Qt::Key_Insert) {
    QWidget::keyPressEvent(k);
    return;
  }
  platform::Event e;
  e.kind = platform::EventKind::KeyDown;
  e.window = m_slot;
  // Qt's key values are turned into the Windows virtual-key numbers that the events carry.
  e.key = k->key() == Qt::Key_Delete ? 0x2E : k->key() == Qt::Key_Insert ? 0x2D : 0x08;
  m_callbacks.events->post(e);
}

SheetWindow::SheetWindow(int slot, FrameCallbacks& callbacks)
    : m_slot(slot), m_callbacks(callbacks) {
  // The window must not be deleted by Qt on closing, because the frame keeps a pointer to it and
  // closeSheet() does the deleting.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* body = new QWidget;
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  m_canvas = new SheetCanvas(slot, callbacks, body);
  m_vbar = new QScrollBar(Qt::Vertical, body);
  m_hbar = new QScrollBar(Qt::Horizontal, body);
  for (QScrollBar* scrollBar : {m_vbar, m_hbar}) {
    scrollBar->setRange(0, kScrollBarLimit);
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(kScrollBarPage);
    bool vertical = scrollBar == m_vbar;
    // The bar counts positions and the callback gets pixels: position 15 becomes offset 30. The
    // callbacks are captured by reference and must outlive the window.
    QObject::connect(scrollBar, &QScrollBar::valueChanged, scrollBar,
                     [this, &callbacks, vertical](int position) {
                       // Offsets move in steps of 2 pixels, the thumb included.
                       if (callbacks.scrolled)
                         callbacks.scrolled(m_slot, vertical, position * kPixelsPerScrollPosition);
                     });
  }
  grid->addWidget(m_canvas, 0, 0);
  grid->addWidget(m_vbar, 0, 1);
  grid->addWidget(m_hbar, 1, 0);
  setWidget(body);
  setWindowIcon(QApplication::windowIcon());
  // Room for a sheet of the usual 640 x 480 presentation window where the frame has it.
  resize(660, 520);
}

void SheetWindow::closeEvent(QCloseEvent* e) {
  // The close box asks the editor, which closes the sheet with its prompt or keeps it.
  e->ignore();
  platform::Event close;
  close.kind = platform::EventKind::Close;
  close.window = m_slot;
  m_callbacks.events->post(close);
}

namespace {

// A picture of the toolbar, kept as XPM source text; a name without one gets an empty face.
QPixmap toolbarPicture(const ToolbarButton& b, bool pressed) {
  for (const ToolbarPicture& picture : kToolbarPictures)
    if (std::string_view(picture.name) == b.picture)
      return QPixmap(pressed ? picture.pressed : picture.normal);
  // An empty picture of the usual size spares paintEvent() a case of its own.
  QPixmap empty(kToolbarPictureWidth, kToolbarPictureHeight);
  empty.fill(Qt::transparent);
  return empty;
}

}  // namespace

ToolbarPictureButton::ToolbarPictureButton(const ToolbarButton& button, FrameCallbacks& callbacks,
                                           QWidget* parent)
    : QAbstractButton(parent),
      m_button(button),
      m_callbacks(callbacks),
      m_normal(toolbarPicture(button, false)),
      m_pressed(toolbarPicture(button, true)) {
  setFixedSize(24, 22);
  // A click leaves the keyboard focus on the sheet, so Delete still reaches its canvas afterwards.
  setFocusPolicy(Qt::NoFocus);
  // A button without a command can be pressed but posts nothing.
  if (button.command != Command::None)
    connect(this, &QAbstractButton::clicked, this,
            [this] { postCommand(*m_callbacks.events, m_button.command); });
}

void ToolbarPictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap& shown = isDown() ? m_pressed : m_normal;
  if (isEnabled() && !isDown() && underMouse()) {
    // The flat face rises under the pointer, as tool buttons do.
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Raised | QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, this);
  }
  if (isEnabled()) {
    p.drawPixmap(0, 0, shown);
  } else {
    // The style makes the greyed look from the picture at hand, so no separate one is needed.
    QStyleOption option;
    option.initFrom(this);
    p.drawPixmap(0, 0, style()->generatedIconPixmap(QIcon::Disabled, shown, &option));
  }
}

void ToolbarPictureButton::enterEvent(QEnterEvent*) {
  // The raised face depends on the pointer, so entering and leaving both need a new painting.
  update();
  if (m_callbacks.hover) m_callbacks.hover(toolbarHint(m_button));
}

void ToolbarPictureButton::leaveEvent(QEvent*) {
  update();
  // An empty hint brings "Bereit" back to the status line.
  if (m_callbacks.hover) m_callbacks.hover({});
}

FrameWindow::FrameWindow(FrameCallbacks& callbacks) : m_callbacks(callbacks) {
  m_mdi = new QMdiArea(this);
  m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(m_mdi);
  // Qt also sends this signal with null when no window is active; the cast then gives null and the
  // editor is not called.
  QObject::connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    if (auto* sheet = dynamic_cast<SheetWindow*>(w); sheet && m_callbacks.activated)
      m_callbacks.activated(sheet->slot());
  });
  buildMenu();
  buildToolbar();
  m_status = new QLabel;
  statusBar()->addWidget(m_status, 1);
  statusBar()->setSizeGripEnabled(false);
}

void FrameWindow::buildMenu() {
  const auto& rows = menuRows();
  // One place for each row, so that Editor::applyEnabling() can use the same index. Separators
  // keep their null.
  m_rowActions.assign(rows.size(), nullptr);
  // Entries and separators go under the last title met, so the table has to begin with a title;
  // until then this is null.
  QMenu* menu = nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    const MenuRow& r = rows[i];
    QString text = qtText(menuText(r));
    switch (r.kind) {
      case MenuRow::Kind::Title:
        menu = menuBar()->addMenu(text);
        m_rowActions[i] = menu->menuAction();
        break;
      case MenuRow::Kind::Separator: menu->addSeparator(); break;
      case MenuRow::Kind::Entry: {
        QAction* a = menu->addAction(text);
        Command command = r.command;
        QObject::connect(a, &QAction::triggered, this,
                         [this, command] { postCommand(*m_callbacks.events, command); });
        m_rowActions[i] = a;
        break;
      }
    }
  }
}

void FrameWindow::buildToolbar() {
  auto* top = new QToolBar(qtText("Werkzeuge"), this);
  auto* left = new QToolBar(qtText("Objekte"), this);
  for (QToolBar* bar : {top, left}) {
    bar->setMovable(false);
    bar->setFloatable(false);
    // Otherwise the frame's context menu could hide the toolbar.
    bar->toggleViewAction()->setEnabled(false);
  }
  addToolBar(Qt::TopToolBarArea, top);
  addToolBar(Qt::LeftToolBarArea, left);
  // The left column holds two buttons a row.
  auto* column = new QWidget;
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(1);
  // Counts the left column's buttons alone: number 5 lands in row 2, column 1.
  int index = 0;
  for (const ToolbarButton& b : toolbarButtons()) {
    auto* button = new ToolbarPictureButton(b, m_callbacks, nullptr);
    m_buttons.push_back(button);
    if (b.topRow) {
      top->addWidget(button);
    } else {
      button->setParent(column);
      grid->addWidget(button, index / 2, index % 2);
      ++index;
    }
  }
  // The stretch goes to an empty row below the last button and keeps the buttons together at the
  // top. With 7 buttons in rows 0 to 3 that is row 4.
  grid->setRowStretch(index / 2 + 1, 1);
  left->addWidget(column);
}

// Returns whether the text changed, which Editor::setStatus() uses to decide about its trace line.
bool FrameWindow::setStatusText(const std::string& cp1252) {
  if (cp1252 == m_statusText) return false;
  m_statusText = cp1252;
  m_status->setText(qtText(cp1252));
  return true;
}

SheetWindow* FrameWindow::openSheet(int slot, const std::string& title) {
  if (slot < 1 || slot > 20) return nullptr;
  // A window still in this slot goes first; its pointer would otherwise be overwritten and the
  // window left behind in the area.
  closeSheet(slot);
  auto* w = new SheetWindow(slot, m_callbacks);
  w->setWindowTitle(qtText(title));
  m_mdi->addSubWindow(w);
  // Cascaded by slot, inside the client area where it has the room.
  const QSize room = m_mdi->viewport()->size();
  // Slot 3 is moved by 48 pixels, and slot 11 starts at 0 again.
  const int step = 24 * ((slot - 1) % 10);
  // The window is made smaller where needed, not larger: in slot 3 with room for 600 x 500, a
  // window of 660 x 520 becomes 552 x 452.
  if (room.width() > 200 && room.height() > 200)
    w->resize(std::min(w->width(), room.width() - step),
              std::min(w->height(), room.height() - step));
  w->move(step, step);
  // Entered before the window is shown and activated, so that callbacks fired by those steps
  // already find it through sheet().
  m_sheets[slot] = w;
  w->show();
  m_mdi->setActiveSubWindow(w);
  w->canvas()->setFocus();
  return w;
}

SheetWindow* FrameWindow::sheet(int slot) {
  // Gives null both for a slot without a window and for a number outside 1 to 20, so callers have
  // to test the result.
  return slot >= 1 && slot <= 20 ? m_sheets[slot] : nullptr;
}

void FrameWindow::closeSheet(int slot) {
  SheetWindow* w = sheet(slot);
  if (!w) return;
  // Cleared first, because removing the window can activate another one, and the callbacks run by
  // that must not find the window that is about to go.
  m_sheets[slot] = nullptr;
  // Qt takes the window out of the area without deleting it, so the delete has to follow.
  m_mdi->removeSubWindow(w);
  delete w;
}

void FrameWindow::closeEvent(QCloseEvent* e) {
  // The close box of the frame is "&Ende": the editor asks and decides.
  e->ignore();
  platform::Event close;
  close.kind = platform::EventKind::Close;
  close.window = platform::kFrameWindow;
  m_callbacks.events->post(close);
}

}  // namespace mobi::editor
