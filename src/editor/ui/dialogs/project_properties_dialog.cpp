// "Projekteigenschaften": the frame, title and size of the presentation window.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/cp1252.h"
#include "editor/edit/project_dialogs.h"
#include "editor/model/project.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/project_window_dialogs.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"

namespace mobi::editor {

namespace {

// Without a primary screen 640 by 480 stands in. On a scaled display the size is in Qt's
// device-independent pixels, not physical ones.
WindowSize screenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {640, 480};
  return {screen->size().width(), screen->size().height()};
}

// The title is one field of a comma-separated record: a comma in it would shift the frame's
// fields behind it, so it is refused as a button's caption is.
bool titleRefused(const std::string& title) {
  // The result tells the caller whether to keep the dialog open; by then the author has already
  // seen the message.
  if (title.find(',') == std::string::npos) return false;
  platform::messageBox(platform::kIconStop,
                       "Der Titel darf kein Komma enthalten!|Bitte geben Sie ihn ohne Komma ein.",
                       1, " &OK ");
  return true;
}

}  // namespace

// All edits are collected in state, and the model is written only after a confirm, so a cancel
// leaves it alone. The check boxes and the size list change state at once, while the title and the
// typed width and height are read from their fields after the dialog has closed.
bool runProjectPropertiesDialog(QWidget* parent, SheetModel& model) {
  const WindowSize screen = screenSize();
  ProjectPropertiesDialog state = openProjectPropertiesDialog(model.content(kProjectSlot), screen);

  QDialog dialog(parent);
  setUpDialog(dialog, "Projekteigenschaften");
  auto* layout = new QVBoxLayout(&dialog);
  auto* frameGroup = new QGroupBox(q("Fenstereigenschaften"));
  auto* frameBox = new QGridLayout(frameGroup);
  auto* scrollBars = new QCheckBox(q("&automatische Schieberegeler"));
  auto* titleBar = new QCheckBox(q("&Titelzeile"));
  auto* closeBox = new QCheckBox(q(fromUtf8("&Schließfeld")));
  auto* title = new QLineEdit(q(state.properties.title));
  title->setMinimumWidth(220);
  frameBox->addWidget(scrollBars, 0, 0, 1, 2);
  frameBox->addWidget(titleBar, 1, 0, 1, 2);
  frameBox->addWidget(closeBox, 2, 0, 1, 2);
  frameBox->addWidget(new QLabel(q("Titel")), 3, 0);
  frameBox->addWidget(title, 3, 1);
  layout->addWidget(frameGroup);

  auto* sizeGroup = new QGroupBox(q(fromUtf8("Fenstergröße")));
  auto* sizeBox = new QGridLayout(sizeGroup);
  auto* sizes = new QComboBox;
  for (const std::string& entry : windowSizeEntries()) sizes->addItem(q(entry));
  // An entry outside the list leaves the box without a choice: with five entries, 5 gives -1 just
  // as -1 does.
  sizes->setCurrentIndex(state.sizeEntry >= 0 && state.sizeEntry < sizes->count() ? state.sizeEntry
                                                                                  : -1);
  auto* width = new QLineEdit;
  auto* height = new QLineEdit;
  sizeBox->addWidget(sizes, 0, 0, 1, 4);
  sizeBox->addWidget(new QLabel(q("breite:")), 1, 0);
  sizeBox->addWidget(width, 1, 1);
  sizeBox->addWidget(new QLabel(q(fromUtf8("höhe"))), 1, 2);
  sizeBox->addWidget(height, 1, 3);
  layout->addWidget(sizeGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kProjectPropertiesHelp);
  platform::setDialogLabel(*sizes, fromUtf8("Fenstergröße"));

  // setChecked does not emit clicked, so the handlers below can refresh the boxes without setting
  // each other off.
  auto showChecks = [&] {
    scrollBars->setChecked(state.properties.scrollBars);
    titleBar->setChecked(state.properties.titleBar);
    closeBox->setChecked(state.properties.closeBox);
  };
  auto showSize = [&] {
    width->setText(q(state.width));
    height->setText(q(state.height));
  };
  showChecks();
  showSize();
  QObject::connect(scrollBars, &QCheckBox::clicked,
                   [&](bool on) { state.properties.scrollBars = on; });
  // setTitleBar works on the whole state and may touch more than its own flag, so all three boxes
  // are read back from state afterwards. The handler of closeBox does the same.
  QObject::connect(titleBar, &QCheckBox::clicked, [&](bool on) {
    setTitleBar(state, on);
    showChecks();
  });
  QObject::connect(closeBox, &QCheckBox::clicked, [&](bool on) {
    setCloseBox(state, on);
    showChecks();
  });
  // activated also comes when the author picks the entry already shown. Numbers typed by hand are
  // not in state yet, so showSize replaces them with those of state.
  QObject::connect(sizes, &QComboBox::activated, [&](int entry) {
    chooseSizeEntry(state, entry, screen);
    showSize();
  });
  // The button is not tied to accept directly: a refused title leaves the dialog open with
  // everything typed still in place.
  QObject::connect(ok, &QPushButton::clicked, [&] {
    if (!titleRefused(cp(title->text()))) dialog.accept();
  });

  if (platform::runDialog(dialog) != QDialog::Accepted) return false;
  // Numbers typed after an entry was chosen replace that entry's texts here, so this has to come
  // before acceptProjectProperties. The handlers never copy them.
  state.width = cp(width->text());
  state.height = cp(height->text());
  // This is -1 when no entry is chosen.
  state.sizeEntry = sizes->currentIndex();
  state.properties.title = cp(title->text());
  applyProjectProperties(model, acceptProjectProperties(state));
  return true;
}

}  // namespace mobi::editor
