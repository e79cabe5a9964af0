// MENU(, MENUINIT( and MENUKILL(: the bar a script builds and the jumps its items make.

#include <gtest/gtest.h>

#include <QMenu>

#include "player/controls_test_windows.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"

using mobi::test::ControlTestWindows;
using mobi::test::RunHarness;
using namespace mobi;
using Lines = std::vector<std::string>;

// MENU( only stores texts by number; MENUINIT( builds the bar and writes the trace. The two beeps
// for the numbers 250 and -1 therefore come before the first menu line. The empty entry 4 leaves
// no line and ends the first menu, which makes entry 5 a title. Input for the greyed item 3 and
// the title 5 is ignored, while item 6 jumps to its label.
TEST(Menu, TheExampleBarBuildsAndInfoJumps) {
  ControlTestWindows windows;
  RunHarness h;
  h.writeScript("K.PRX", {"MENU(0,Datei)", "MENU(1,Neu)", "MENU(2,-)", "MENU(3,-Drucken)",
                          "MENU(4,)", "MENU(5,Hilfe)", "MENU(6,Info)", "MENU(7,|)", "MENU(8,_Ende)",
                          "MENU(9,A__B)", "MENU(250,nie)", "MENU(-1,nie)", "MENUINIT()", "WAIT()",
                          "[MENU_6_]", "ALERT(1,info,1,OK)"});
  Lines got = h.run("K.PRX", "menu 3\nmenu 5\nmenu 6\n");
  EXPECT_EQ(got, (Lines{"beep", "beep", "menu 0 title \"Datei\"", "menu 1 item \"Neu\"",
                        "menu 2 separator \"-\"", "menu 3 greyed \"Drucken\"",
                        "menu 5 title \"Hilfe\"", "menu 6 item \"Info\"", "menu 7 column \"|\"",
                        "menu 8 item \"&Ende\"", "menu 9 item \"A_&B\"", "ignored \"menu 3\"",
                        "ignored \"menu 5\"", "jump \"[MENU_6_]\" found",
                        "msgbox icon=1 default=1 buttons=\"OK\" text=\"info\" -> 1"}));
  ASSERT_TRUE(windows.menuBar());
  ASSERT_EQ(windows.menuBar()->actions().size(), 2);
  // The column break takes a place among the actions: Info is 0, the break 1 and Ende 2.
  EXPECT_EQ(windows.menuBar()->actions()[1]->menu()->actions()[2]->text(), "&Ende");
}

TEST(Menu, KillRemovesTheBarAndEmptiesTheTexts) {
  ControlTestWindows windows;
  player::Interpreter in{mobi::test::context()};
  in.dispatch("MENU(0,Datei)");
  // The fraction of the number is dropped, so 3.7 fills slot 3.
  in.dispatch("MENU(3.7,&Hilfe)");
  EXPECT_EQ(in.tables().menu[3], "&Hilfe");
  in.dispatch("MENU(1,Neu)");
  in.dispatch("MENUINIT()");
  EXPECT_TRUE(windows.menuBar());
  EXPECT_TRUE(platform::menuItemExists(30, 1));
  in.dispatch("MENUKILL()");
  EXPECT_FALSE(windows.menuBar());
  EXPECT_FALSE(platform::hasMenuBar(30));
  // The stored texts go along with the bar, so entries of the old menu cannot turn up in the next
  // one built.
  for (const std::string& text : in.tables().menu) EXPECT_TRUE(text.empty());
}
