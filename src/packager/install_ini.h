#pragma once
// INSTALL.INI, the settings file the presentation installer reads: sections of a key line, a
// line with the number of value lines and the value lines, each line ended by CR LF.

#include <string>
#include <string_view>

#include "packager/assistant_values.h"

namespace mobi::packager {

inline constexpr std::string_view kInstallIni = "INSTALL.INI";

// TITEL, DDE, VERZEICHNIS and GRUPPE, in this order. The item starts the player on the final
// script, named after the project.
std::string installIniText(const InstallerTexts& installer, std::string_view projectName);

}  // namespace mobi::packager
