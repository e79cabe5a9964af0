// Runs arbitrary bytes as a script: the line reader, the splitter, the keyword search and the
// dispatcher with its traps. Commands that reach outside the run (programs, files, help) are left
// out of the inputs, so the fuzzer cannot start or delete anything.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cp1252.h"
#include "platform/application.h"
#include "platform/platform_context.h"
#include "player/interpreter.h"
#include "player/presentation.h"
#include "scratch_directory.h"

namespace {

bool reachesOutside(const std::string& upper) {
  for (const char* k :
       {"EXEC(", "DELETE(", "COPY(", "MAKEDIR(", "HILFE(", "RUN(", "PRINTTEXT(", "HARDCOPY("})
    if (upper.find(k) != std::string::npos) return true;
  return false;
}

// The run's services, on virtual time. Never destroyed, as the application below.
mobi::platform::PlatformContext& fuzzContext() {
  static auto* context =
      new mobi::platform::PlatformContext(mobi::platform::PlatformContext::Options::null());
  return *context;
}

const std::filesystem::path& workDir() { return mobi::fuzz::scratchDirectory("mobi-script-fuzz"); }

// A sixteenth of the old standard screen. Every presentation window is cut to the screen, and
// each BEGINN() makes, fills and paints its images afresh: on this one they are small enough to
// come from the allocator's pools instead of fresh pages, and drawing and clipping take the same
// ways as on a large one.
void useSmallScreen() {
  const std::filesystem::path config = workDir() / "screen.json";
  std::ofstream(config) << R"({"screens": [{"name": "fuzz", "x": 0, "y": 0, "width": 160,)"
                           R"( "height": 120, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static int argc = 1;
  static char name[] = "script_fuzz";
  static char* argv[] = {name, nullptr};
  useSmallScreen();
  // Qt's own event dispatcher: the run serves the window system dozens of times for each input,
  // and a pass of the GLib main loop costs several times as much.
  setenv("QT_NO_GLIB", "1", 1);
  // Never destroyed: the fuzzer ends the process from its own exit handler, after which Qt's
  // devices can no longer be torn down in order.
  static auto* app = new mobi::platform::Application(argc, argv, "MOBIPLAY");
  (void)app;
  fuzzContext().automation().setActive(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string upper = mobi::upperCase(bytes);
  // Control bytes vanish when a line is read, so they cannot hide a keyword.
  std::erase_if(upper, [](char c) { return static_cast<unsigned char>(c) <= 0x0D; });
  if (reachesOutside(upper)) return 0;
  std::ofstream(workDir() / "FUZZ.PRX", std::ios::binary) << bytes;
  // The same bytes make a hostile index.
  std::ofstream(workDir() / "FUZZ.INX", std::ios::binary) << bytes;

  std::string error;
  fuzzContext().automation().parse("", error);
  auto& queue = fuzzContext().events();
  queue.discardAll();
  // The first wait ends the run, and a script that loops without waiting ends after a few dozen
  // turns (or at the next tick of the wall clock, when its turns are slow): by then its loop has
  // run all the lines it can reach.
  queue.setTimeLimit(fuzzContext().clock().nowMs() + 1);
  // One interpreter runs every input, as the editor's runs one project after the other: a run
  // starts from fresh tables, and the windows of the last one are closed before the next.
  static auto* in = new mobi::player::Interpreter(fuzzContext());
  mobi::player::runPresentation(*in, (workDir() / "FUZZ.PRX").string());
  in->closePresentation();
  return 0;
}
