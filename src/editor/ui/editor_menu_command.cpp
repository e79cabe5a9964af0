// "&Menüdesigner...": the presentation's menu bar, designed on the project list.

#include "editor/ui/dialogs/menu_designer_dialog.h"
#include "editor/ui/editor.h"

namespace mobi::editor {

void Editor::menuDesignerCommand() { runMenuDesigner(m_frame.get(), m_model, projectSheets()); }

}  // namespace mobi::editor
