#pragma once
// MOBIEDIT with its window: start-up, the main loop that routes menu commands, toolbar buttons
// and the input of sheet windows, and shut-down.

#include <string>
#include <vector>

#include "platform/platform_context.h"

namespace mobi::editor {

struct EditorOptions {
  std::string settingsPath;        // --settings FILE; empty: MOBIEDIT.CFG beside the program
  std::vector<std::string> files;  // .PRJ and .BLT files to open after start-up (Windows-1252)
};

// Runs the editor until the author quits or an automated run's input is used up; returns the
// exit code.
int runEditor(platform::PlatformContext& context, const EditorOptions& options);

}  // namespace mobi::editor
