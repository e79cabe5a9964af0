// "Fenstereigenschaften": whether the sheet is the presentation window or a sub-window.

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/edit/sheet_settings.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/sheet_dialogs.h"
#include "platform/dialog_driver.h"

namespace mobi::editor {

// Kind 0 preselects the main window and every other value the sub-window. The model is only read
// until the author confirms, so a cancel changes nothing in the sheet.
bool runWindowPropertiesDialog(QWidget* parent, SheetModel& model, int slot) {
  QDialog dialog(parent);
  setUpDialog(dialog, "Fenstereigenschaften");
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(q("Fensterart"));
  auto* groupBox = new QHBoxLayout(group);
  auto* main = new QRadioButton(q("&Hauptfenster"));
  auto* sub = new QRadioButton(q("&Unterfenster"));
  (windowKind(model.content(slot)) == 0 ? main : sub)->setChecked(true);
  // The layout makes both buttons children of the same group box, and Qt lets only one radio
  // button per parent be checked.
  groupBox->addWidget(main);
  groupBox->addWidget(sub);
  layout->addWidget(group);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kWindowPropertiesHelp);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  if (platform::runDialog(dialog) != QDialog::Accepted) return false;
  // With one of the two always checked, sub alone carries the choice: unchecked means the main
  // window.
  applyWindowProperties(model, slot, sub->isChecked());
  return true;
}

}  // namespace mobi::editor
