// MOBISET: installs a presentation package (INSTALL.EXE in every package).

#include "install/ui/installer_program.h"
#include "install/ui/presentation_installer.h"

int main(int argc, char** argv) {
  return mobi::install::ui::runInstallerProgram(argc, argv, "MOBISET",
                                                mobi::install::ui::presentationInstallerMain);
}
