/*
 * Shows a vector of strings owned by the caller and reorders it in place. A click on a move button
 * goes from selectedRow through one of the list functions to showItems, which fills the widget
 * again, so the vector is the real state and the widget a copy of it. Moves reach the vector
 * before the author confirms: a caller that must be able to cancel passes a working copy or
 * restores the list itself.
 */
#include "editor/ui/dialogs/order_list_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cp1252.h"
#include "editor/model/order_lists.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/dialog_driver.h"

namespace mobi::editor {

// items is kept as a reference and has to outlive this object; text is called again for each row
// whenever the list is filled.
OrderListDialog::OrderListDialog(QWidget* parent, std::string_view title,
                                 std::string_view listLabel, std::string_view keyword,
                                 std::vector<std::string>& items,
                                 std::function<std::string(const std::string&)> text)
    : m_dialog(parent), m_items(items), m_text(std::move(text)) {
  setUpDialog(m_dialog, title);
  auto* layout = new QVBoxLayout(&m_dialog);
  auto* body = new QHBoxLayout;
  m_list = new QListWidget;
  m_list->setMinimumSize(420, 240);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  platform::setDialogLabel(*m_list, listLabel);
  body->addWidget(m_list, 1);

  auto* side = new QVBoxLayout;
  auto* commands = new QGroupBox(q("Befehle"));
  m_commands = new QVBoxLayout(commands);
  side->addWidget(commands);
  auto* order = new QGroupBox(q(fromUtf8("Reihenfolge ändern")));
  auto* orderBox = new QVBoxLayout(order);
  QPushButton* first = plainButton("&erste Pos.");
  QPushButton* last = plainButton("&letzte Pos.");
  QPushButton* up = plainButton("&<  (eins hoch)");
  QPushButton* down = plainButton("&> (eins runter)");
  for (QPushButton* b : {first, last, up, down}) orderBox->addWidget(b);
  side->addWidget(order);
  side->addStretch();
  body->addLayout(side);
  layout->addLayout(body);
  QPushButton* ok = addConfirmRow(m_dialog, layout, "&OK", keyword);

  // The lambdas hold this, so the object must stay where it is; its QDialog member already rules
  // out copying.
  QObject::connect(first, &QPushButton::clicked, [this] { move(moveItemFirst); });
  QObject::connect(last, &QPushButton::clicked, [this] { move(moveItemLast); });
  QObject::connect(up, &QPushButton::clicked, [this] { move(moveItemUp); });
  QObject::connect(down, &QPushButton::clicked, [this] { move(moveItemDown); });
  QObject::connect(ok, &QPushButton::clicked, &m_dialog, &QDialog::accept);
  showItems(-1);
}

QPushButton* OrderListDialog::addCommand(const char* utf8) {
  QPushButton* b = plainButton(utf8);
  m_commands->addWidget(b);
  return b;
}

// A list widget can have a current item that is not selected, so both are checked. The bound by
// m_items lets callers index the vector with any result but -1.
int OrderListDialog::selectedRow() const {
  QListWidgetItem* item = m_list->currentItem();
  int row = m_list->currentRow();
  bool valid = item && item->isSelected() && row >= 0 && row < static_cast<int>(m_items.size());
  return valid ? row : -1;
}

// Clearing the widget loses the selection, so callers name the row to select after each change; a
// row out of range selects none.
void OrderListDialog::showItems(int selected) {
  m_list->clear();
  for (const std::string& item : m_items) m_list->addItem(q(m_text(item)));
  if (selected >= 0 && selected < m_list->count()) m_list->setCurrentRow(selected);
}

bool OrderListDialog::run() { return platform::runDialog(m_dialog) == QDialog::Accepted; }

// The row that how returns is selected next, and the following click starts from there.
void OrderListDialog::move(int (*how)(std::vector<std::string>&, int)) {
  int row = selectedRow();
  if (row < 0) return;
  showItems(how(m_items, row));
}

}  // namespace mobi::editor
