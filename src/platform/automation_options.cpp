/*
 * Reads the automation options from the command line and applies them to a run's context.
 * parseAutomationOptions only fills the options and checks their form; startAutomation then opens
 * files, creates directories and sets the clock and the time limit. finishAutomation ends the
 * trace once the run is over. Both steps report failure as false with a message.
 */
#include "platform/automation_options.h"

#include <cstring>
#include <filesystem>

#include "platform/context_access.h"
#include "platform/platform_context.h"
#include "platform/printer.h"

namespace mobi::platform {

namespace {

// Ten minutes. Used only when time is virtual and --max-time was not given.
constexpr long long kDefaultVirtualLimitMs = 600000;

// --snapshot DIR of the run.
struct SnapshotDirectory {
  std::string directory;
};

// Digits only, without a sign. The size is tested before each multiplication, so the value stays
// near 10^13 at most and can't overflow a long long.
bool parseMs(const char* text, long long& value) {
  if (!*text) return false;
  value = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9' || value > 1000000000000LL) return false;
    value = value * 10 + (*p - '0');
  }
  return true;
}

}  // namespace

bool parseAutomationOptions(int argc, char** argv, AutomationOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    // Takes the following argument and moves i past it. That argument is used whatever it looks
    // like, so `--trace --input` writes a trace to a file named "--input".
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (!std::strcmp(a, "--trace")) {
      if (!value(o.tracePath)) return false;
    } else if (!std::strcmp(a, "--input")) {
      if (!value(o.inputPath)) return false;
    } else if (!std::strcmp(a, "--snapshot")) {
      if (!value(o.snapshotDir)) return false;
    } else if (!std::strcmp(a, "--virtual-time")) {
      o.virtualTime = true;
    } else if (!std::strcmp(a, "--max-time")) {
      std::string ms;
      long long v = 0;
      if (!value(ms)) return false;
      if (!parseMs(ms.c_str(), v)) {
        error = "--max-time needs a number of milliseconds";
        return false;
      }
      o.maxTimeMs = v;
    } else if (!std::strcmp(a, "--print-to")) {
      if (!value(o.printToDir)) return false;
    } else if (!std::strcmp(a, "--print-dpi")) {
      std::string dpi;
      long long v = 0;
      if (!value(dpi)) return false;
      // The upper bound also makes the later cast to int exact.
      if (!parseMs(dpi.c_str(), v) || v < 10 || v > 1200) {
        error = "--print-dpi needs a resolution from 10 to 1200";
        return false;
      }
      o.printDpi = static_cast<int>(v);
    } else if (!std::strcmp(a, "--print-page")) {
      std::string page;
      long long w = 0, h = 0;
      if (!value(page)) return false;
      // Splits "800x600" at the first x. A second x lands in the height, where parseMs refuses it.
      // Zero is refused too, so 0 x 0 can only be the default.
      size_t x = page.find('x');
      if (x == std::string::npos || !parseMs(page.substr(0, x).c_str(), w) ||
          !parseMs(page.substr(x + 1).c_str(), h) || w < 1 || h < 1 ||
          !PixelImage::sizeAllowed(w, h)) {
        error = "--print-page needs a page size in pixels, WxH";
        return false;
      }
      o.printPageWidth = static_cast<int>(w);
      o.printPageHeight = static_cast<int>(h);
    } else if (!std::strncmp(a, "--", 2) && a[2]) {
      error = std::string("unknown option ") + a;
      return false;
    } else {
      // A bare "--" and words with a single dash end up here, left for the program to judge.
      o.rest.push_back(a);
    }
  }
  return true;
}

// Nothing is undone on failure: a trace already opened, for instance, stays open when the input
// file turns out to be malformed.
bool startAutomation(PlatformContext& context, const AutomationOptions& o, std::string& error) {
  if (!o.tracePath.empty() && !context.trace().open(o.tracePath)) {
    error = "cannot write trace file " + o.tracePath;
    return false;
  }
  Automation& automation = context.automation();
  // load fills in the error message itself.
  if (!o.inputPath.empty() && !automation.load(o.inputPath, error)) return false;
  automation.setActive(!o.inputPath.empty() || o.virtualTime);
  context.clock().setVirtual(o.virtualTime);
  std::optional<long long> limit = o.maxTimeMs;
  if (!limit && o.virtualTime) limit = kDefaultVirtualLimitMs;
  context.events().setTimeLimit(limit);
  if (!o.snapshotDir.empty()) {
    std::error_code ec;
    // A directory that already exists is no error, so a run can write into the same place again.
    std::filesystem::create_directories(o.snapshotDir, ec);
    if (ec) {
      error = "cannot create snapshot directory " + o.snapshotDir;
      return false;
    }
    context.table<SnapshotDirectory>().directory = o.snapshotDir;
  }
  if (!o.printToDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.printToDir, ec);
    if (ec) {
      error = "cannot create print directory " + o.printToDir;
      return false;
    }
    setImagePrinting({o.printToDir, o.printDpi, {o.printPageWidth, o.printPageHeight}});
  }
  return true;
}

void finishAutomation(PlatformContext& context) {
  context.trace().line("end");
  context.trace().close();
}

// Reads from the live context, so one has to exist when this is called.
const std::string& snapshotDirectory() {
  return detail::liveContext().table<SnapshotDirectory>().directory;
}

}  // namespace mobi::platform
