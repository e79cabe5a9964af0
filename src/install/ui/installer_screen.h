#pragma once
// The installers' screen: the title picture with the dialog on it, for the snapshots of an
// automated run.

#include <QImage>

namespace mobi::install::ui {

class TitleScreen;
class InstallDialog;

// The title screen with the dialog drawn where it stands, its caption bar above it.
QImage installerScreenPicture(const TitleScreen& title, InstallDialog& dialog);

}  // namespace mobi::install::ui
