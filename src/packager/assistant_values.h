#pragma once
// The values the project assistant edits, which live as long as the editor runs and keep their
// values between its runs, the rules that store a page's entries, and the page order.

#include <string>
#include <string_view>

#include "compiler/link_step.h"

namespace mobi::packager {

struct InstallerTexts {
  std::string line1;  // shown large
  std::string line2;  // shown small
  std::string directory;
  std::string group;
};

struct AssistantValues {
  int options = 0;  // the compile option bits
  compiler::MediaDirectories directories = {"BILDER", "SOUNDS", "VIDEOS", "ANIMAT", "HILFE"};
  std::string projectName = "PROJEKT";
  InstallerTexts installer;
};

// When installer line 1 is blank as the assistant opens, the installer values come from the
// project: its title (the fourth field of the properties record), "Version 1.0", "PROJEKT" and
// "MULTIMEDIA".
void initialiseInstallerTexts(AssistantValues& values, std::string_view projectList);

// The project name as entered: its first 8 characters without those that would make it a path
// ("\", "/", ":" and the others no file name may hold), the part before a "." when there is
// one. Empty when nothing is left, which the assistant answers with "PROJEKT" and a beep.
std::string enteredProjectName(std::string_view entered);

// A directory name as entered: blanks removed, and a non-empty name gets a "\" at its end.
std::string enteredDirectoryName(std::string_view entered);

inline constexpr int kFirstPage = 0;
inline constexpr int kLastOptionPage = 6;
inline constexpr int kPreparePage = 7;
inline constexpr int kTargetPage = 8;

// The page that follows p on "&Weiter >", skipping the questions the options make pointless.
int nextPage(int page, int options);
// The page before p on "< &Zurück", with the mirrored rules; never below 0.
int previousPage(int page, int options);

}  // namespace mobi::packager
