#include "editor/edit/menu_designer.h"

#include "common/cp1252.h"
#include "editor/edit/record_search.h"
#include "editor/model/record.h"

namespace mobi {

namespace {

constexpr std::string_view kEntryMark = "- ";

bool isEntry(std::string_view text) { return text.substr(0, 2) == kEntryMark; }

}  // namespace

bool isMenuRowText(std::string_view text) {
  return text.find('{') == std::string_view::npos && text.find("}|") == std::string_view::npos;
}

std::string designerTitle() { return fromUtf8("Menü-Designer"); }
std::string designerColumnHeader() { return fromUtf8(" Menü"); }

MenuSlots menuSlots(const std::vector<MenuRow>& rows) {
  MenuSlots placed;
  for (const MenuRow& row : rows) {
    std::string_view text = row.text;
    if (isEntry(text))
      text.remove_prefix(kEntryMark.size());
    else if (!placed.texts.empty())
      placed.texts.emplace_back();
    placed.slotOfRow.push_back(static_cast<int>(placed.texts.size()));
    placed.texts.emplace_back(text.substr(0, text.find('{')));
  }
  return placed;
}

MenuDesigner::MenuDesigner(SheetModel& model, MenuGrid& grid, int windowWidth)
    : m_model(model), m_grid(grid), m_originalList(model.content(kProjectSlot)) {
  std::string list = m_originalList;
  m_originalMenu = firstRecordOfKind(list, RecordKind::Menu);
  // A second menu record would stay behind and outlive the one written on "OK"; the project
  // holds one menu, so every menu record leaves the list while the designer is open.
  removeRecordsOfKind(list, RecordKind::Menu);
  std::vector<MenuRow> menu = readMenuRecord(m_originalMenu);
  m_grid.setColumnCount(1);
  m_grid.setRowCount(static_cast<int>(menu.size()));
  m_grid.setColumnWidth(0, 1);
  m_grid.setColumnWidth(1, windowWidth - 50);
  m_grid.setText(1, 0, designerColumnHeader());
  m_grid.setText(0, 0, "");
  for (size_t k = 0; k < menu.size(); ++k) {
    m_grid.setText(1, static_cast<int>(k) + 1, menu[k].text);
    m_actions.push_back(menu[k].action);
  }
  // The record leaves the list only once the grid holds it, so that nothing is lost when
  // filling the grid fails.
  m_model.setContent(kProjectSlot, std::move(list));
}

int MenuDesigner::activeRow() const {
  int row = activeRowOf(m_grid.activate(kActiveCellQuery, kActiveCellQuery));
  return row <= rowCount() ? row : 0;
}

int MenuDesigner::rowCount() const { return m_grid.setRowCount(-1); }

std::string MenuDesigner::rowText(int row) const { return m_grid.text(1, row, kMenuRowTextLimit); }

DesignerResult MenuDesigner::left() {
  int row = activeRow();
  if (row == 0) return DesignerResult::Beep;
  std::string text = rowText(row);
  if (isEntry(text)) m_grid.setText(1, row, text.substr(kEntryMark.size()));
  return DesignerResult::Done;
}

DesignerResult MenuDesigner::right() {
  int row = activeRow();
  if (row == 0) return DesignerResult::Beep;
  std::string text = rowText(row);
  if (!isEntry(text)) m_grid.setText(1, row, std::string(kEntryMark) + text);
  return DesignerResult::Done;
}

void MenuDesigner::swapRows(int a, int b) {
  std::string textA = rowText(a);
  m_grid.setText(1, a, rowText(b));
  m_grid.setText(1, b, textA);
  std::swap(m_actions[static_cast<size_t>(a) - 1], m_actions[static_cast<size_t>(b) - 1]);
}

DesignerResult MenuDesigner::up() {
  int row = activeRow();
  if (row <= 1) return DesignerResult::Beep;
  swapRows(row, row - 1);
  m_grid.activate(1, row - 1);
  return DesignerResult::Done;
}

DesignerResult MenuDesigner::down() {
  int row = activeRow();
  if (row == 0 || row >= rowCount()) return DesignerResult::Beep;
  swapRows(row, row + 1);
  m_grid.activate(1, row + 1);
  return DesignerResult::Done;
}

DesignerResult MenuDesigner::place(std::string_view typed, int before) {
  std::string_view text = typed.substr(0, kMenuRowTextLimit);
  int count = rowCount();
  if (isBlank(text) || !isMenuRowText(text) || count >= kMenuRowLimit) return DesignerResult::Beep;
  // The new row becomes an entry when it joins the entries around it: below the last row, or
  // in front of the active one.
  int neighbour = before > 0 ? before : count;
  std::string newText = cleanRecordText(text);
  if (neighbour > 0 && isEntry(rowText(neighbour))) newText = std::string(kEntryMark) + newText;
  int at = before > 0 ? before : count + 1;
  m_grid.setRowCount(count + 1);
  for (int r = count + 1; r > at; --r) m_grid.setText(1, r, rowText(r - 1));
  m_grid.setText(1, at, newText);
  m_actions.insert(m_actions.begin() + (at - 1), std::string());
  m_grid.activate(1, at);
  return DesignerResult::Done;
}

DesignerResult MenuDesigner::add(std::string_view text) { return place(text, 0); }

DesignerResult MenuDesigner::insert(std::string_view text) { return place(text, activeRow()); }

DesignerResult MenuDesigner::remove() {
  int count = rowCount();
  int row = activeRow();
  if (count == 0 || row == 0) return DesignerResult::Beep;
  for (int r = row; r < count; ++r) m_grid.setText(1, r, rowText(r + 1));
  m_grid.setRowCount(count - 1);
  m_actions.erase(m_actions.begin() + (row - 1));
  // The row that moved up into the place stays active; after the last row its predecessor.
  m_grid.activate(1, row <= count - 1 ? row : count - 1);
  return DesignerResult::Done;
}

std::optional<std::string> MenuDesigner::actionToDefine() const {
  int row = activeRow();
  if (row == 0) return std::nullopt;
  return m_actions[static_cast<size_t>(row) - 1];
}

void MenuDesigner::setAction(std::string_view action) {
  int row = activeRow();
  if (row > 0) m_actions[static_cast<size_t>(row) - 1] = trimmed(cleanRecordText(action));
}

std::vector<MenuRow> MenuDesigner::rows() const {
  std::vector<MenuRow> out;
  int count = rowCount();
  for (int r = 1; r <= count; ++r) {
    std::string action = static_cast<size_t>(r) <= m_actions.size() ? m_actions[r - 1] : "";
    out.push_back({rowText(r), action});
  }
  return out;
}

void MenuDesigner::ok() {
  if (m_closed) return;
  // Closed only once the record is in, so that a failure on the way still brings the old
  // menu back.
  m_model.appendRecord(kProjectSlot, buildMenuRecord(rows()));
  m_closed = true;
}

void MenuDesigner::cancel() {
  if (m_closed) return;
  m_closed = true;
  m_model.setContent(kProjectSlot, m_originalList);
}

void MenuDesigner::fail() {
  if (m_closed) return;
  m_closed = true;
  m_model.appendRecord(kProjectSlot, m_originalMenu);
}

}  // namespace mobi
