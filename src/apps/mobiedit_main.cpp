// MOBIEDIT: for now its command line, which builds projects and renders sheets without a window.

#include <cstdio>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "editor/cli/command_line.h"
#include "platform/application.h"
#include "platform/automation_options.h"

int main(int argc, char** argv) {
  mobi::platform::Application app(argc, argv, "MOBIEDIT");
  mobi::platform::AutomationOptions options;
  std::string error;
  if (!mobi::platform::parseAutomationOptions(argc, argv, options, error) ||
      !mobi::platform::startAutomation(options, error)) {
    std::fprintf(stderr, "MOBIEDIT: %s\n", error.c_str());
    return 2;
  }
  std::vector<std::string> args;
  for (const std::string& part : options.rest) args.push_back(mobi::fromUtf8(part));
  int code = mobi::editor::runCommandLine(args);
  mobi::platform::finishAutomation();
  return code;
}
