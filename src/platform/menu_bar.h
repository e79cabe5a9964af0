#pragma once
// The menu bar of a window, built from the menu texts of a run: pull-down menus with their
// titles, items, separator lines, greyed items and new columns. An item's identifier is its index
// in the table; choosing it posts a Menu record with that index. Text is Windows-1252.

#include <string>
#include <string_view>
#include <vector>

namespace mobi::platform {

struct MenuEntry {
  enum class Kind { Title, Item, Greyed, Separator, Column };
  Kind kind = Kind::Item;
  int index = 0;     // the entry's index in the table, the item identifier
  std::string text;  // as shown, with "&" before the mnemonic; "-" or "|" for the markers
};

// The shown form of a menu text: every "_" that is not followed by another "_" becomes "&".
std::string menuMnemonicText(std::string_view text);

// Reads the texts from index 0 up to 249: a non-empty text where a title is expected opens a
// pull-down menu, the texts after it up to the next empty one are its items, and an empty text
// where a title is expected ends the bar. "-" is a separator line, "|" a new column, a longer
// text starting with "-" a greyed item.
std::vector<MenuEntry> menuLayout(const std::string* texts, int count);

// Builds the bar and installs it in the window in place of its previous one; false when the
// window does not exist.
bool installMenuBar(int window, const std::vector<MenuEntry>& layout);
// Removes and destroys the window's menu bar.
void removeMenuBar(int window);
bool hasMenuBar(int window);

// What a bar shows, for tests and automation: whether the item exists, its shown text (with
// "&") and whether it can be chosen.
bool menuItemExists(int window, int index);
std::string menuItemText(int window, int index);
bool menuItemEnabled(int window, int index);
// Chooses an item as the user would; false when it does not exist or cannot be chosen.
bool chooseMenuItem(int window, int index);

}  // namespace mobi::platform
