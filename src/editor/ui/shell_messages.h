#pragma once
// The editor's message catalogue on the platform's message box: the codes the document model
// asks through its sink, and those of the shell itself (0 the error handler, 1 the quit
// question, 19 and 20 for a project without sheets).

#include <string>
#include <string_view>

#include "editor/model/message_catalogue.h"

namespace mobi::editor {

// Shows a message of the catalogue; returns the pressed button, 1 for the first.
int showMessage(const Message& message);

// Message 0: "Systemfehler Nr.:" error number "|" location code "|" "ist Aufgetreten!".
Message systemErrorMessage(int errorNumber, int locationCode);
// Message 1: the quit question with the program title.
Message quitMessage(std::string_view programTitle);
// Message 19 (a sheet window is open) and 20: the project holds no sheet yet.
Message noSheetInProjectMessage(bool sheetOpen);
// When the help viewer cannot be started.
void showHelpFailure();

}  // namespace mobi::editor
