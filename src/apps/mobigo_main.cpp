// MOBIGO: installs the authoring system from its distribution, with its examples.

#include "install/setup/ui/authoring_setup.h"
#include "install/ui/installer_program.h"

int main(int argc, char** argv) {
  return mobi::install::ui::runInstallerProgram(argc, argv, "MOBIGO",
                                                mobi::install::setup::ui::authoringSetupMain);
}
