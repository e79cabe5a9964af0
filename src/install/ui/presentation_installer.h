#pragma once

#include "platform/platform_context.h"

namespace mobi::install::ui {

// MOBISET: the title screen, the dialog and the installation; returns the exit code.
int presentationInstallerMain(platform::PlatformContext& context);

}  // namespace mobi::install::ui
