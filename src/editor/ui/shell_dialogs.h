#pragma once
// The shell's own dialogs ("Projekt-Info", the about window) and the one function every dialog
// of the editor is run through, so that an automated run reaches them the same way.

#include <QDialog>
#include <string>

namespace mobi::editor {

// Runs the dialog modally and returns its result.
int runDialog(QDialog& dialog);

// "Projekt-Info": the project path and its number of sheets, and this system's version and free
// memory in place of the old heaps.
void showProjectInfo(const std::string& projectPath, int sheetCount);
// "&Über...": the program title.
void showAbout(const std::string& programTitle);

}  // namespace mobi::editor
