// "Projektreihenfolge (Fenster)": the sheets of the project in run order.

#include <QPushButton>

#include "common/cp1252.h"
#include "editor/model/order_lists.h"
#include "editor/model/project.h"
#include "editor/model/project_list.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/order_list_dialog.h"
#include "editor/ui/dialogs/project_window_dialogs.h"
#include "platform/dialogs.h"

namespace mobi::editor {

namespace {

// "&Neu": a new sheet for the project. Its file is named at once, so the project list can hold
// its path; the sheet opens in its own window and joins the end of the list, selected. A path
// the list holds already is only selected.
int addNewSheet(SheetModel& model, std::vector<std::string>& items) {
  std::string path =
      platform::chooseFile(platform::FileDialogSpec{"Blatt", "*.BLT", "Blatt speichern", true});
  if (isBlank(path)) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == path) return static_cast<int>(i);
  // A sheet open under that name joins the project as it is: writing a new sheet over its file
  // would leave the window and the file telling different stories.
  if (model.findSheetWindow(path) != 0) {
    items.push_back(path);
    return static_cast<int>(items.size()) - 1;
  }
  const int slot = model.newSheet();
  if (slot == 0) return -1;
  if (model.writeSheet(slot, path) != FileResult::Ok) {
    platform::messageBox(platform::kIconStop, "Das Blatt konnte nicht gespeichert werden:|" + path,
                         1, " &OK ");
    return -1;
  }
  model.slot(slot).title = path;
  model.view().setWindowTitle(slot, path);
  items.push_back(path);
  return static_cast<int>(items.size()) - 1;
}

}  // namespace

bool runProjectWindowDialog(QWidget* parent, SheetModel& model) {
  ProjectWindowList list = openProjectWindow(model.content(kProjectSlot));
  OrderListDialog d(parent, "Projektreihenfolge (Fenster)", fromUtf8("Blätter"), "Projektfenster",
                    list.items, [](const std::string& path) { return path; });
  QPushButton* load = d.addCommand("L&aden");
  QPushButton* remove = d.addCommand("&löschen");
  QPushButton* add = d.addCommand("&Neu");
  QObject::connect(load, &QPushButton::clicked, [&] {
    int row = d.selectedRow();
    if (row >= 0) openProjectWindowItem(model, list.items[static_cast<size_t>(row)]);
  });
  QObject::connect(remove, &QPushButton::clicked, [&] {
    if (deleteProjectWindowItem(model, list, d.selectedRow())) d.showItems(-1);
  });
  QObject::connect(add, &QPushButton::clicked, [&] {
    int row = addNewSheet(model, list.items);
    if (row >= 0) d.showItems(row);
  });
  if (!d.run()) {
    cancelProjectWindow(model, list);
    return false;
  }
  applyProjectWindow(model, list);
  return true;
}

}  // namespace mobi::editor
