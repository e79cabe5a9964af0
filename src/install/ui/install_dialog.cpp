/*
 * Builds the installers' dialog from a table of controls and gives the installation access to its
 * fields. The constructor turns each entry into a Qt widget, converts dialog units to pixels and
 * files the widget under its id; the accessors then look controls up by that id. A click, whether
 * from the mouse or an automated run, goes through buttonClicked to the one handler the owner has
 * set. That handler alone decides whether the dialog closes.
 */
#include "install/ui/install_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "common/cp1252.h"
#include "platform/automation.h"
#include "platform/dialog_driver.h"
#include "platform/font.h"
#include "platform/program_icon_qt.h"
#include "platform/qt_text.h"

namespace mobi::install::ui {

namespace {

// The dialog font, whose dialog units place the controls: a quarter of its average character
// width across and an eighth of its height down.
QFont dialogFont() {
  // The size is in pixels, so the layout does not change with the screen's resolution setting.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  return font;
}

}  // namespace

// The setup starts from this table and changes entries by id, so a new id or a moved row here
// affects its dialog too.
DialogLayout presentationInstallerLayout(const std::string& directory) {
  using Kind = DialogControl::Kind;
  DialogLayout layout;
  layout.caption = "Installierung";
  layout.controls = {
      {kInstallButton, Kind::DefaultButton, "&Installieren", 8, 60, 65, 14},
      {kAbortButton, Kind::Button, "&Abbruch", 140, 60, 65, 14},
      {kIconControl, Kind::Icon, "", 10, 15, 31, 31},
      {kFileLabel, Kind::Text, "File:", 5, 47, 18, 10},
      {kCurrentFile, Kind::Text, "", 25, 47, 180, 10},
      {kTargetLabel, Kind::Text, "Installiert nach: ", 50, 10, 135, 10},
      {kDirectoryField, Kind::Edit, directory, 40, 25, 150, 12},
  };
  return layout;
}

InstallDialog::InstallDialog(platform::PlatformContext& context, const DialogLayout& layout,
                             QWidget* owner)
    : QDialog(owner) {
  using Kind = DialogControl::Kind;
  setWindowTitle(platform::qtText(layout.caption));
  // CustomizeWindowHint drops the default title bar buttons, which leaves a caption without a
  // close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowIcon(platform::programIcon());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::Button, QColor(192, 192, 192));
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font = dialogFont();
  setFont(font);
  QFontMetrics fm(font);
  // The average is taken over the 52 letters, and a quarter of it is one horizontal unit. If the
  // letters measured 416 pixels together, the average would be 8 and the unit 2, so x = 140 would
  // land at pixel 280.
  const double unitX =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
      52.0 / 4.0;
  const double unitY = fm.height() / 8.0;
  auto px = [&](const DialogControl& c) {
    // Units stay fractional until here, so each edge is rounded down once and no rounding error
    // builds up.
    return QRect(int(c.x * unitX), int(c.y * unitY), int(c.width * unitX), int(c.height * unitY));
  };

  QWidget* focus = nullptr;
  for (const DialogControl& c : layout.controls) {
    QWidget* w = nullptr;
    const QString text = platform::qtText(c.text);
    switch (c.kind) {
      case Kind::DefaultButton:
      case Kind::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(c.kind == Kind::DefaultButton);
        button->setAutoDefault(true);
        // The id is captured by value because c refers to the caller's layout, which need not
        // outlive the constructor.
        connect(button, &QPushButton::clicked, this, [this, id = c.id] { buttonClicked(id); });
        w = button;
        break;
      }
      case Kind::Icon: {
        auto* icon = new QLabel(this);
        icon->setPixmap(platform::programIcon().pixmap(32, 32));
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = icon;
        break;
      }
      case Kind::Text: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        w = label;
        break;
      }
      case Kind::Edit: {
        auto* edit = new QLineEdit(text, this);
        edit->setFrame(true);
        w = edit;
        break;
      }
      case Kind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        box->setChecked(c.checked);
        w = box;
        break;
      }
    }
    w->setGeometry(px(c));
    // runInstallerDialog finds its buttons through this property.
    w->setProperty(kControlIdProperty, c.id);
    if (c.kind == Kind::Icon || c.kind == Kind::Text) w->setFocusPolicy(Qt::NoFocus);
    // The map does not own the widgets; the dialog does, as their Qt parent. If an id occurred
    // twice, the later control would replace the earlier one here.
    m_controls[c.id] = w;
    if (c.id == layout.focusId) focus = w;
  }

  // The size is counted in character cells of the system font; the dialog grows only where its
  // controls would otherwise be cut off.
  const platform::FontMetrics system = platform::Font::system().metrics();
  int width = layout.widthChars * system.averageCharWidth;
  int height = layout.heightChars * system.height;
  for (auto& [id, w] : m_controls) {
    // Leaves a margin of 5 units to the right of the outermost control and 7 below the lowest.
    width = std::max(width, w->geometry().right() + int(5 * unitX));
    height = std::max(height, w->geometry().bottom() + int(7 * unitY));
  }
  setFixedSize(width, height);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->geometry();
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
  }
  // Focus is set only after the loop, when all controls exist. With the default focusId of 100 it
  // goes to the install button.
  if (focus) focus->setFocus();
  // An automated run finds the directory field under the text above it, and reads the current
  // file under the text before it.
  if (QWidget* field = control(kDirectoryField))
    if (QWidget* label = control(kTargetLabel))
      platform::setDialogLabel(*field,
                               trimmed(platform::fromQt(qobject_cast<QLabel*>(label)->text())));
  if (QWidget* current = control(kCurrentFile))
    if (auto* label = qobject_cast<QLabel*>(control(kFileLabel)))
      platform::setDialogValueKey(*current, platform::fromQt(label->text()));
  // The buttons also answer to their ids ("click 100").
  context.automation().addDelivery(
      [self = QPointer<InstallDialog>(this)](const platform::InputAction& a) {
        // The delivery may outlast the dialog, so the guarded pointer is tested first: it turns
        // null when the dialog is destroyed.
        if (!self || !self->isVisible() || a.type != platform::InputAction::Type::Click)
          return false;
        auto* button = qobject_cast<QAbstractButton*>(self->control(a.number));
        if (!button || !button->isEnabled()) return false;
        // Emits the same signal as a mouse click, so both take the same path to the handler.
        button->click();
        return true;
      },
      true);
}

QWidget* InstallDialog::control(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

// An id that is missing or belongs to another kind of control counts as not checked.
bool InstallDialog::isChecked(int id) const {
  auto* box = qobject_cast<QCheckBox*>(control(id));
  return box && box->isChecked();
}

std::string InstallDialog::directoryField() const {
  auto* edit = qobject_cast<QLineEdit*>(control(kDirectoryField));
  return edit ? platform::fromQt(edit->text()) : std::string();
}

void InstallDialog::showCurrentFile(const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(control(kCurrentFile))) {
    label->setText(platform::qtText(text));
    // Painted at once, because the installation runs inside the click handler and a normal update
    // would wait until control returns to the event loop.
    label->repaint();
  }
}

QPoint InstallDialog::screenPosition() const { return geometry().topLeft(); }

// Does nothing but reactivate the window while no handler is set. The handler may close the
// dialog, so visibility is tested only after it returns.
void InstallDialog::buttonClicked(int id) {
  if (m_handler) m_handler(id);
  // The dialog is the active window again after each event.
  if (isVisible()) {
    raise();
    activateWindow();
  }
}

}  // namespace mobi::install::ui
