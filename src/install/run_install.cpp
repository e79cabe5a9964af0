#include "install/run_install.h"

#include <filesystem>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "install/copy_pass.h"
#include "install/install_paths.h"
#include "install/program_items.h"
#include "platform/busy_cursor.h"
#include "platform/dialogs.h"
#include "platform/events.h"

namespace mobi::install {

std::string installWarningText() {
  return fromUtf8(
      " ACHTUNG: Während des installierens|ist ein Fehler Aufgetreten!! Platte voll??| "
      "|Installation bitte wiederholen!");
}

std::string installSuccessText() { return "Die Installierung wurde erfolgreich|abgeschlossen!|"; }

bool makeDirectories(const std::string& dosPath) {
  auto native = resolvePath(dosPath);
  if (!native) return false;
  std::error_code ec;
  std::filesystem::create_directories(*native, ec);
  return std::filesystem::is_directory(*native, ec);
}

void runInstall(platform::PlatformContext& context, InstallerState& state, InstallView& view) {
  std::string finalText;
  {
    platform::BusyCursor busy;
    state.abort = false;
    std::string target =
        installationDirectory(view.directoryField(), state.settings.defaultDirectory);
    // A directory that cannot be made is not reported here: the copies into it fail.
    if (!dosfs::directoryExists(target)) makeDirectories(target);
    const std::string registered = target;
    target += '\\';
    state.quit = true;

    const std::string marker = target + kEndMarker;
    // The marker of an earlier installation must not end the first pass.
    if (dosfs::anyExists(marker) && !dosfs::removeFile(marker)) {
      platform::messageBox(platform::kIconExclamation, installWarningText(), 1, "&Weiter");
      return;
    }
    CopyPassOptions options;
    options.showFile = [&view](const std::string& name) { view.showCurrentFile(name); };
    bool lastDisk = false;
    while (!lastDisk && !state.abort) {
      if (!copyPass(context.trace(), state.sourceDirectory, target, state.abort, options)) {
        // The diskette cannot be read at all: an unexpected failure ends the program.
        view.showCurrentFile("");
        platform::messageBox(platform::kIconExclamation, installWarningText(), 1, "&Weiter");
        return;
      }
      lastDisk = dosfs::fileExists(marker);
      if (!lastDisk && !state.abort) {
        int chosen = platform::messageBox(
            platform::kIconStop,
            fromUtf8("Bitte nächste Diskette einlegen!| |Please insert next Disk!"), 1,
            " &OK | &Abbruch ");
        // An automated run that has no more actions cannot change the diskette: it gives up
        // instead of copying the same one for ever.
        if (chosen == 2 || context.events().inputExhausted()) state.abort = true;
      }
    }
    registerProgramItems(context, presentationRegistration(state.settings, registered));
    view.showCurrentFile("alle Dateien kopiert!");
    if (state.abort) {
      finalText = installWarningText();
      state.quit = false;
    } else {
      finalText = installSuccessText();
    }
  }
  platform::messageBox(platform::kIconExclamation, finalText, 1, "&Weiter");
}

}  // namespace mobi::install
