#pragma once
// The presentation menu in the script: the "MENU(" lines with "MENUINIT()" after "BEGINN()",
// and one handler section "[MENU_<k>_]" per menu slot, which the player jumps to when the slot
// is chosen.

#include <string>
#include <string_view>
#include <vector>

#include "compiler/action_lines.h"
#include "compiler/script_text.h"

namespace mobi::compiler {

// Writes the menu lines of a "MENU=" record (the plain record, possibly empty) and returns the
// menu action list: one action text per menu slot, empty for titles without action and for the
// empty slots that close a drop-down menu.
std::vector<std::string> writeMenuLines(ScriptText& out, std::string_view menuRecord);

// Writes the handler sections of the menu action list.
void writeMenuHandlers(ScriptText& out, const JumpTargets& targets,
                       const std::vector<std::string>& actions);

}  // namespace mobi::compiler
