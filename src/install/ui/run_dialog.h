#pragma once
// Runs one of the installers' dialogs until it closes: the user's clicks and the actions of an
// automated run both reach its buttons.

class QDialog;

namespace mobi::install::ui {

// Returns when the dialog has been closed, or when an automated run has used up its input or
// its time (the dialog is then closed).
void runInstallerDialog(QDialog& dialog);

}  // namespace mobi::install::ui
