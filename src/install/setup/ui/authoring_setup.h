#pragma once
// MOBIGO: the title screen, the dialog with the examples' check box and the installation of the
// authoring system.

#include <string>

#include "install/ui/install_dialog.h"

namespace mobi::install::setup::ui {

inline constexpr int kExamplesBox = 111;

// The setup's dialog, its directory field showing directory: 15 character heights, the
// current file under "Datei:" and the check box "Beispiele installieren", on at first.
install::ui::DialogLayout setupLayout(const std::string& directory);

// Returns the exit code.
int authoringSetupMain(platform::PlatformContext& context);

}  // namespace mobi::install::setup::ui
