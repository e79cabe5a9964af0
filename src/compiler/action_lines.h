#pragma once
// The action table: what an action number 0 to 18 and its parameter become in the script, for
// buttons, list entries, action records and menu items.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/script_text.h"

namespace mobi::compiler {

// The sheets a jump can reach. Sheet numbers are positions in the whole sheet list; only the
// main sheets have a "[FENSTER<n>X]" label, so every jump is aimed at one of them.
class JumpTargets {
 public:
  // The sheet list of a build or run compile: its paths and which of them are sub-windows.
  JumpTargets(std::vector<std::string> paths, std::vector<bool> subWindow);
  // The render compile: one main sheet numbered 1 and no sheet list, the numbers taken as the
  // arithmetic gives them.
  static JumpTargets single();

  // The main-window count M.
  int mainCount() const { return static_cast<int>(m_mainNumbers.size()); }
  bool literal() const { return m_literal; }

  // "ein Blatt vor", "ein Blatt zurück", "erstes Blatt", "letztes Blatt", "springe um x
  // Blätter...": the sheet number to jump to, or 0 when there is no main sheet to go to.
  // number is the sheet number of a main sheet or the sub-window counter of a sub-window sheet.
  int next(int number, bool onSubWindow) const;
  int previous(int number, bool onSubWindow) const;
  int first() const;
  int last() const;
  // The target of a jump by x sheets as written in the script ("" when none).
  std::string jumpBy(int number, double x) const;
  // "springe zu Fenster...": the number of the main sheet whose path equals the name (blanks
  // removed, case ignored); 0 when the name is no main sheet of the list.
  int named(std::string_view name) const;

 private:
  JumpTargets() = default;
  int ordinalOf(int number, bool onSubWindow) const;
  int atOrdinal(int ordinal) const;

  bool m_literal = false;
  std::vector<int> m_mainNumbers;         // the main sheets' numbers in order
  std::vector<int> m_ordinal;             // sheet number -> position among main sheets, 0 for sub
  std::vector<std::string> m_upperPaths;  // the sheet list upper-cased
};

// Where an action stands: which mapping applies and where the section closes.
enum class ActionSite { Sheet, Menu };

struct ActionPlace {
  ActionSite site = ActionSite::Sheet;
  int number = 0;          // sheet number or sub-window counter
  bool subWindow = false;  // the sheet is a sub-window sheet
};

// The action number of an action text: the text read as a number, 0 when it starts with none.
int32_t actionNumberOf(std::string_view actionText);
// The parameter up to its first (or third) comma, all of it when it has fewer.
std::string_view parameterUpTo(std::string_view parameter, int commas);

// Writes the lines of the action table for the action number and parameter.
void actionLines(ScriptText& out, const JumpTargets& targets, const ActionPlace& place,
                 int32_t action, std::string_view parameter);

}  // namespace mobi::compiler
