// "Menü-Designer" played as an author would: the buttons, the grid's own editing, the action
// definition, and what the project list holds afterwards.

#include "editor/ui/dialogs/menu_designer_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "common/cp1252.h"
#include "editor/model/fakes.h"
#include "support/dialog_play.h"

using mobi::fromUtf8;
using mobi::editor::ProjectSheets;
using mobi::editor::runMenuDesigner;
using mobi::test::playDialogs;
using mobi::test::traced;

namespace {

// The byte 0x03 stands between the records of a project list. It is a std::string rather than a
// char array so that "A.BLT" + S concatenates.
const std::string S = "\x03";
// A record that is not a menu. The cases use it to show that the designer leaves such records as
// they were.
const std::string kProperties = "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0";

// One script with the project list before and after it. The lists are compared whole, so the order
// of records and stray blanks count as well.
struct Case {
  const char* name;
  std::string list;   // the project list on opening
  // nullptr marks the two cases that type 300 characters; the loop below builds their script.
  const char* input;  // UTF-8
  std::string want;   // the project list afterwards
  int beeps;
};

// Runs the designer on the project slot under a script and returns the trace. The dialog runs
// inside the lambda, so the model holds the final list once this returns. With the default define,
// the script can answer a dialog titled "Aktion definieren"; the failure test passes a definer of
// its own.
std::vector<std::string> play(mobi::SheetModel& model, const std::string& input,
                              const mobi::editor::ActionDefiner& define = {}) {
  return playDialogs(input, [&] {
    ProjectSheets sheets{model.content(mobi::kProjectSlot), {}};
    runMenuDesigner(nullptr, model, sheets, define);
  });
}

// Counts only lines that are "beep" and nothing else, so a label or message that contains the word
// does not add to the number.
int beeps(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), "beep"));
}

// Builds a menu of equal rows without actions: menuOf(2, "R") gives "MENU=R{}|R{}|".
std::string menuOf(int rows, const std::string& row) {
  std::string record = "MENU=";
  for (int i = 0; i < rows; ++i) record += row + "{}|";
  return record;
}

}  // namespace

