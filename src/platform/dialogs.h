#pragma once
// The message box and the file chooser of all programs.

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

// The editor's file dialogs: the filter list holds label + " (" + pattern + ")" and "Alle Dateien
// (*.*)"; the open form wants an existing file, the save form asks before overwriting and adds
// the pattern's last three characters as the default extension. Texts are Windows-1252; an
// empty result means cancelled. An input file answers it with `file`, as the chooser above.
struct FileDialogSpec {
  std::string label;    // "Blatt", "Projekt"
  std::string pattern;  // "*.BLT"
  std::string title;    // "Blatt laden"
  bool save = false;
};
std::string fileDialog(const FileDialogSpec& spec);

// Called before every message box shows (the snapshots of an automated run); nullptr for none.
void setBeforeMessageBoxHook(void (*hook)());

// The caption of the program's boxes ("MOBIPLAY").
void setDialogCaption(std::string_view caption);

}  // namespace mobi::platform
