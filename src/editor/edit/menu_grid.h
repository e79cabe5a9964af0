#pragma once
// The grid control of the menu designer, reduced to the six operations the designer relies on.
// The designer window puts a table widget behind it; MemoryMenuGrid holds the same cells in
// memory for tests and as the widget's model.

#include <string>
#include <string_view>
#include <vector>

namespace mobi {

// Cells are addressed by column and row; column 0 and row 0 are the headers.
class MenuGrid {
 public:
  virtual ~MenuGrid() = default;
  // GRIDSETCOLCNT: the number of data columns.
  virtual void setColumnCount(int columns) = 0;
  // GRIDSETROWCNT: sets the number of data rows; with -1 returns the current number unchanged.
  virtual int setRowCount(int rows) = 0;
  // GRIDSETWIDTH: a column's width in pixels.
  virtual void setColumnWidth(int column, int width) = 0;
  // GRIDSETTEXT: a cell's text (Windows-1252).
  virtual void setText(int column, int row, std::string_view text) = 0;
  // GRIDGETTEXTC: the cell's text, at most bufferSize characters of it (the designer offers 255,
  // the longest text a row may hold).
  virtual std::string text(int column, int row, size_t bufferSize) const = 0;
  // GRIDACTIVATE: with column and row -1 returns the active cell, its row in the high-order
  // word (0 when no row is active) and its column in the low one; otherwise makes that cell
  // active and returns it the same way.
  virtual int activate(int column, int row) = 0;
};

inline constexpr int kActiveCellQuery = -1;
inline int activeRowOf(int activeCell) { return (activeCell >> 16) & 0xFFFF; }
inline int packActiveCell(int column, int row) { return (row << 16) | (column & 0xFFFF); }

class MemoryMenuGrid : public MenuGrid {
 public:
  void setColumnCount(int columns) override;
  int setRowCount(int rows) override;
  void setColumnWidth(int column, int width) override;
  void setText(int column, int row, std::string_view text) override;
  std::string text(int column, int row, size_t bufferSize) const override;
  int activate(int column, int row) override;

  int columnCount() const { return m_columns; }
  int columnWidth(int column) const;

 private:
  std::string* cell(int column, int row);
  const std::string* cell(int column, int row) const;

  int m_columns = 0;
  int m_rows = 0;
  // (m_rows + 1) x (m_columns + 1) cells, headers included, row by row.
  std::vector<std::string> m_cells{std::string()};
  std::vector<int> m_widths;
  int m_activeColumn = 0;
  int m_activeRow = 0;
};

}  // namespace mobi
