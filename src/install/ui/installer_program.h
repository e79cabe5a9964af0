#pragma once
// The frame of both installer programs: the application, the automation options (their only
// arguments) and the automation's end around the program's own run.

#include "platform/platform_context.h"

namespace mobi::install::ui {

// Returns the exit code: the body's, or 2 for a malformed command line.
int runInstallerProgram(int argc, char** argv, const char* name,
                        int (*body)(platform::PlatformContext&));

}  // namespace mobi::install::ui
