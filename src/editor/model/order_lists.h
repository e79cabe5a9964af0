#pragma once
// The record work of the two ordering dialogs: the project window, which orders the sheets of
// the project, and the run-order dialog, which orders the objects of one sheet. Both show a
// list of records that the author moves and deletes; the functions here build the list from the
// record string and the record string from the list.

#include <string>
#include <string_view>
#include <vector>

namespace mobi {

// Moves of the selected item; each returns the item's new index (the item stays selected).
// Indexes outside the list change nothing and come back unchanged.
int moveItemFirst(std::vector<std::string>& items, int index);
int moveItemLast(std::vector<std::string>& items, int index);
int moveItemUp(std::vector<std::string>& items, int index);
int moveItemDown(std::vector<std::string>& items, int index);
bool removeItem(std::vector<std::string>& items, int index);

// The project window's working state.
struct ProjectWindowList {
  std::string original;    // the project list for "&Abbruch"
  std::string properties;  // the properties record set aside, with its separator when it had one
  std::string menu;        // the first "MENU=" record set aside
  std::vector<std::string> items;  // the sheet paths in order
};

// Sets aside the properties record and the first menu record, and lists the sheet paths.
// Further menu or properties records are not sheet paths and drop out of the list.
ProjectWindowList openProjectWindow(std::string_view projectList);
// "&OK": the items joined by separators, a separator, the properties record, a separator and
// the menu record.
std::string closeProjectWindow(const ProjectWindowList& list);

// The run-order dialog's working state.
struct RunOrderList {
  std::string windowProperties;    // the "WINEIGENSCHAFTEN=" record set aside
  std::vector<std::string> items;  // every other non-blank record, in order
};

RunOrderList openRunOrder(std::string_view content);
// "&OK": the items joined by separators, a separator and the window-properties record.
std::string closeRunOrder(const RunOrderList& list);

}  // namespace mobi
