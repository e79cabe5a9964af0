// "Hintergrund": plain colour, gradient or a picture, centred or tiled.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/edit/sheet_settings.h"
#include "editor/ui/dialogs/colour_swatch.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/sheet_dialogs.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/picture_preview.h"

namespace mobi::editor {

namespace {

// The size picturePreview is asked for. The label is 4 pixels larger each way, 164 by 124, which
// leaves room for its frame.
constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;

}  // namespace

// Edits a copy of the slot's settings. The handlers change only state, and the model is written
// once, after "&OK"; false means the sheet was left as it was.
bool runBackgroundDialog(QWidget* parent, SheetModel& model, int slot) {
  BackgroundDialog state = openBackgroundDialog(model.content(slot));

  QDialog dialog(parent);
  setUpDialog(dialog, "Hintergrund");
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  auto* colourChoice = new QRadioButton(q("&Farbe"));
  auto* gradientChoice = new QRadioButton(q("Farb&verlauf"));
  auto* graphicChoice = new QRadioButton(q("&Grafik"));
  // Qt excludes radio buttons from one another by itself only under the same parent. "&Grafik"
  // sits in the group box below and the other two in the dialog, so this group has to tie them
  // together.
  auto* choices = new QButtonGroup(&dialog);
  for (QRadioButton* r : {colourChoice, gradientChoice, graphicChoice}) choices->addButton(r);

  auto* colourButton = plainButton("Fa&rbe");
  auto* fromButton = plainButton("&von");
  auto* toButton = plainButton("&nach");
  QFrame* colourSwatchBox = colourSwatch(state.colour);
  QFrame* fromSwatch = colourSwatch(state.gradientFrom);
  QFrame* toSwatch = colourSwatch(state.gradientTo);
  grid->addWidget(colourChoice, 0, 0);
  grid->addWidget(colourButton, 0, 1);
  grid->addWidget(colourSwatchBox, 0, 2);
  grid->addWidget(gradientChoice, 1, 0);
  grid->addWidget(fromButton, 1, 1);
  grid->addWidget(fromSwatch, 1, 2);
  grid->addWidget(toButton, 1, 3);
  grid->addWidget(toSwatch, 1, 4);
  // The empty sixth column takes the spare width, which keeps buttons and swatches together on the
  // left.
  grid->setColumnStretch(5, 1);
  layout->addLayout(grid);

  auto* graphicGroup = new QGroupBox;
  auto* graphicBox = new QHBoxLayout(graphicGroup);
  auto* graphicLeft = new QVBoxLayout;
  auto* centre = new QCheckBox(q("&mitte"));
  auto* tile = new QCheckBox(q("&kacheln"));
  auto* define = plainButton("&definieren");
  // A read-only line shows a path of any length without widening the dialog.
  auto* fileName = new QLineEdit;
  fileName->setReadOnly(true);
  fileName->setMinimumWidth(200);
  platform::setDialogLabel(*fileName, "Datei");
  graphicLeft->addWidget(graphicChoice);
  graphicLeft->addWidget(centre);
  graphicLeft->addWidget(tile);
  graphicLeft->addWidget(define);
  graphicLeft->addWidget(fileName);
  graphicLeft->addStretch();
  auto* preview = new QLabel;
  preview->setFrameShape(QFrame::Box);
  preview->setFixedSize(kPreviewWidth + 4, kPreviewHeight + 4);
  preview->setAlignment(Qt::AlignCenter);
  graphicBox->addLayout(graphicLeft);
  graphicBox->addWidget(preview);
  layout->addWidget(graphicGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kBackgroundHelp);

  // The widgets follow the state after every button, so the rules live in one place.
  auto show = [&] {
    // setChecked does not emit clicked, so setting the widgets from here does not start the
    // handlers below again.
    colourChoice->setChecked(state.choice == BackgroundChoice::Colour);
    gradientChoice->setChecked(state.choice == BackgroundChoice::Gradient);
    graphicChoice->setChecked(state.choice == BackgroundChoice::Graphic);
    centre->setChecked(state.centre);
    tile->setChecked(state.tile);
    showSwatchColour(colourSwatchBox, state.colour);
    showSwatchColour(fromSwatch, state.gradientFrom);
    showSwatchColour(toSwatch, state.gradientTo);
    fileName->setText(q(state.file));
    // setText leaves the cursor at the end, which would scroll a long path to its tail; this shows
    // its beginning.
    fileName->setCursorPosition(0);
  };
  // The preview changes only with the file: reading the picture again at each click would
  // make the buttons slow on big pictures.
  auto showPreview = [&] {
    QImage image = platform::picturePreview(state.file, kPreviewWidth, kPreviewHeight);
    // An empty pixmap clears the label, so a picture that cannot be read does not leave the
    // previous one standing.
    preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  };
  // A sheet without a readable mode checks no choice at all: the group allows that only when
  // it is not exclusive while it is set.
  choices->setExclusive(false);
  show();
  choices->setExclusive(true);
  showPreview();

  QObject::connect(colourChoice, &QRadioButton::clicked, [&] {
    // Only the choice changes. Colours, file and check boxes keep their values in state, so
    // switching to another choice and back loses nothing.
    state.choice = BackgroundChoice::Colour;
    show();
  });
  QObject::connect(gradientChoice, &QRadioButton::clicked, [&] {
    state.choice = BackgroundChoice::Gradient;
    show();
  });
  QObject::connect(graphicChoice, &QRadioButton::clicked, [&] {
    state.choice = BackgroundChoice::Graphic;
    show();
  });
  QObject::connect(colourButton, &QPushButton::clicked, [&] {
    // The answer goes through chooseBackgroundColour instead of being stored here. Whatever that
    // changes in state, show then brings every widget except the preview into line; the two
    // gradient buttons work the same way.
    chooseBackgroundColour(state, chooseRecordColour(state.colour));
    show();
  });
  QObject::connect(fromButton, &QPushButton::clicked, [&] {
    chooseGradientFrom(state, chooseRecordColour(state.gradientFrom));
    show();
  });
  QObject::connect(toButton, &QPushButton::clicked, [&] {
    chooseGradientTo(state, chooseRecordColour(state.gradientTo));
    show();
  });
  QObject::connect(centre, &QCheckBox::clicked, [&] {
    // Qt has already toggled the box when clicked arrives. The state decides all the same: show
    // sets both boxes from it, even if that undoes the toggle.
    clickCentre(state);
    show();
  });
  QObject::connect(tile, &QCheckBox::clicked, [&] {
    clickTile(state);
    show();
  });
  QObject::connect(define, &QPushButton::clicked, [&] {
    // The name is passed on unchecked, so the empty name of a cancelled file dialog reaches
    // defineBackgroundGraphic as well.
    defineBackgroundGraphic(state, platform::chooseFile(platform::FileDialogSpec{
                                       "Grafik", "*.BMP;*.DIP", "Grafik laden"}));
    show();
    // Has to follow the change of state, since the preview reads the file name from there.
    showPreview();
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

  // The handlers hold references to the local variables above, which works because runDialog
  // returns only after the dialog has closed.
  if (platform::runDialog(dialog) != QDialog::Accepted) return false;
  applyBackground(model, slot, state);
  return true;
}

}  // namespace mobi::editor
