#pragma once
// The editor's help: the contents of MOBIEDIT.HLP beside the program (shown from its HTML
// sibling), a topic by keyword for the "&Hilfe" buttons of the dialogs, and the help on the
// help viewer itself.

#include <string>

#include "platform/trace.h"

namespace mobi::editor {

// Opens the editor's help at the keyword's topic, at its contents for an empty keyword. When
// nothing can show it: "Ich kann die Hilfe nicht starten!| Zu wenig Systemressourcen!!".
void showEditorHelp(platform::Trace& trace, const std::string& keyword = {});
// "Hilfe &zu Hilfe": how the help viewer is used.
void showHelpOnHelp(platform::Trace& trace);

}  // namespace mobi::editor
