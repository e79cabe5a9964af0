// MOBISET: installs a presentation package (INSTALL.EXE in every package).

#include <cstdio>
#include <string>

#include "install/ui/presentation_installer.h"
#include "platform/application.h"
#include "platform/automation_options.h"

int main(int argc, char** argv) {
  mobi::platform::Application app(argc, argv, "MOBISET");
  mobi::platform::AutomationOptions options;
  std::string error;
  if (!mobi::platform::parseAutomationOptions(argc, argv, options, error) ||
      !mobi::platform::startAutomation(options, error)) {
    std::fprintf(stderr, "MOBISET: %s\n", error.c_str());
    return 2;
  }
  // The installer takes no arguments of its own.
  int code = mobi::install::ui::presentationInstallerMain();
  mobi::platform::finishAutomation();
  return code;
}
