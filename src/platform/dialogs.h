#pragma once
// The message box and the file chooser of all programs.

#include <functional>
#include <string>
#include <string_view>

namespace mobi::platform {

// Icon codes of the message box.
enum MessageIcon {
  kIconNone = 0,
  kIconExclamation,
  kIconQuestion,
  kIconStop,
  kIconInformation,
  kIconProgram
};

// A modal box: "|" in the text starts a new line, the text is cut after 1000 characters; the
// button list names the buttons left to right, separated by "|", "&" marking the shortcut
// letter and blanks kept. Pending window messages are processed before it shows. Returns the
// 1-based number of the chosen button.
int messageBox(int icon, std::string_view text, int defaultButton, std::string_view buttons);

// The file chooser for one pattern ("*.PRX"); an empty result means cancelled.
std::string chooseFile(std::string_view pattern, std::string_view title);

// The editor's file choosers: the filter "<label> (<pattern>)" and "Alle Dateien (*.*)"; open
// asks for an existing file; save asks before overwriting and adds the pattern's last three
// characters as the extension. An empty result means cancelled. Traced as the chooser above.
struct FileDialogSpec {
  std::string label;    // "Blatt"
  std::string pattern;  // "*.BLT", or several: "*.BMP;*.DIP"
  std::string title;    // "Blatt laden"
  bool save = false;
  bool allFiles = true;
};
std::string chooseFile(const FileDialogSpec& spec);

// Called before every message box shows (the snapshots of an automated run); nullptr for none.
void setBeforeMessageBoxHook(std::function<void()> hook);

// The caption of the program's boxes ("MOBIPLAY").
void setDialogCaption(std::string_view caption);

}  // namespace mobi::platform
