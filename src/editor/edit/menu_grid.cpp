/*
 * Stores the grid as one row-major vector with a stride of m_columns + 1. Reads and writes share
 * one bounds-checked lookup, so a cell out of range is ignored on writing and empty on reading.
 * setColumnCount has to run before widths are used, because it gives m_widths its elements.
 */
#include "editor/edit/menu_grid.h"

#include <algorithm>

namespace mobi {

void MemoryMenuGrid::setColumnCount(int columns) {
  columns = std::max(columns, 0);
  std::vector<std::string> cells(static_cast<size_t>(m_rows + 1) * (columns + 1));
  // cell() still computes with the old m_columns, so the copy must finish before the members
  // change. Going from 0 to 1 column moves row 2's header from index 2 to 4.
  for (int r = 0; r <= m_rows; ++r)
    for (int c = 0; c <= std::min(columns, m_columns); ++c)
      cells[static_cast<size_t>(r) * (columns + 1) + c] = *cell(c, r);
  m_cells = std::move(cells);
  m_columns = columns;
  m_widths.resize(static_cast<size_t>(columns) + 1, 0);
  if (m_activeColumn > m_columns) m_activeColumn = m_columns;
}

int MemoryMenuGrid::setRowCount(int rows) {
  if (rows < 0) return m_rows;
  m_cells.resize(static_cast<size_t>(rows + 1) * (m_columns + 1));
  m_rows = rows;
  // With no rows left this gives 0, which stands for no active row.
  if (m_activeRow > m_rows) m_activeRow = m_rows;
  return m_rows;
}

void MemoryMenuGrid::setColumnWidth(int column, int width) {
  if (column >= 0 && column <= m_columns) m_widths[static_cast<size_t>(column)] = width;
}

int MemoryMenuGrid::columnWidth(int column) const {
  return column >= 0 && column <= m_columns ? m_widths[static_cast<size_t>(column)] : 0;
}

std::string* MemoryMenuGrid::cell(int column, int row) {
  if (column < 0 || row < 0 || column > m_columns || row > m_rows) return nullptr;
  return &m_cells[static_cast<size_t>(row) * (m_columns + 1) + column];
}

const std::string* MemoryMenuGrid::cell(int column, int row) const {
  return const_cast<MemoryMenuGrid*>(this)->cell(column, row);
}

void MemoryMenuGrid::setText(int column, int row, std::string_view text) {
  if (std::string* c = cell(column, row)) *c = std::string(text);
}

std::string MemoryMenuGrid::text(int column, int row, size_t bufferSize) const {
  const std::string* c = cell(column, row);
  if (!c || bufferSize == 0) return {};
  return c->substr(0, bufferSize);
}

int MemoryMenuGrid::activate(int column, int row) {
  // A single -1 is no query but fails the range check, leaving the active cell as it was.
  if (column != kActiveCellQuery || row != kActiveCellQuery) {
    if (column >= 0 && column <= m_columns && row >= 0 && row <= m_rows) {
      m_activeColumn = column;
      m_activeRow = row;
    }
  }
  return packActiveCell(m_activeColumn, m_activeRow);
}

}  // namespace mobi
