// MOBIPLAY: plays a presentation script.

#include <cstdio>
#include <string>

#include "common/cp1252.h"
#include "platform/application.h"
#include "platform/automation_options.h"
#include "platform/platform_context.h"
#include "player/player_shell.h"

int main(int argc, char** argv) {
  mobi::platform::Application app(argc, argv, "MOBIPLAY");
  mobi::platform::PlatformContext context;
  mobi::platform::AutomationOptions options;
  std::string error;
  // The automation starts only once the options have been parsed. Either failure leaves its reason
  // in error and ends the program before the player runs.
  if (!mobi::platform::parseAutomationOptions(argc, argv, options, error) ||
      !mobi::platform::startAutomation(context, options, error)) {
    std::fprintf(stderr, "MOBIPLAY: %s\n", error.c_str());
    return 2;
  }
  std::string commandLine;
  // Joins the remaining arguments with single blanks: "A" and "B" become "A B".
  for (const std::string& part : options.rest) {
    if (!commandLine.empty()) commandLine += ' ';
    commandLine += mobi::fromUtf8(part);
  }
  int code = mobi::player::playerMain(context, commandLine);
  // Runs after the player returns, whatever its exit code.
  mobi::platform::finishAutomation(context);
  return code;
}
