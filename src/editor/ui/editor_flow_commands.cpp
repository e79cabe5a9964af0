// The commands that need no mouse on the sheet: the stand-alone action, the wait and the jump
// label, and the project assistant.

#include "editor/edit/flow_records.h"
#include "editor/edit/sheet_edits.h"
#include "editor/ui/dialogs/action_definition.h"
#include "editor/ui/editor.h"
#include "packager/ui/project_assistant.h"
#include "platform/input_box.h"

namespace mobi::editor {

ProjectSheets Editor::projectSheets() {
  ProjectSheets sheets;
  sheets.projectList = m_model.content(kProjectSlot);
  sheets.openSheet = [this](std::string_view path) -> std::optional<std::string> {
    int slot = m_model.findSheetWindow(path);
    if (slot == 0) return std::nullopt;
    return m_model.content(slot);
  };
  return sheets;
}

void Editor::insertActionCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  std::string record = actionRecordToInsert(m_frame.get(), projectSheets());
  if (!record.empty()) m_model.appendRecord(slot, record);
  repaint(slot);
}

void Editor::waitCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  std::string typed = platform::inputBox(waitInputTitle(), waitInputPrompt(), "");
  appendFlowRecord(m_model, slot, waitRecordFor(typed));
  repaint(slot);
}

void Editor::jumpLabelCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  std::string typed = platform::inputBox(labelInputTitle(), labelInputPrompt(), "");
  appendFlowRecord(m_model, slot, labelRecordFor(typed));
  repaint(slot);
}

void Editor::projectAssistantCommand() { packager::runProjectAssistant(m_frame.get(), m_model); }

}  // namespace mobi::editor
