/*
 * Builds the common parts of the editor's dialogs and converts text between Qt's Unicode and
 * Windows-1252. A dialog is given its title, frame and font first, then its own controls, and last
 * the confirm row with its help topic. Messages take another path: the catalogue supplies text,
 * icon and buttons, and the platform's message box shows them.
 */
#include "editor/ui/dialogs/dialog_support.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFont>
#include <QPushButton>

#include "common/cp1252.h"
#include "platform/dialog_look.h"
#include "platform/dialogs.h"
#include "platform/help.h"

namespace mobi::editor {

namespace {

// The help viewer finds it beside the program.
constexpr const char* kEditorHelpFile = "MOBIEDIT.HLP";

// The dialogs' controls speak in Arial, as the editor's dialogs always did.
constexpr const char* kDialogFontFace = "Arial";
constexpr int kDialogFontPixels = 13;

}  // namespace

QString q(std::string_view cp1252) { return QString::fromStdString(toUtf8(cp1252)); }

std::string cp(const QString& text) { return fromUtf8(text.toStdString()); }

void setUpDialog(QDialog& dialog, std::string_view title) {
  dialog.setWindowTitle(q(title));
  platform::setDialogFrame(dialog);
  QFont font(kDialogFontFace);
  font.setPixelSize(kDialogFontPixels);
  dialog.setFont(font);
}

void useEditorDialogFont() { platform::setDialogFont(kDialogFontFace, kDialogFontPixels); }

QPushButton* helpButton(std::string_view keyword) {
  QPushButton* button = plainButton("&Hilfe");
  // The click comes after this call has returned, so the handler keeps its own copy instead of the
  // caller's view.
  std::string topic(keyword);
  QObject::connect(button, &QPushButton::clicked,
                   [topic] { platform::openHelp(kEditorHelpFile, topic); });
  return button;
}

QPushButton* plainButton(const char* utf8) {
  auto* button = new QPushButton(q(fromUtf8(utf8)));
  // Qt makes push buttons in a dialog auto-default, so a focused one would otherwise take Return
  // away from the confirm button.
  button->setAutoDefault(false);
  return button;
}

// Only cancelling is connected here: the returned button closes nothing until the caller connects
// it. The confirm caption is Windows-1252, unlike the UTF-8 one plainButton takes.
QPushButton* addConfirmRow(QDialog& dialog, QBoxLayout* layout, std::string_view confirm,
                           std::string_view keyword) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(q(confirm));
  ok->setDefault(true);
  auto* cancel = plainButton("&Abbruch");
  row->addWidget(ok);
  row->addWidget(helpButton(keyword));
  row->addWidget(cancel);
  layout->addLayout(row);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return ok;
}

std::string editorHelpFile() { return kEditorHelpFile; }

int showMessage(MessageCode code, ButtonSet buttons, std::string_view path) {
  Message m = catalogueMessage(code, buttons, path);
  // An icon other than the exclamation mark shows as the stop sign.
  int icon = m.icon == MessageIcon::Exclamation ? platform::kIconExclamation : platform::kIconStop;
  return platform::messageBox(icon, m.text, 1, buttonCaptions(m.buttons));
}

}  // namespace mobi::editor
