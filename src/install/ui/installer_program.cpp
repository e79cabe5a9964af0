/*
 * Wraps an installer's body between the start and the end of the automation, with the Qt
 * application created first because the body needs it for its widgets.
 */
#include "install/ui/installer_program.h"

#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/automation_options.h"

namespace mobi::install::ui {

int runInstallerProgram(int argc, char** argv, const char* name,
                        int (*body)(platform::PlatformContext&)) {
  platform::Application app(argc, argv, name);
  platform::PlatformContext context;
  platform::AutomationOptions options;
  std::string error;
  // The options are parsed first; if that fails, the automation is not started and the body never
  // runs.
  if (!platform::parseAutomationOptions(argc, argv, options, error) ||
      !platform::startAutomation(context, options, error)) {
    std::fprintf(stderr, "%s: %s\n", name, error.c_str());
    return 2;
  }
  // The installers take no arguments of their own.
  int code = body(context);
  platform::finishAutomation(context);
  return code;
}

}  // namespace mobi::install::ui
