/*
 * Turns a run's table of menu texts into Qt menu bars and reports choices back as Menu events.
 * menuLayout first reduces the texts to a flat list of entries without touching Qt; installMenuBar
 * then builds the menus from such a list and hands the bar to the window. The live context holds
 * one bar per window, and the query functions find an item there by the table index stored on its
 * action. chooseMenuItem triggers that same action, so automation takes the path of a real choice.
 */
#include "platform/menu_bar.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/context_access.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/qt_text.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

constexpr int kMenuTexts = 250;  // the bar is read from these; the last slot is never shown
constexpr const char* kItemProperty = "mobiMenuItem";

struct MenuBarTable {
  // Guarded pointers: an entry reads as null once Qt has destroyed its bar, for example together
  // with the window.
  std::map<int, QPointer<QMenuBar>> bars;
};
std::map<int, QPointer<QMenuBar>>& bars() {
  return detail::liveContext().table<MenuBarTable>().bars;
}

QMenuBar* barOf(int window) {
  auto it = bars().find(window);
  return it == bars().end() ? nullptr : it->second.data();
}

QAction* findItem(int window, int index) {
  QMenuBar* bar = barOf(window);
  if (!bar) return nullptr;
  for (QAction* title : bar->actions()) {
    if (!title->menu()) continue;
    // Separators carry no index property, so they are passed over and cannot be found as items.
    for (QAction* item : title->menu()->actions())
      if (item->property(kItemProperty).isValid() && item->property(kItemProperty).toInt() == index)
        return item;
  }
  return nullptr;
}

void dropBar(QMenuBar* bar) {
  if (!bar) return;
  bar->hide();
  delete bar;
}

}  // namespace

std::string menuMnemonicText(std::string_view text) {
  std::string shown(text);
  // Of two underscores in a row the first stays and the second is judged by what follows it:
  // "_Open" becomes "&Open", and "a__b" becomes "a_&b".
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == '_' && (i + 1 >= shown.size() || shown[i + 1] != '_')) shown[i] = '&';
  return shown;
}

std::vector<MenuEntry> menuLayout(const std::string* texts, int count) {
  std::vector<MenuEntry> layout;
  int end = std::min(count, kMenuTexts);
  int i = 0;
  // For the texts "_File", "_Open", "-", "", "_Help", "", "" this yields title 0, item 1,
  // separator 2 and title 4; the empty text at 6 stands where a title is expected and ends the
  // bar.
  while (i < end && !texts[i].empty()) {
    layout.push_back({MenuEntry::Kind::Title, i, menuMnemonicText(texts[i])});
    for (++i; i < end && !texts[i].empty(); ++i) {
      const std::string& t = texts[i];
      if (t == "-")
        layout.push_back({MenuEntry::Kind::Separator, i, t});
      else if (t == "|")
        layout.push_back({MenuEntry::Kind::Column, i, t});
      else if (t[0] == '-')
        layout.push_back({MenuEntry::Kind::Greyed, i, menuMnemonicText(t.substr(1))});
      else
        layout.push_back({MenuEntry::Kind::Item, i, menuMnemonicText(t)});
    }
    ++i;  // the empty text that closed this menu; a title is expected after it
  }
  return layout;
}

bool installMenuBar(int window, const std::vector<MenuEntry>& layout) {
  const RegisteredWindow* w = registeredWindow(window);
  if (!w) return false;
  installControlAutomation();
  auto* bar = new QMenuBar;
  QMenu* menu = nullptr;
  for (const MenuEntry& e : layout) {
    switch (e.kind) {
      case MenuEntry::Kind::Title: menu = bar->addMenu(qtText(e.text)); break;
      case MenuEntry::Kind::Separator:
      // Qt menus cannot break into a new column; a separator line stands where it begins.
      case MenuEntry::Kind::Column:
        if (menu) menu->addSeparator();
        break;
      case MenuEntry::Kind::Item:
      case MenuEntry::Kind::Greyed: {
        // Entries ahead of the first title have no menu to go into and are dropped.
        if (!menu) break;
        QAction* item = menu->addAction(qtText(e.text));
        item->setProperty(kItemProperty, e.index);
        item->setEnabled(e.kind == MenuEntry::Kind::Item);
        int index = e.index;
        // The window and index are captured by value, because the layout entry is gone by the time
        // the user chooses the item.
        QObject::connect(item, &QAction::triggered, item, [window, index] {
          Event ev;
          ev.kind = EventKind::Menu;
          ev.window = window;
          ev.menuItem = index;
          detail::liveContext().events().post(ev);
        });
        break;
      }
    }
  }
  // Handing over the new bar may already destroy the old one; the guarded pointer then turns null
  // and dropBar does nothing.
  QPointer<QMenuBar> old = barOf(window);
  bars()[window] = bar;
  if (w->setMenuBar) w->setMenuBar(window, bar);
  dropBar(old);
  return true;
}

void removeMenuBar(int window) {
  QMenuBar* bar = barOf(window);
  // The entry goes first, so a lookup made while the window lets go of the bar no longer finds it.
  bars().erase(window);
  if (!bar) return;
  const RegisteredWindow* w = registeredWindow(window);
  if (w && w->setMenuBar) w->setMenuBar(window, nullptr);
  dropBar(bar);
}

bool hasMenuBar(int window) { return barOf(window) != nullptr; }

bool menuItemExists(int window, int index) { return findItem(window, index) != nullptr; }

std::string menuItemText(int window, int index) {
  QAction* item = findItem(window, index);
  return item ? fromQt(item->text()) : std::string();
}

bool menuItemEnabled(int window, int index) {
  QAction* item = findItem(window, index);
  return item && item->isEnabled();
}

bool chooseMenuItem(int window, int index) {
  QAction* item = findItem(window, index);
  if (!item || !item->isEnabled()) return false;
  item->trigger();
  return true;
}

}  // namespace mobi::platform
