/*
 * Reorders and deletes entries in a list of record strings and converts such a list from and to
 * the joined record text. An open function sets the special records aside, the move functions and
 * removeItem work on the items alone, and the matching close function appends the special records
 * behind them. Whatever their place was before, they end up last.
 */
#include "editor/model/order_lists.h"

#include <algorithm>

#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "editor/model/record_ops.h"

namespace mobi {

namespace {

bool valid(const std::vector<std::string>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < items.size();
}

inline constexpr std::string_view kWindowKey = "WINEIGENSCHAFTEN=";

}  // namespace

int moveItemFirst(std::vector<std::string>& items, int index) {
  if (!valid(items, index)) return index;
  // Rotating keeps the order of the others, which a swap would not: index 2 of A B C D gives C A B
  // D.
  std::rotate(items.begin(), items.begin() + index, items.begin() + index + 1);
  return 0;
}

int moveItemLast(std::vector<std::string>& items, int index) {
  if (!valid(items, index)) return index;
  // Index 1 of A B C D gives A C D B.
  std::rotate(items.begin() + index, items.begin() + index + 1, items.end());
  return static_cast<int>(items.size()) - 1;
}

int moveItemUp(std::vector<std::string>& items, int index) {
  if (!valid(items, index) || index == 0) return index;
  std::swap(items[static_cast<size_t>(index)], items[static_cast<size_t>(index) - 1]);
  return index - 1;
}

int moveItemDown(std::vector<std::string>& items, int index) {
  if (!valid(items, index) || static_cast<size_t>(index) + 1 >= items.size()) return index;
  std::swap(items[static_cast<size_t>(index)], items[static_cast<size_t>(index) + 1]);
  return index + 1;
}

bool removeItem(std::vector<std::string>& items, int index) {
  if (!valid(items, index)) return false;
  items.erase(items.begin() + index);
  return true;
}

ProjectWindowList openProjectWindow(std::string_view projectList) {
  ProjectWindowList list;
  list.original = std::string(projectList);
  // A working copy, since the records set aside are cut out of it while original must stay whole.
  std::string rest(projectList);
  list.properties = findRecordText(rest, kPropertiesKey);
  removeRecordText(rest, list.properties);
  list.menu = findRecordText(rest, kMenuKey);
  removeRecordText(rest, list.menu);
  for (std::string_view r : splitRecords(rest))
    if (isSheetPath(r)) list.items.emplace_back(r);
  return list;
}

std::string closeProjectWindow(const ProjectWindowList& list) {
  std::string out = joinRecords(list.items);
  // The separators are written even when a record set aside is empty or carries its own, so the
  // text can contain empty pieces.
  out += kRecordSeparator;
  out += list.properties;
  out += kRecordSeparator;
  out += list.menu;
  return out;
}

RunOrderList openRunOrder(std::string_view content) {
  RunOrderList list;
  // One record is carried over; the loop below keeps each record containing the key out of the
  // items.
  list.windowProperties = findRecordText(content, kWindowKey);
  for (std::string_view r : splitRecords(content))
    if (!isBlank(r) && r.find(kWindowKey) == std::string_view::npos) list.items.emplace_back(r);
  return list;
}

std::string closeRunOrder(const RunOrderList& list) {
  std::string out = joinRecords(list.items);
  out += kRecordSeparator;
  out += list.windowProperties;
  return out;
}

}  // namespace mobi
