#pragma once
// MOBIEDIT's command line for authors who build from scripts: --build compiles a project into
// its final script, index and link list; --render turns one sheet into PAINT.TMP. What the
// editor would show in a message box goes to standard error.

#include <string>
#include <vector>

#include "platform/platform_context.h"

namespace mobi::editor {

// The arguments after the program's own options, Windows-1252. Returns the exit code: 0 done,
// 1 a compile that could not finish, 2 a malformed command line.
int runCommandLine(platform::PlatformContext& context, const std::vector<std::string>& args);

}  // namespace mobi::editor
