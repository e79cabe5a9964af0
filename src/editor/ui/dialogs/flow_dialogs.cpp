#include "editor/ui/dialogs/flow_dialogs.h"

#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "common/cp1252.h"
#include "editor/ui/dialogs/colour_swatch.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/dialog_driver.h"

namespace mobi::editor {

namespace {

// A list in a group with "&Einfügen", "&Hilfe" and "&Abbruch". "&Einfügen" with a selected
// entry builds the record of that entry and closes; without one it closes with nothing.
std::string insertFromList(QWidget* parent, std::string_view title, std::string_view group,
                           const std::vector<std::string>& entries, std::string_view keyword,
                           const std::function<std::string(int)>& recordFor) {
  QDialog dialog(parent);
  setUpDialog(dialog, title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* box = new QGroupBox(q(group));
  auto* boxLayout = new QVBoxLayout(box);
  auto* list = new QListWidget;
  list->setMinimumSize(240, 160);
  for (const std::string& e : entries) list->addItem(q(e));
  boxLayout->addWidget(list);
  layout->addWidget(box);
  QPushButton* insert = addConfirmRow(dialog, layout, fromUtf8("&Einfügen"), keyword);
  std::string record;
  QObject::connect(insert, &QPushButton::clicked, [&] {
    QListWidgetItem* item = list->currentItem();
    if (item && item->isSelected()) record = recordFor(list->currentRow());
    dialog.accept();
  });
  // A double click inserts the entry as "&Einfügen" would.
  QObject::connect(list, &QListWidget::itemDoubleClicked, insert, &QPushButton::click);
  if (platform::runDialog(dialog) != QDialog::Accepted) return {};
  return record;
}

}  // namespace

std::string chooseJumpRecord(QWidget* parent, std::string_view content) {
  std::vector<std::string> targets = jumpTargets(content);
  return insertFromList(parent, jumpDialogTitle(), "Sprungmarke", targets, kJumpHelp,
                        [&](int row) { return jumpRecordFor(targets[static_cast<size_t>(row)]); });
}

std::string chooseTransitionRecord(QWidget* parent, TransitionColours& last) {
  return insertFromList(parent, transitionDialogTitle(), "Effekt", transitionEffectNames(),
                        kTransitionHelp, [&](int effect) {
                          // Each colour is asked for from black, whatever the last one was.
                          std::vector<int32_t> chosen;
                          for (int i = 0; i < transitionColoursAsked(effect); ++i)
                            chosen.push_back(chooseRecordColour(0));
                          return transitionRecordFor(effect, chosen, last);
                        });
}

}  // namespace mobi::editor
