#pragma once
// The program-group service in place of the old Program Manager. It takes the same DDE command
// texts ("[CreateGroup(<group>,<dir>)]", "[DeleteItem(<name>)]", "[AddItem(<command>,<name>)]")
// and carries them out as freedesktop menu entries of the user: a menu directory for each group
// (a .directory entry under $XDG_DATA_HOME/desktop-directories and a merged menu file under
// $XDG_CONFIG_HOME/menus/applications-merged) and one .desktop entry under
// $XDG_DATA_HOME/applications for each item. Texts are Windows-1252.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mobi::platform {

// The directories the entries go to, from the environment (XDG_DATA_HOME, else
// ~/.local/share; XDG_CONFIG_HOME, else ~/.config). Native paths.
struct MenuDirectories {
  std::string applications;        // .desktop entries
  std::string desktopDirectories;  // .directory entries
  std::string mergedMenus;         // menu files merged into the applications menu
  std::string icons;               // the program icon
  static MenuDirectories fromEnvironment();
};

class ProgramManagerConversation {
 public:
  // Each file written (+) or removed (-) with its native path; traced by default.
  using FileReport = std::function<void(char change, const std::string& nativePath)>;

  explicit ProgramManagerConversation(
      MenuDirectories directories = MenuDirectories::fromEnvironment());

  // The initiate for application and topic "PROGMAN": answered only when the menu directories
  // can be created and written. False means nobody answered.
  bool initiate(std::string_view application, std::string_view topic);
  // Carries out one execute text of one or more bracketed commands; true for a positive
  // acknowledgement (every command done), false for a negative one or without a conversation.
  bool execute(std::string_view commands);
  void terminate();

  void setFileReport(FileReport report) { m_report = std::move(report); }

 private:
  bool runCommand(std::string_view name, const std::vector<std::string>& args);
  bool createGroup(const std::string& group);
  bool deleteItem(const std::string& name);
  bool addItem(const std::string& commandLine, const std::string& name);
  bool writeMenu();
  bool writeIcon();
  bool writeEntry(const std::string& nativePath, const std::string& text);
  bool removeEntry(const std::string& nativePath);

  MenuDirectories m_dirs;
  bool m_connected = false;
  std::string m_group;    // the active group, Windows-1252 as given
  std::string m_groupId;  // its file name stem
  std::string m_iconName;
  FileReport m_report;
};

// The file name stem a group or item name is stored under: "mobi-" and the name in lower-case
// letters and digits, other characters as "-" (umlauts spelled out).
std::string menuFileStem(std::string_view cp1252Name);

// A command line "<program> <arguments>" whose program is found through the DOS path layer (the
// longest part up to a blank that names an existing file, so paths with blanks work): the
// native program path and the arguments as written. Empty program when none is found.
struct NativeCommand {
  std::string program;  // native path
  std::string arguments;
};
NativeCommand nativeCommandLine(std::string_view commandLine);

}  // namespace mobi::platform
