#pragma once
// MOBIPLAY from program start to program end.

#include <string>

#include "platform/platform_context.h"

namespace mobi::player {

// Runs the script the command line names, else the only ".PRX" file of the current directory,
// else the one the user chooses. Returns the exit code.
int playerMain(platform::PlatformContext& context, const std::string& commandLine);

}  // namespace mobi::player
