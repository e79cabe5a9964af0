// The commands of the sheet settings, the flow dialogs that pick from a list and the project
// dialogs. Each works on the current sheet (the ones that need one) and leaves the repaint to
// the main loop.

#include "editor/edit/sheet_edits.h"
#include "editor/ui/dialogs/flow_dialogs.h"
#include "editor/ui/dialogs/project_window_dialogs.h"
#include "editor/ui/dialogs/sheet_dialogs.h"
#include "editor/ui/editor.h"

namespace mobi::editor {

void Editor::gridCommand() { runGridDialog(m_frame.get(), m_model); }

void Editor::windowPropertiesCommand() {
  const int slot = m_model.currentSlot();
  if (slot != 0 && runWindowPropertiesDialog(m_frame.get(), m_model, slot)) repaint(slot);
}

void Editor::runOrderCommand() {
  const int slot = m_model.currentSlot();
  if (slot != 0) runRunOrderDialog(m_frame.get(), m_model, slot);
}

void Editor::backgroundCommand() {
  const int slot = m_model.currentSlot();
  if (slot != 0) runBackgroundDialog(m_frame.get(), m_model, slot);
}

void Editor::coloursCommand() { runDrawingColoursDialog(m_frame.get(), m_model); }

void Editor::jumpCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  appendFlowRecord(m_model, slot, chooseJumpRecord(m_frame.get(), m_model.content(slot)));
  repaint(slot);
}

void Editor::transitionCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  appendFlowRecord(m_model, slot, chooseTransitionRecord(m_frame.get(), m_lastTransition));
  repaint(slot);
}

void Editor::projectWindowCommand() { runProjectWindowDialog(m_frame.get(), m_model); }

void Editor::projectPropertiesCommand() { runProjectPropertiesDialog(m_frame.get(), m_model); }

}  // namespace mobi::editor
