// Menu bars from the menu texts: the layout rules, mnemonics, and the bar handed to the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <array>

#include "platform/events.h"
#include "platform/menu_bar.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/test_context.h"

using namespace mobi::platform;
using Kind = MenuEntry::Kind;

namespace {

// Slots that are not listed stay empty strings, and these gaps carry meaning: an empty text closes
// a menu or ends the bar. The indices run from 0 to 250.
std::array<std::string, 251> table(std::initializer_list<std::pair<int, const char*>> texts) {
  std::array<std::string, 251> t;
  for (auto& [i, text] : texts) t[static_cast<size_t>(i)] = text;
  return t;
}

// Tuples bring their own comparison, so a whole layout can be checked against a literal list in
// one step.
std::vector<std::tuple<Kind, int, std::string>> shape(const std::vector<MenuEntry>& layout) {
  std::vector<std::tuple<Kind, int, std::string>> out;
  for (const MenuEntry& e : layout) out.emplace_back(e.kind, e.index, e.text);
  return out;
}

// The bars the window was given, as the window layer would install them.
QMenuBar* g_installed = nullptr;
int g_installs = 0;
void fakeSetMenuBar(int, QMenuBar* bar) {
  g_installed = bar;
  ++g_installs;
}

}  // namespace

TEST(MenuLayout, TitlesItemsSeparatorsGreyedAndTheEnd) {
  auto t = table({{0, "Datei"},
                  {1, "Neu"},
                  {2, "-"},
                  {3, "-Drucken"},
                  {5, "Hilfe"},
                  {6, "Info"},
                  {7, "|"},
                  {8, "_Ende"},
                  {11, "nie"}});
  // The index is the slot in the table, not the place in the result: the empty text 4 closes Datei
  // and yields no entry, so Hilfe follows with 5. A lone dash is a separator, but a dash before a
  // text makes it greyed and is dropped from the text.
  EXPECT_EQ(shape(menuLayout(t.data(), 251)),
            (std::vector<std::tuple<Kind, int, std::string>>{{Kind::Title, 0, "Datei"},
                                                             {Kind::Item, 1, "Neu"},
                                                             {Kind::Separator, 2, "-"},
                                                             {Kind::Greyed, 3, "Drucken"},
                                                             {Kind::Title, 5, "Hilfe"},
                                                             {Kind::Item, 6, "Info"},
                                                             {Kind::Column, 7, "|"},
                                                             {Kind::Item, 8, "&Ende"}}));
  // Text 9 closed the menu Hilfe; the empty text 10 where a title belongs ends the bar, so 11
  // is never read. An empty first text gives no bar at all, and text 250 is never read.
  EXPECT_TRUE(menuLayout(table({{1, "x"}}).data(), 251).empty());
  // With no gap in the table nothing ends the bar early, so the 250 entries, 0 to 249, show the
  // upper limit itself.
  auto full = table({});
  for (auto& text : full) text = "x";
  auto layout = menuLayout(full.data(), 251);
  ASSERT_EQ(layout.size(), 250u);
  EXPECT_EQ(layout.back().index, 249);
}

TEST(MenuLayout, UnderscoresBecomeMnemonics) {
  // In a double underscore the first one stays and the second becomes the ampersand, so A__B gives
  // A_&B. This holds at the end of a text too, and an ampersand already present passes unchanged.
  const std::pair<const char*, const char*> cases[] = {{"_Ende", "&Ende"},   {"A__B", "A_&B"},
                                                       {"__", "_&"},         {"x_", "x&"},
                                                       {"&Hilfe", "&Hilfe"}, {"ohne", "ohne"}};
  for (auto& [in, out] : cases) EXPECT_EQ(menuMnemonicText(in), out) << in;
}

TEST(MenuBar, InstallsChoosesAndRemoves) {
  QWidget frame;
  frame.show();
  // The registered function stands in for the window layer and keeps the bar it is handed, which
  // lets the test look at the real Qt menus.
  registerWindow(kPresentationWindow, {&frame, &frame, fakeSetMenuBar});
  // Events left in the queue would otherwise be polled in place of the menu event expected below.
  mobi::test::context().events().discardAll();
  auto t = table({{0, "Datei"}, {1, "Neu"}, {2, "-"}, {3, "-Drucken"}, {5, "_Hilfe"}, {6, "Info"}});
  ASSERT_TRUE(installMenuBar(kPresentationWindow, menuLayout(t.data(), 251)));
  ASSERT_TRUE(g_installed);
  // The size is asserted first because the next lines index into the actions.
  ASSERT_EQ(g_installed->actions().size(), 2);
  EXPECT_EQ(g_installed->actions()[1]->text(), "&Hilfe");
  QMenu* datei = g_installed->actions()[0]->menu();
  ASSERT_TRUE(datei);
  ASSERT_EQ(datei->actions().size(), 3);
  EXPECT_TRUE(datei->actions()[1]->isSeparator());
  EXPECT_EQ(menuItemText(kPresentationWindow, 3), "Drucken");
  EXPECT_FALSE(menuItemEnabled(kPresentationWindow, 3));
  // A greyed item can be found and read but not chosen. It must not queue an event either, as the
  // first one polled below has to be that of item 6.
  EXPECT_FALSE(chooseMenuItem(kPresentationWindow, 3));
  EXPECT_FALSE(menuItemExists(kPresentationWindow, 5));  // a title is no item
  EXPECT_TRUE(chooseMenuItem(kPresentationWindow, 6));
  // Lets Qt deliver whatever choosing the item has set off before the program's queue is read.
  QApplication::processEvents();
  auto e = mobi::test::context().events().poll();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind, EventKind::Menu);
  EXPECT_EQ(e->menuItem, 6);
  EXPECT_EQ(e->window, kPresentationWindow);

  // A second bar replaces the first; removing hands the window no bar.
  QPointer<QMenuBar> first = g_installed;
  // A count of 5 ends the table after text 4, so only the menu Datei is built and item 6 is gone.
  // The QPointer turns null once the old bar is destroyed, which proves that replacing it also
  // deletes it.
  ASSERT_TRUE(installMenuBar(kPresentationWindow, menuLayout(t.data(), 5)));
  EXPECT_FALSE(first);
  EXPECT_FALSE(menuItemExists(kPresentationWindow, 6));
  removeMenuBar(kPresentationWindow);
  // Removal goes through the same registered function, this time with a null bar.
  EXPECT_EQ(g_installed, nullptr);
  EXPECT_FALSE(hasMenuBar(kPresentationWindow));
  // No window is registered here under 27, so there is nothing to take a bar and the call reports
  // failure.
  EXPECT_FALSE(installMenuBar(27, {}));
  // The registry holds pointers to the local frame, so the entry has to go before the frame is
  // destroyed at the end of the test.
  unregisterWindow(kPresentationWindow);
}