// A menu row is its label, the action in braces and a closing "|"; a leading "- " makes it an
// entry, without it the row is a title. OK takes the menu record out of its place and appends it
// to the list: "MENU=..." before "A.BLT" ends up after it. With two menu records the first one's
// rows are stored and the second record is gone. Every other way of closing leaves the list
// untouched.
TEST(MenuDesignerDialog, ButtonsAndTheGridBuildTheMenuRecord) {
  // One title and two entries with different actions, so a row that moves without its action, or
  // an action that lands on the wrong row, shows in the result.
  const std::string neuEnde = "MENU=Datei{}|- Neu{1,}|- Ende{6,}|";
  // An empty record between two separators and two blanks at the end: a list that was split and
  // joined again on Abbruch would probably lose them, and the comparison would notice.
  const std::string odd = "A.BLT" + S + "MENU=Datei{}|- Ende{6,}|" + S + S + kProperties + "  ";
  // 45 characters more than the 255 a row may hold.
  const std::string x300(300, 'x');
  // The beeps are worked out by hand. Moving the first row up and the last row down beeps twice,
  // while row 2 in the same script moves silently. Without an active row six of the seven clicks
  // beep; "hinzufügen" with an empty text field neither beeps nor adds a row. Deleting from row 2
  // of three, each removal leaves another row active, so three clicks empty the menu and the
  // fourth beeps. With 1000 rows, one beep is for the refused row and one for "runter" on the
  // last.
  const Case cases[] = {
      {"no menu: OK stores the bare record", kProperties, "click \"OK\"\n",
       kProperties + S + "MENU=", 0},
      {"an empty project list gets the bare record", "", "click \"OK\"\n", "MENU=", 0},
      {"hoch on - Ende", neuEnde + S + "A.BLT", "row 3\nclick \"hoch\"\nclick \"OK\"\n",
       "A.BLT" + S + "MENU=Datei{}|- Ende{6,}|- Neu{1,}|", 0},
      {"hoch on the first row and runter on the last beep", neuEnde,
       "row 1\nclick \"hoch\"\nrow 3\nclick \"runter\"\nrow 2\nclick \"runter\"\nclick \"OK\"\n",
       "MENU=Datei{}|- Ende{6,}|- Neu{1,}|", 2},
      {"Abbruch after edits: byte for byte", odd,
       "type \"Bezeichnung:\" \"Hilfe\"\nclick \"hinzuf\xC3\xBCgen\"\nrow 1\n"
       "click \"l\xC3\xB6schen\"\ncell 1 \"Neu\"\nclick \"Abbruch\"\n",
       odd, 0},
      {"the close box counts as Abbruch", odd, "row 1\nclick \">\"\nclose\n", odd, 0},
      {"escape counts as Abbruch", odd, "row 1\nclick \"l\xC3\xB6schen\"\nkey escape\n", odd, 0},
      {"hinzufuegen below an entry makes an entry", "MENU=Datei{}|- Neu{}|",
       "type \"Bezeichnung:\" \"Ende\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \"OK\"\n",
       "MENU=Datei{}|- Neu{}|- Ende{}|", 0},
      {"hinzufuegen below a title makes a title; the field keeps its text", "MENU=Datei{}|",
       "type \"Bezeichnung:\" \"Hilfe\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \">\"\n"
       "click \"hinzuf\xC3\xBCgen\"\nclick \"OK\"\n",
       "MENU=Datei{}|- Hilfe{}|- Hilfe{}|", 0},
      {"einfuegen before an entry makes an entry, without a row at the end", neuEnde,
       "type \"Bezeichnung:\" \"Drucken\"\nclick \"einf\xC3\xBCgen\"\nrow 3\n"
       "click \"einf\xC3\xBCgen\"\nclick \"OK\"\n",
       "MENU=Datei{}|- Neu{1,}|- Drucken{}|- Ende{6,}|- Drucken{}|", 0},
      {"< and > turn rows; < on a title and > on an entry change nothing", neuEnde,
       "row 1\nclick \"<\"\nclick \">\"\nclick \">\"\nrow 2\nclick \"<\"\nclick \"OK\"\n",
       "MENU=- Datei{}|Neu{1,}|- Ende{6,}|", 0},
      {"without an active row the buttons beep", neuEnde,
       "click \"<\"\nclick \">\"\nclick \"hoch\"\nclick \"runter\"\nclick \"l\xC3\xB6schen\"\n"
       "click \"Aktion definieren\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \"OK\"\n",
       neuEnde, 6},
      {"loeschen takes the row with its action", neuEnde,
       "row 2\nclick \"l\xC3\xB6schen\"\nclick \"l\xC3\xB6schen\"\nclick \"l\xC3\xB6schen\"\n"
       "click \"l\xC3\xB6schen\"\nclick \"OK\"\n",
       "MENU=", 1},
      {"a cell typed in place counts", neuEnde, "cell 1 \"_Projekt\"\nclick \"OK\"\n",
       "MENU=_Projekt{}|- Neu{1,}|- Ende{6,}|", 0},
      {"a brace, which would open the action, is not taken", "MENU=Datei{}|",
       "type \"Bezeichnung:\" \"Hilfe {F1}\"\nclick \"hinzuf\xC3\xBCgen\"\n"
       "cell 1 \"A}|B\"\nclick \"OK\"\n",
       "MENU=Datei{}|", 1},
      {"an entry with an action", "MENU=Datei{}|- Ende{}|",
       "row 2\nclick \"Aktion definieren\"\nchoose \"Aktion definieren\" \"Programmende\"\n"
       "click \"&OK\"\nclick \"OK\"\n",
       "MENU=Datei{}|- Ende{6,}|", 0},
      {"a cancelled action definition keeps the action", neuEnde,
       "row 2\nclick \"Aktion definieren\"\nchoose \"Aktion definieren\" #7\n"
       "click \"&Abbruch\"\nclick \"OK\"\n",
       neuEnde, 0},
      {"two menus: the first opens, the second goes on OK",
       "MENU=A{}|" + S + "A.BLT" + S + "MENU=B{}|", "click \"OK\"\n", "A.BLT" + S + "MENU=A{}|", 0},
      {"two menus: Abbruch keeps both", "MENU=A{}|" + S + "A.BLT" + S + "MENU=B{}|",
       "click \"Abbruch\"\n", "MENU=A{}|" + S + "A.BLT" + S + "MENU=B{}|", 0},
      {"a menu of 1000 rows opens whole and takes no further row", menuOf(1000, "R"),
       "type \"Bezeichnung:\" \"Noch\"\nclick \"hinzuf\xC3\xBCgen\"\nrow 1000\n"
       "click \"runter\"\nclick \"OK\"\n",
       menuOf(1000, "R"), 2},
      {"rows of 300 characters keep 255", "MENU=" + x300 + "{6,}|", "click \"OK\"\n",
       "MENU=" + x300.substr(0, 255) + "{6,}|", 0},
      {"a row typed in the cell stops at 255 characters", "MENU=A{}|", nullptr,
       "MENU=" + x300.substr(0, 255) + "{}|", 0},
      {"the text field stops at 255 characters", "", nullptr, "MENU=" + x300.substr(0, 255) + "{}|",
       0},
  };
  for (const Case& c : cases) {
    // A std::string must not be constructed from a null pointer, so the null case starts as an
    // empty script and is filled in below.
    std::string input = c.input ? c.input : "";
    // Among the cases without a script, an empty list picks the text field followed by
    // "hinzufügen"; a list with a row picks typing straight into cell 1.
    if (!c.input && c.list.empty())
      input = "type \"Bezeichnung:\" \"" + x300 + "\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \"OK\"\n";
    else if (!c.input)
      input = "cell 1 \"" + x300 + "\"\nclick \"OK\"\n";
    // A new model for each case, so no list or undo state passes from one to the next.
    mobi::test::ModelFixture f;
    f.model.setContent(mobi::kProjectSlot, c.list);
    auto lines = play(f.model, input);
    EXPECT_EQ(f.model.content(mobi::kProjectSlot), c.want) << c.name;
    EXPECT_EQ(beeps(lines), c.beeps) << c.name;
    // A script that ran dry before the dialog closed would otherwise pass unnoticed whenever the
    // list happens to match.
    EXPECT_FALSE(traced(lines, "input exhausted")) << c.name;
    // Searching backwards from position 0 matches only at the start of the line. An ignored step,
    // such as a click on a disabled button, would mean that the case did not test what its name
    // says.
    for (const std::string& line : lines)
      EXPECT_EQ(line.rfind("ignored", 0), std::string::npos) << c.name << ": " << line;
  }
}

