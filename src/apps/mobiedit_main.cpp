// MOBIEDIT: for now its command line, which builds projects and renders sheets without a window.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "editor/cli/command_line.h"
#include "platform/application.h"
#include "platform/automation_options.h"

namespace {

// The command-line build and render open no window, so they also run where no display is, as
// on a build server: without a display and without a platform of the user's choice they take
// the offscreen one. So does every other command line for now, as MOBIEDIT offers no window
// yet: a mistyped command must be reported with the usage, not end in a failed start of Qt.
void chooseWindowlessPlatform(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0) return;
  if (std::getenv("QT_QPA_PLATFORM")) return;
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

}  // namespace

int main(int argc, char** argv) {
  chooseWindowlessPlatform(argc, argv);
  mobi::platform::Application app(argc, argv, "MOBIEDIT");
  // The automation options go to the automation; everything else is the editor's own.
  std::vector<char*> automation = {argv[0]};
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    bool withValue = std::strcmp(argv[i], "--trace") == 0 || std::strcmp(argv[i], "--input") == 0 ||
                     std::strcmp(argv[i], "--snapshot") == 0 ||
                     std::strcmp(argv[i], "--max-time") == 0;
    if (withValue || std::strcmp(argv[i], "--virtual-time") == 0) {
      automation.push_back(argv[i]);
      if (withValue && i + 1 < argc) automation.push_back(argv[++i]);
    } else {
      args.push_back(mobi::fromUtf8(argv[i]));
    }
  }
  mobi::platform::AutomationOptions options;
  std::string error;
  if (!mobi::platform::parseAutomationOptions(static_cast<int>(automation.size()),
                                              automation.data(), options, error) ||
      !mobi::platform::startAutomation(options, error)) {
    std::fprintf(stderr, "MOBIEDIT: %s\n", error.c_str());
    return 2;
  }
  int code = mobi::editor::runCommandLine(args);
  mobi::platform::finishAutomation();
  return code;
}
