/*
 * Runs the presentation installer: it reads the settings, shows the title picture and keeps the
 * dialog open over it until the quit flag is set. The settings come first because the title lines
 * and the proposed directory are taken from them.
 */
#include "install/ui/presentation_installer.h"

#include "install/install_paths.h"
#include "install/install_settings.h"
#include "install/run_install.h"
#include "install/ui/install_dialog.h"
#include "install/ui/installer_screen.h"
#include "install/ui/title_screen.h"
#include "platform/beep.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/snapshot.h"
#include "platform/snapshot_qt.h"
#include "platform/trace.h"

namespace mobi::install::ui {

int presentationInstallerMain(platform::PlatformContext& context) {
  InstallerState state;
  // Failure is not fatal: after the beep the run goes on with whatever the settings then hold.
  if (!readInstallSettings(state.settings)) platform::beep();
  platform::setDialogCaption("Installierung");

  TitleScreen title({state.settings.titleLine1, state.settings.titleLine2});
  title.showOnScreen();
  context.trace().line("title " + platform::Trace::quote(state.settings.titleLine1) + " " +
                       platform::Trace::quote(state.settings.titleLine2));
  state.sourceDirectory = sourceDirectory();

  InstallDialog dialog(
      context,
      presentationInstallerLayout(windowsDirectoryPath() + state.settings.defaultDirectory),
      &title);
  // The dialog is itself the InstallView that runInstall reads from. Quit is tested last, so it
  // closes the dialog whichever button led to it.
  dialog.setButtonHandler([&](int id) {
    if (id == kInstallButton) runInstall(context, state, dialog);
    if (id == kAbortButton) state.quit = true;
    if (state.quit) dialog.accept();
  });
  platform::setSnapshotPicture([&] { return installerScreenPicture(title, dialog); });
  platform::installSnapshotHook();
  platform::runDialog(dialog);
  platform::setSnapshotPicture(nullptr);
  return 0;
}

}  // namespace mobi::install::ui
