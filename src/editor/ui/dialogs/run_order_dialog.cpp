// "Ablaufreihenfolge": the records of a sheet in the order they are painted and run.

#include <QPushButton>

#include "editor/edit/project_dialogs.h"
#include "editor/model/order_lists.h"
#include "editor/model/project.h"
#include "editor/ui/dialogs/order_list_dialog.h"
#include "editor/ui/dialogs/project_window_dialogs.h"

namespace mobi::editor {

bool runRunOrderDialog(QWidget* parent, SheetModel& model, int slot) {
  RunOrderList list = openRunOrder(model.content(slot));
  OrderListDialog d(parent, "Ablaufreihenfolge", "Objekte", "Ablaufreihenfolge", list.items,
                    [](const std::string& record) { return runOrderItemText(record); });
  QPushButton* remove = d.addCommand("&löschen");
  // Deleting here asks nothing: "&Abbruch" still leaves the sheet as it was.
  QObject::connect(remove, &QPushButton::clicked, [&] {
    if (removeItem(list.items, d.selectedRow())) d.showItems(-1);
  });
  if (!d.run()) return false;
  applyRunOrder(model, slot, list);
  return true;
}

}  // namespace mobi::editor
