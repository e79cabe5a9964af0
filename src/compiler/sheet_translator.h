#pragma once
// One sheet becomes script lines: the background, one group of lines per object record, the
// actions that run where they stand, and afterwards the action sections the player jumps to
// when a button or a list entry is used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/action_lines.h"
#include "compiler/script_text.h"

namespace mobi::compiler {

// What a sheet is translated for: a build or run compile, or one of the two modes of the sheet
// rendering compile.
enum class TranslationMode { Compile, EditView, Preview };

// The counters of one compile. None is reset between sheets, so control ids, action labels and
// picture slots are unique within the script.
struct CompileCounters {
  int32_t controls = 0;    // control id = counter + 300
  int32_t pictures = 0;    // picture slots of graphic buttons
  int32_t subWindows = 0;  // numbers the sub-window sheets
};

// The values a sheet's background record gives.
struct Background {
  int32_t mode = 0;
  int32_t colour = 0;
  int32_t gradientFrom = 0;
  int32_t gradientTo = 0;
  std::string graphic;
};
Background readBackground(std::string_view record);

// Whether a sheet is a sub-window sheet: the first field of its "WINEIGENSCHAFTEN=" record
// reads as a number greater than 0 (a missing record reads as 0).
bool isSubWindowSheet(std::string_view content);

class SheetTranslator {
 public:
  SheetTranslator(ScriptText& out, const JumpTargets& targets, CompileCounters& counters,
                  TranslationMode mode = TranslationMode::Compile);

  // Writes the sheet's background and object lines and fills the two action lists. number is
  // the sheet number of a main sheet or the sub-window counter of a sub-window sheet. The
  // content itself is only read.
  void translateSheet(std::string_view content, int number);
  // The action sections of the sheet translated last.
  void emitActionSections(int number);

  // The background lines alone (the rendering compile writes them before the records).
  void writeBackground(const Background& background);
  // One record by the record table.
  void translateRecord(std::string_view record, int number);

  // The rendering compile sets these itself, as it does not call translateSheet.
  void beginSheet(std::string_view content);
  int32_t backgroundColour() const { return m_backgroundColour; }

 private:
  struct ButtonAction {
    int32_t counter;
    std::string action;
  };
  struct ListAction {
    int32_t id;
    int32_t entry;
    std::string action;
  };

  void colourLine(std::string_view foreground);
  void button(std::string_view record);
  void listButton(std::string_view record, int32_t kind, int32_t id, std::string_view xy,
                  std::string_view size);
  void editViewRecord(std::string_view upper, std::string_view record, bool& handled);
  std::string nextPicture(std::string_view file);
  int32_t nextControl() { return ++m_counters.controls; }

  ScriptText& m_out;
  const JumpTargets& m_targets;
  CompileCounters& m_counters;
  TranslationMode m_mode;
  bool m_subWindow = false;
  int32_t m_backgroundColour = 0;
  std::string m_backgroundText;  // the colour as written in COLOR( lines
  std::vector<ButtonAction> m_buttonActions;
  std::vector<ListAction> m_listActions;
};

}  // namespace mobi::compiler