// The grid's state carries the active row as a number: #0 right after opening, when no row is
// active, and #2 once the script has gone to row 2.
TEST(MenuDesignerDialog, TracesItsRowsAndTheActiveOne) {
  mobi::test::ModelFixture f;
  f.model.setContent(mobi::kProjectSlot, "MENU=Datei{}|- Ende{6,}|");
  // OK can still be clicked after "Hilfe", which shows that asking for help leaves the designer
  // open.
  auto lines = play(f.model, "row 2\nclick \"Hilfe\"\nclick \"OK\"\n");
  const std::string title = "\"Men\xC3\xBC-Designer\"";
  EXPECT_TRUE(traced(lines, "dialog " + title + " open"));
  EXPECT_TRUE(traced(lines, "dialogstate " + title +
                                " \"&Grid\"=#0 \"&Grid 1\"=\"Datei\" \"&Grid 2\"=\"- Ende\""
                                " \"Bezeichnung:\"=\"\""));
  EXPECT_TRUE(traced(lines, "dialogstate " + title +
                                " \"&Grid\"=#2 \"&Grid 1\"=\"Datei\" \"&Grid 2\"=\"- Ende\""
                                " \"Bezeichnung:\"=\"\""));
  // The help file is not there in the test: the viewer says so.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("msgbox ", 0) == 0 && line.find("MOBIEDIT.HLP") != std::string::npos;
  }));
  EXPECT_TRUE(traced(lines, "dialog " + title + " close -> \"OK\""));
}

// An exception thrown by the action definer must reach the caller of runMenuDesigner, and the list
// must again hold the menu it opened with, without the row "Neu" added in between. The menu
// returns at the end of the list, not in its old place, so "A.BLT" comes first in the expected
// list.
TEST(MenuDesignerDialog, AFailureInsidePutsTheOldMenuBack) {
  auto failing = [](QWidget*, std::string&) -> bool { throw std::runtime_error("kaputt"); };
  const struct {
    std::string list, want;
  } cases[] = {
      {"MENU=Datei{}|" + S + "A.BLT", "A.BLT" + S + "MENU=Datei{}|"},
      {"A.BLT", "A.BLT"},  // without a menu on opening nothing comes back
  };
  for (const auto& c : cases) {
    mobi::test::ModelFixture f;
    f.model.setContent(mobi::kProjectSlot, c.list);
    bool thrown = false;
    // "hinzufügen" makes the new row the active one; without an active row "Aktion definieren"
    // would only beep and the definer would not be called.
    auto lines = playDialogs(
        "type \"Bezeichnung:\" \"Neu\"\nclick \"hinzuf\xC3\xBCgen\"\nclick \"Aktion definieren\"\n"
        "click \"OK\"\n",
        [&] {
          // The exception is caught inside the played function, so it does not pass through
          // playDialogs and the trace can still be examined afterwards.
          try {
            runMenuDesigner(nullptr, f.model, ProjectSheets{}, failing);
          } catch (const std::runtime_error&) {
            thrown = true;
          }
        });
    EXPECT_TRUE(thrown) << c.list;
    EXPECT_EQ(f.model.content(mobi::kProjectSlot), c.want);
    // The trace names the button whose action failed as the one that closed the dialog, not the
    // "OK" that follows in the script.
    EXPECT_TRUE(traced(lines, "dialog \"Men\xC3\xBC-Designer\" close -> \"Aktion definieren\""));
  }
}
