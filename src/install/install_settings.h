#pragma once
// The installer settings: title lines, default directory, program group and the item table,
// filled with defaults and then read from INSTALL.INI.

#include <array>
#include <string>
#include <string_view>

namespace mobi::install {

struct ProgramItem {
  std::string name;     // the title of the item in the program group
  std::string command;  // a command line relative to the installation directory
};

inline constexpr int kProgramItemCount = 51;

struct InstallSettings {
  std::string titleLine1 = "ZEP-Mobilix";
  std::string titleLine2 = "Installierung";
  std::string defaultDirectory = "MOBIEDIT";
  std::string group = "Multimedia";
  std::array<ProgramItem, kProgramItemCount> items{{{"Multimedia Runtime", "MOBIPLAY.EXE"}}};
};

// Reads the sections of an INSTALL.INI into settings. Any failure (no such file, an early end,
// a count that is no number, more item pairs than the table holds) ends the reading at once
// and returns false; the values read so far stay. The caller beeps.
bool readInstallSettings(InstallSettings& settings, std::string_view path = "INSTALL.INI");

// The same for the bytes of a file.
bool readInstallSettingsText(InstallSettings& settings, std::string_view bytes);

}  // namespace mobi::install
