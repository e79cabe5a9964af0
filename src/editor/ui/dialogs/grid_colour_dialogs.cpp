// "Gitter" and "Faben": the editor's grid and the colours new objects are drawn with.

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "editor/edit/sheet_settings.h"
#include "editor/ui/dialogs/colour_swatch.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/sheet_dialogs.h"
#include "platform/dialog_driver.h"

namespace mobi::editor {

// The colour goes into the model as soon as it is chosen, while the step is read from the radio
// buttons only after the dialog has closed; a cancel therefore drops the step but not the colour.
bool runGridDialog(QWidget* parent, SheetModel& model) {
  GridDialog state = openGridDialog(model);
  // Kept to tell after a cancel whether the colour has changed at all.
  const int32_t colourBefore = model.gridColour;

  QDialog dialog(parent);
  setUpDialog(dialog, "Gitter");
  auto* layout = new QVBoxLayout(&dialog);
  auto* steps = new QGroupBox(q("Rasterabstand"));
  auto* stepsBox = new QVBoxLayout(steps);
  auto* stepButtons = new QButtonGroup(&dialog);
  std::vector<std::string> names = gridChoiceNames();
  for (size_t i = 0; i < names.size(); ++i) {
    auto* r = new QRadioButton(q(names[i]));
    // The button's id is its index among the choice names, so checkedId can go straight into
    // gridIndex.
    stepButtons->addButton(r, static_cast<int>(i));
    stepsBox->addWidget(r);
  }
  // An index without a button yields null, and the group then opens with nothing checked.
  if (QAbstractButton* checked = stepButtons->button(state.gridIndex)) checked->setChecked(true);
  layout->addWidget(steps);
  auto* colourGroup = new QGroupBox(q("Rasterfarbe"));
  auto* colourBox = new QHBoxLayout(colourGroup);
  auto* colourButton = plainButton("&Farbe");
  QFrame* swatch = colourSwatch(model.gridColour);
  colourBox->addWidget(colourButton);
  colourBox->addWidget(swatch);
  colourBox->addStretch();
  layout->addWidget(colourGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kGridHelp);

  QObject::connect(colourButton, &QPushButton::clicked, [&] {
    chooseGridColour(model, chooseRecordColour(model.gridColour));
    // Read back from the model, so the swatch shows the colour that is stored there.
    showSwatchColour(swatch, model.gridColour);
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  const bool accepted = platform::runDialog(dialog) == QDialog::Accepted;
  // After a cancel gridIndex still holds the step found on opening, so the state applied for the
  // colour's sake carries no new step.
  if (accepted) state.gridIndex = stepButtons->checkedId();
  // A colour chosen before "&Abbruch" stays, so the windows show it as well.
  if (accepted || model.gridColour != colourBefore) applyGrid(model, state);
  return accepted;
}

// Both colours change in the model while the dialog is open. Unlike the grid's colour they do not
// outlast a cancel, which is undone from the state taken on opening.
bool runDrawingColoursDialog(QWidget* parent, SheetModel& model) {
  // Has to be taken before a button can be pressed, or it would hold a colour already changed.
  const DrawingColoursDialog before = openDrawingColours(model);

  QDialog dialog(parent);
  setUpDialog(dialog, kDrawingColoursTitle);
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(q("Objektfarben"));
  auto* groupBox = new QGridLayout(group);
  auto* foreground = plainButton("&Vordergrund");
  auto* background = plainButton("&Hintergrund");
  QFrame* foregroundSwatch = colourSwatch(model.drawingColour);
  QFrame* backgroundSwatch = colourSwatch(model.backgroundColour);
  groupBox->addWidget(foreground, 0, 0);
  groupBox->addWidget(foregroundSwatch, 0, 1);
  groupBox->addWidget(background, 1, 0);
  groupBox->addWidget(backgroundSwatch, 1, 1);
  groupBox->setColumnStretch(2, 1);
  layout->addWidget(group);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kDrawingColoursHelp);

  QObject::connect(foreground, &QPushButton::clicked, [&] {
    // A cancelled chooser returns the colour it was given, so the model is then handed its present
    // value again.
    chooseDrawingColour(model, chooseRecordColour(model.drawingColour));
    showSwatchColour(foregroundSwatch, model.drawingColour);
  });
  QObject::connect(background, &QPushButton::clicked, [&] {
    chooseBackgroundPenColour(model, chooseRecordColour(model.backgroundColour));
    showSwatchColour(backgroundSwatch, model.backgroundColour);
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  if (platform::runDialog(dialog) == QDialog::Accepted) return true;
  // The cancel button, Escape and the close box all end here, because each leaves the dialog
  // without accepting it.
  cancelDrawingColours(model, before);
  return false;
}

}  // namespace mobi::editor
