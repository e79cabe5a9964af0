#pragma once

namespace mobi::install::ui {

// MOBISET: the title screen, the dialog and the installation; returns the exit code.
int presentationInstallerMain();

}  // namespace mobi::install::ui
