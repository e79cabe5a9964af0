#pragma once
// Checks an input file's editor verbs against the menu and the toolbar before the run starts.

#include <string>
#include <vector>

#include "platform/automation.h"

namespace mobi::editor {

// The first action naming a menu entry or toolbar button that does not exist, as a message
// (UTF-8); empty when all exist.
std::string unknownEditorTarget(const std::vector<platform::InputAction>& actions);

}  // namespace mobi::editor
