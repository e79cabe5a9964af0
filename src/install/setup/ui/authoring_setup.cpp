/*
 * Shows the title picture, lays the setup's dialog over it and runs that dialog until it closes.
 * The dialog is the presentation installer's layout with some rows moved and a check box added,
 * and a small adapter hands its fields to the installation. One SetupState lasts for the whole
 * run: the button handler passes it to the installation and closes the dialog once its quit flag
 * is set.
 */
#include "install/setup/ui/authoring_setup.h"

#include "install/install_paths.h"
#include "install/setup/setup_install.h"
#include "install/ui/installer_screen.h"
#include "install/ui/title_screen.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/snapshot.h"
#include "platform/snapshot_qt.h"
#include "platform/trace.h"

namespace mobi::install::setup::ui {

using install::ui::DialogControl;
using install::ui::DialogLayout;
using install::ui::InstallDialog;

namespace {

// The dialog as the installation sees it.
class DialogView : public SetupView {
 public:
  // Holds only a reference, so the dialog must outlive the view.
  explicit DialogView(InstallDialog& dialog) : m_dialog(dialog) {}
  std::string directoryField() const override { return m_dialog.directoryField(); }
  void showCurrentFile(const std::string& text) override { m_dialog.showCurrentFile(text); }
  bool examplesWanted() const override { return m_dialog.isChecked(kExamplesBox); }

 private:
  InstallDialog& m_dialog;
};

}  // namespace

// The check box takes units 40 to 52 down, where the inherited file line (47 to 57) would collide
// with it. That line therefore moves to 63 and the buttons from 60 to 80, and the dialog becomes
// taller.
DialogLayout setupLayout(const std::string& directory) {
  using Kind = DialogControl::Kind;
  using namespace install::ui;
  DialogLayout layout = presentationInstallerLayout(directory);
  layout.heightChars = 15;
  for (DialogControl& c : layout.controls) {
    switch (c.id) {
      case kInstallButton:
      case kAbortButton: c.y = 80; break;
      case kFileLabel: c = {kFileLabel, Kind::Text, "Datei:", 5, 63, 22, 10}; break;
      case kCurrentFile: c = {kCurrentFile, Kind::Text, "", 30, 63, 175, 10}; break;
      default: break;
    }
  }
  layout.controls.push_back(
      {kExamplesBox, Kind::CheckBox, "Beispiele installieren", 40, 40, 150, 12, true});
  return layout;
}

int authoringSetupMain(platform::PlatformContext& context) {
  SetupState state;
  platform::setDialogCaption("Installierung");

  install::ui::TitleScreen title({state.settings.titleLine1, state.settings.titleLine2, 15, 20});
  title.showOnScreen();
  context.trace().line("title " + platform::Trace::quote(state.settings.titleLine1) + " " +
                       platform::Trace::quote(state.settings.titleLine2));
  state.sourceDirectory = sourceDirectory();

  InstallDialog dialog(
      context, setupLayout(windowsDirectoryPath() + state.settings.defaultDirectory), &title);
  DialogView view(dialog);
  // Quit is tested after both buttons, so an installation that sets it closes the dialog just as
  // "Abbruch" does.
  dialog.setButtonHandler([&](int id) {
    if (id == install::ui::kInstallButton) runSetupInstall(context, state, view);
    if (id == install::ui::kAbortButton) state.quit = true;
    if (state.quit) dialog.accept();
  });
  platform::setSnapshotPicture([&] { return install::ui::installerScreenPicture(title, dialog); });
  platform::installSnapshotHook();
  platform::runDialog(dialog);
  // The picture function refers to the local title and dialog, so it is withdrawn before they are
  // destroyed.
  platform::setSnapshotPicture(nullptr);
  return 0;
}

}  // namespace mobi::install::setup::ui
