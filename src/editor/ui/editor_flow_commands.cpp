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

namespace {

// The input box of a flow record; what it builds of the answer is appended (nothing, when it
// builds nothing) and the selection cleared.
void appendTypedFlowRecord(SheetModel& model, const std::string& title, const std::string& prompt,
                           std::string (*recordFor)(std::string_view)) {
  const int slot = model.currentSlot();
  if (slot == 0) return;
  // The close box inserts nothing, as an empty answer does.
  std::string typed = platform::inputBox(title, prompt, "").value_or("");
  appendFlowRecord(model, slot, recordFor(typed));
  // The selection goes also when nothing was inserted.
  model.select({});
  model.view().repaint(slot);
}

}  // namespace

void Editor::waitCommand() {
  appendTypedFlowRecord(m_model, waitInputTitle(), waitInputPrompt(), waitRecordFor);
}

void Editor::jumpLabelCommand() {
  appendTypedFlowRecord(m_model, labelInputTitle(), labelInputPrompt(), labelRecordFor);
}

void Editor::projectAssistantCommand() {
  packager::runProjectAssistant(m_context, m_frame.get(), m_model);
}

}  // namespace mobi::editor
