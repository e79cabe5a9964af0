#include "install/setup/setup_install.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "install/copy_pass.h"
#include "install/install_paths.h"
#include "install/program_items.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace mobi::install::setup {

namespace {

// Copies one example directory of the distribution into the installation directory. A
// distribution without it is incomplete: the user hears so, and the installation counts as
// failed, rather than ending in success with menu entries that start nothing.
bool copyExamples(platform::Trace& trace, SetupState& state, SetupView& view,
                  const std::string& target, std::string_view directory) {
  const std::string from = state.sourceDirectory + std::string(directory) + "\\";
  const std::string to = target + std::string(directory);
  if (!dosfs::directoryExists(to)) makeDirectories(to);
  if (!dosfs::directoryExists(from)) {
    trace.line("missing " + platform::Trace::quote(from));
    platform::messageBox(platform::kIconExclamation,
                         fromUtf8("Der Ordner ") + std::string(directory) +
                             fromUtf8("\\ fehlt in der Distribution:|die Beispiele darin "
                                      "werden nicht installiert."),
                         1, " &OK ");
    state.error = true;
    return false;
  }
  CopyPassOptions options;
  options.expandArchives = false;
  options.showFile = [&view](const std::string& name) { view.showCurrentFile(name); };
  copyPass(trace, from, to + "\\", state.error, options);
  return true;
}

// The player in DEMO. Ours is not one file: it finds its libraries and its media module beside
// itself, which a lone copy in DEMO would not. A relative link to the installation's player
// runs that one (in DEMO, where the menu entry starts it) and keeps the installation movable;
// where the file system has no links, a copy as before.
void placeDemoPlayer(platform::Trace& trace, const std::string& target, const std::string& demo) {
  const std::string player(kPlayer);
  std::optional<fs::path> link = resolvePath(demo + player);
  std::error_code ec;
  if (link && dosfs::fileExists(target + player)) {
    fs::remove(*link, ec);
    fs::create_symlink(fs::path("..") / player, *link, ec);
    if (!ec) {
      trace.line("linked " + platform::Trace::quote(demo + player) + " -> " +
                 platform::Trace::quote(target + player));
      return;
    }
  }
  copyFile(trace, target + player, demo + player);
}

}  // namespace

const std::vector<std::string>& compressedDistributionFiles() {
  // The editor, its help (the page its help viewer shows, and the one on using the help), the
  // player, the presentation installer and the media and print modules the programs load.
  static const std::vector<std::string> files = {"MOBIEDIT.EXE", "MOBIEDIT.HTM", "WINHELP.HTM",
                                                 "MOBIPLAY.EXE", "MOBISET.EXE",  "MOBIMEDIA.SO",
                                                 "MOBIPRINT.SO"};
  return files;
}

std::string compressedName(std::string_view name) {
  std::string out(name);
  if (!out.empty()) out.back() = '_';
  return out;
}

bool isPlainDistributionFile(std::string_view name) {
  return !name.empty() && name.back() != '_' && name != kSetupProgram && name != kSetupLink;
}

void runSetupInstall(platform::PlatformContext& context, SetupState& state, SetupView& view) {
  platform::Trace& trace = context.trace();
  const std::string registered =
      installationDirectory(view.directoryField(), state.settings.defaultDirectory);
  {
    platform::BusyCursor busy;
    state.error = false;
    // A directory that cannot be made is not reported here: the copies into it fail.
    if (!dosfs::directoryExists(registered)) makeDirectories(registered);
    const std::string target = registered + "\\";
    state.quit = true;

    CopyPassOptions plain;
    plain.expandArchives = false;
    plain.showFile = [&view](const std::string& name) { view.showCurrentFile(name); };
    plain.include = [](const std::string& name) { return isPlainDistributionFile(name); };
    if (!copyPass(trace, state.sourceDirectory, target, state.error, plain)) state.error = true;
    for (const std::string& name : compressedDistributionFiles()) {
      view.showCurrentFile(name);
      if (copyFile(trace, state.sourceDirectory + compressedName(name), target + name) < 0)
        state.error = true;
    }

    SetupSettings& settings = state.settings;
    if (view.examplesWanted()) {
      if (copyExamples(trace, state, view, target, kDemoDirectory)) {
        const std::string demo = target + std::string(kDemoDirectory) + "\\";
        placeDemoPlayer(trace, target, demo);
        settings.items[kFirstExampleItem] = {"Katalog", "MOBIPLAY.EXE MOBISHOW.PRX"};
        settings.items[kFirstExampleItem + 1] = {"Lernprogramm", "MOBIPLAY.EXE MOBIEDIT.PRX"};
      }
      copyExamples(trace, state, view, target, kExampleDirectory);
    }
    view.showCurrentFile("alle Dateien kopiert!");
  }
  std::string finalText;
  if (state.error) {
    finalText = installWarningText();
    state.quit = false;
  } else {
    finalText = installSuccessText();
  }
  Registration registration;
  registration.group = state.settings.group;
  registration.directory = registered;
  registration.items.assign(state.settings.items.begin(), state.settings.items.end());
  registration.demoFrom = kFirstExampleItem;
  // The one pending window message the registration serves after each AddItem.
  registration.afterAdd = [&context] { context.events().processPending(); };
  registerProgramItems(context, registration);
  platform::messageBox(platform::kIconExclamation, finalText, 1, "&Weiter");
}

}  // namespace mobi::install::setup
