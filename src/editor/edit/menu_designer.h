#pragma once
// The menu designer ("Menü-Designer") without its window: the project's "MENU=" record read
// into the rows of the grid, the buttons as operations on grid and action list, and "OK",
// "Abbruch" and a failure as the three ways back to the project list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/edit/menu_grid.h"
#include "editor/model/project_list.h"
#include "editor/model/sheet_model.h"

namespace mobi {

inline constexpr int kDesignerWidth = 600;
inline constexpr int kDesignerHeight = 400;
inline constexpr std::string_view kDesignerHelp = "Menuedesigner";
// A row's text holds at most this many characters, in the grid and in the text field.
inline constexpr size_t kMenuRowTextLimit = 255;
// The action list beside the grid holds this many rows.
inline constexpr int kMenuRowLimit = 1000;
// Whether a row may hold the text: the record opens a row's action at its first "{" and ends the
// row at "}|", so neither can stand in a text.
bool isMenuRowText(std::string_view text);
// The window's title and the header cell over the grid's one column (Windows-1252).
std::string designerTitle();
std::string designerColumnHeader();

// What a button did: Beep asks the window for the warning beep.
enum class DesignerResult { Done, Beep };

// The menu as the player will build it from the compiled record: the texts of its menu slots
// (each title after the first behind an empty slot that closes the menu before it, entries
// without their "- ", texts cut at a "{") and, for each row, the slot it fills.
struct MenuSlots {
  std::vector<std::string> texts;
  std::vector<int> slotOfRow;
};
MenuSlots menuSlots(const std::vector<MenuRow>& rows);

class MenuDesigner {
 public:
  // Opening: keeps a copy of the project list, sets its "MENU=" record aside and takes it (every
  // further "MENU=" record too) out of the list, and fills the grid: one column, column 0 one
  // pixel wide, column 1 the window width less 50, the header " Menü", one row per menu row.
  MenuDesigner(SheetModel& model, MenuGrid& grid, int windowWidth = kDesignerWidth);
  MenuDesigner(const MenuDesigner&) = delete;
  MenuDesigner& operator=(const MenuDesigner&) = delete;

  // The active row as the grid reports it, 0 for none.
  int activeRow() const;
  int rowCount() const;

  DesignerResult left();                         // "<"
  DesignerResult right();                        // ">"
  DesignerResult up();                           // "hoch"
  DesignerResult down();                         // "runter"
  DesignerResult add(std::string_view text);     // "hinzufügen" with the text field's content
  DesignerResult insert(std::string_view text);  // "einfügen"
  DesignerResult remove();                       // "löschen"

  // "Aktion definieren": the active row's action for the action definition; none without an
  // active row (then nothing happens). The definition's result goes back with setAction.
  std::optional<std::string> actionToDefine() const;
  void setAction(std::string_view action);

  // The rows as the grid holds them now (texts edited in the grid included).
  std::vector<MenuRow> rows() const;
  // "OK": "MENU=" and text "{" action "}|" for each grid row appended as the last record of the
  // project list.
  void ok();
  // "Abbruch" and the close box: the project list as it was on opening, byte for byte.
  void cancel();
  // A failure inside the designer: the "MENU=" record found on opening goes back to the list.
  void fail();

 private:
  std::string rowText(int row) const;
  void swapRows(int a, int b);
  DesignerResult place(std::string_view text, int before);

  SheetModel& m_model;
  MenuGrid& m_grid;
  std::string m_originalList;
  std::string m_originalMenu;          // without its separator; empty when there was none
  std::vector<std::string> m_actions;  // entry k - 1 belongs to row k
  bool m_closed = false;
};

}  // namespace mobi
