#pragma once
// The automation options every program takes: --trace FILE, --input FILE, --virtual-time,
// --max-time MS and --snapshot DIR; --print-to DIR with --print-dpi N and --print-page WxH answer
// every print dialog with an image printer.

#include <optional>
#include <string>
#include <vector>

namespace mobi::platform {

class PlatformContext;

struct AutomationOptions {
  std::string tracePath;
  std::string inputPath;
  std::string snapshotDir;
  bool virtualTime = false;
  std::optional<long long> maxTimeMs;
  std::string printToDir;
  int printDpi = 300;
  int printPageWidth = 0;  // 0 x 0: A4 at the resolution
  int printPageHeight = 0;
  std::vector<std::string> rest;  // everything else, in order (UTF-8 as given)
};

// Takes the automation options out of the arguments; false with a message when one is malformed.
bool parseAutomationOptions(int argc, char** argv, AutomationOptions& options, std::string& error);

// Opens the trace, loads the input and sets the clock; false with a message on failure.
bool startAutomation(PlatformContext& context, const AutomationOptions& options,
                     std::string& error);

// Writes the last trace line and closes the trace.
void finishAutomation(PlatformContext& context);

// Where --snapshot writes its pictures (empty when it is not given).
const std::string& snapshotDirectory();

}  // namespace mobi::platform
