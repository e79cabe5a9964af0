#pragma once
// Pop-up menus at the mouse: a person picks an entry; in an automated run the input's
// `popup "<entry>"|cancel` does.

#include <string>
#include <vector>

namespace mobi::platform {

struct PopupEntry {
  enum class Kind { Entry, Title, Separator };
  Kind kind = Kind::Entry;
  std::string text;  // Windows-1252, "&" before the shortcut letter
  bool enabled = true;
};

// Shows the menu at client coordinates of the registered window and returns the index of the
// chosen entry, -1 when the menu closed without a choice. A title is shown bold and can never
// be chosen. Traced `popup "<entries>"` as it opens (the entries as shown joined by "|", a
// separator as "-", a greyed entry in brackets) and `popup -> "<entry>"|cancel`.
//
// Automated: the next action answers when it is a `popup`; any other action cancels the menu
// and stays for what comes next. A `popup` naming a greyed or missing entry is traced
// `ignored` and the menu waits on, as a click on a greyed entry leaves it open.
int popupMenu(int window, int x, int y, const std::vector<PopupEntry>& entries);

// The entries as the trace shows them.
std::string popupDescription(const std::vector<PopupEntry>& entries);

}  // namespace mobi::platform
