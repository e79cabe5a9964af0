// MOBIEDIT: the editor's window, or its command line, which builds projects and renders sheets
// without a window.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "editor/cli/command_line.h"
#include "editor/ui/editor_automation.h"
#include "editor/ui/editor_shell.h"
#include "platform/application.h"
#include "platform/automation.h"
#include "platform/automation_options.h"
#include "platform/platform_context.h"

namespace {

bool given(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return true;
  return false;
}

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// The command-line build and render open no window, so they also run where no display is, as
// on a build server: without a display and without a platform of the user's choice they take
// the offscreen one. A mistyped command must then be reported with the usage, not end in a
// failed start of Qt.
void chooseWindowlessPlatform(int argc, char** argv) {
  if (given(argc, argv, "-platform") || std::getenv("QT_QPA_PLATFORM") || hasDisplay()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// The editor's window is for a person at a display, or for an input file that plays one.
// Elsewhere (no display, or a windowless platform without input) only the command line serves.
bool windowUsable(int argc, char** argv) {
  if (given(argc, argv, "--input")) return true;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0) platform = argv[i + 1];
  if (platform &&
      (std::strncmp(platform, "offscreen", 9) == 0 || std::strncmp(platform, "minimal", 7) == 0))
    return false;
  return hasDisplay() || platform;
}

}  // namespace

int main(int argc, char** argv) {
  const bool window = windowUsable(argc, argv);
  chooseWindowlessPlatform(argc, argv);
  mobi::platform::Application app(argc, argv, "MOBIEDIT");
  mobi::platform::PlatformContext context;
  // The automation options go to the automation; everything else is the editor's own.
  std::vector<char*> automation = {argv[0]};
  std::vector<std::string> args;
  mobi::editor::EditorOptions editor;
  for (int i = 1; i < argc; ++i) {
    bool withValue =
        std::strcmp(argv[i], "--trace") == 0 || std::strcmp(argv[i], "--input") == 0 ||
        std::strcmp(argv[i], "--snapshot") == 0 || std::strcmp(argv[i], "--max-time") == 0 ||
        std::strcmp(argv[i], "--print-to") == 0 || std::strcmp(argv[i], "--print-dpi") == 0 ||
        std::strcmp(argv[i], "--print-page") == 0;
    if (withValue || std::strcmp(argv[i], "--virtual-time") == 0) {
      automation.push_back(argv[i]);
      if (withValue && i + 1 < argc) automation.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--settings") == 0 && i + 1 < argc) {
      editor.settingsPath = mobi::fromUtf8(argv[++i]);
    } else {
      args.push_back(mobi::fromUtf8(argv[i]));
    }
  }
  mobi::platform::AutomationOptions options;
  std::string error;
  if (!mobi::platform::parseAutomationOptions(static_cast<int>(automation.size()),
                                              automation.data(), options, error) ||
      !mobi::platform::startAutomation(context, options, error)) {
    std::fprintf(stderr, "MOBIEDIT: %s\n", error.c_str());
    return 2;
  }
  // Files on the command line open in the editor; "--build", "--render" and "--help" are the
  // command line's own.
  bool commands = !args.empty() && args[0].rfind("--", 0) == 0;
  if (window && !commands) {
    error = mobi::editor::unknownEditorTarget(context.automation().actions());
    if (!error.empty()) {
      std::fprintf(stderr, "MOBIEDIT: %s\n", error.c_str());
      mobi::platform::finishAutomation(context);
      return 2;
    }
    editor.files = args;
    int code = mobi::editor::runEditor(context, editor);
    mobi::platform::finishAutomation(context);
    return code;
  }
  int code = mobi::editor::runCommandLine(context, args);
  mobi::platform::finishAutomation(context);
  return code;
}
