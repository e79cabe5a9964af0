/*
 * Lets the author edit the four coordinates of a record as text. positionValues takes the numbers
 * and their labels out of the record, the grid offers them in that order, and applyPositionTexts
 * puts the typed texts back into the record. Without coordinates no dialog opens at all.
 */
#include "editor/ui/dialogs/object_positions.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "common/numbers.h"
#include "editor/edit/positions_dialog.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/dialog_driver.h"

namespace mobi::editor {

std::string editObjectPositions(QWidget* parent, const std::string& record) {
  std::optional<PositionValues> values = positionValues(record);
  if (!values) return record;
  QDialog dialog(parent);
  setUpDialog(dialog, kPositionsDialogTitle);
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(q(kPositionsGroup));
  auto* grid = new QGridLayout(group);
  std::array<QLineEdit*, 4> edits{};
  for (size_t i = 0; i < edits.size(); ++i) {
    auto* label = new QLabel(q(values->labels[i]));
    edits[i] = new QLineEdit(q(formatInt(values->values[i])));
    edits[i]->setMinimumWidth(80);
    label->setBuddy(edits[i]);
    // Two pairs a row: the point, then the size or the radii.
    const int row = static_cast<int>(i / 2);
    // A label and its field take two grid columns: i = 3 gives row 1, with the label in column 2
    // and the field in column 3.
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(label, row, column);
    grid->addWidget(edits[i], row, column + 1);
  }
  layout->addWidget(group);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", kPositionsHelpTopic);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  if (platform::runDialog(dialog) != QDialog::Accepted) return record;
  std::array<std::string, 4> texts;
  // The texts go on unparsed, and index i here must stay index i of values->values.
  for (size_t i = 0; i < edits.size(); ++i) texts[i] = cp(edits[i]->text());
  return applyPositionTexts(record, texts);
}

}  // namespace mobi::editor
