// The jump and transition lists and the project dialogs, played as an author would.

#include <gtest/gtest.h>

#include <filesystem>

#include "apps/sheet_records.h"
#include "common/cp1252.h"
#include "editor/model/fakes.h"
#include "editor/ui/dialogs/flow_dialogs.h"
#include "editor/ui/dialogs/project_window_dialogs.h"
#include "support/dialog_play.h"
#include "support/temp_dir.h"

using mobi::fromUtf8;
// A using declaration cannot give a function a new name, so a constant function pointer serves as
// the short one.
constexpr auto play = mobi::test::playDialogsToTheEnd;
using mobi::test::records;
using mobi::test::traced;

namespace {

using Lines = std::vector<std::string>;
// The byte between the records of a sheet or project list. In the sums below a std::string has to
// come first: S + S alone would add two chars as integers.
constexpr char S = '\x03';

TEST(JumpDialog, OffersEndeFirstThenTheLabelsInOrder) {
  const std::string longLabel(10000, 'x');
  // Two records here are no labels and must not be listed. With ENDE in front, the positions are
  // ENDE 1, [Intro] 2, [Teil 2] 3 and the long label 4. The blanks around [Teil 2] check that it
  // is offered and stored without them.
  const std::string sheet = records({"Hintergrund=1,16777215,0,0", "[Intro]", "BOX=1,1,2,2,0",
                                     "  [Teil 2]  ", "[" + longLabel + "]"});
  // The record takes the label without its brackets: "[Teil 2]" gives GOTO(Teil 2). Confirming
  // with nothing selected returns the same empty string as cancelling.
  struct Case {
    const char* name;
    std::string content;
    std::string input;
    std::string record;
  } cases[] = {
      {"ENDE", sheet, "choose \"Sprungmarke\" \"ENDE\"\nclick \"&Einf\xC3\xBCgen\"\n",
       "GOTO(ENDE)"},
      {"a label", sheet, "choose \"Sprungmarke\" \"[Teil 2]\"\nclick \"&Einf\xC3\xBCgen\"\n",
       "GOTO(Teil 2)"},
      {"a label of 10 000 characters", sheet, "choose \"\" #4\nclick \"&Einf\xC3\xBCgen\"\n",
       "GOTO(" + longLabel + ")"},
      {"a sheet without labels", "Hintergrund=1,16777215,0,0",
       "choose \"\" #1\nclick \"&Einf\xC3\xBCgen\"\n", "GOTO(ENDE)"},
      {"nothing selected", sheet, "click \"&Einf\xC3\xBCgen\"\n", ""},
      {"cancelled", sheet, "choose \"\" #2\nclick \"&Abbruch\"\n", ""},
  };
  for (const Case& c : cases) {
    std::string record;
    Lines lines =
        play(c.input, [&] { record = mobi::editor::chooseJumpRecord(nullptr, c.content); });
    EXPECT_EQ(record, c.record) << c.name;
    EXPECT_TRUE(traced(lines, "dialog \"Sprungmarke w\xC3\xA4hlen\" open")) << c.name;
  }
}

TEST(TransitionDialog, AsksEachColourFromBlackAndKeepsTheOthers) {
  // Shared by all the steps on purpose: each dialog starts from the colours the one before left,
  // so the steps cannot be reordered or run alone.
  mobi::TransitionColours last;
  // The first number of a record is the list position less one, so "#5" is written as 4. The two
  // colours run 0,0, then 100,200 from the gradient, 255,200 when one colour is asked, and 0,200
  // after the cancelled chooser, which white then leaves alone. "Fächer" is split or spelt with
  // \x63 because its c would otherwise be read as part of the hex escape.
  struct Step {
    const char* name;
    const char* input;
    const char* record;
  } steps[] = {
      {"black asks nothing",
       "choose \"Effekt\" \"schwarz f\xC3\xBCllen\"\nclick \"&Einf\xC3\xBCgen\"\n",
       "AUSBLENDEN(0,.02,0,0,10)"},
      {"the gradient asks twice",
       "choose \"Effekt\" \"Farbverlauf\"\nclick \"&Einf\xC3\xBCgen\"\ncolour 100\ncolour 200\n",
       "AUSBLENDEN(2,.02,100,200,10)"},
      {"F\xC3\xA4"
       "cher with red keeps colour 2",
       "choose \"Effekt\" \"F\xC3\xA4\x63her\"\nclick \"&Einf\xC3\xBCgen\"\ncolour 255\n",
       "AUSBLENDEN(8,.02,255,200,10)"},
      {"a cancelled chooser gives black",
       "choose \"Effekt\" #5\nclick \"&Einf\xC3\xBCgen\"\ncolour cancel\n",
       "AUSBLENDEN(4,.02,0,200,10)"},
      {"white keeps both", "choose \"Effekt\" #2\nclick \"&Einf\xC3\xBCgen\"\n",
       "AUSBLENDEN(1,.02,0,200,10)"},
      {"nothing selected", "click \"&Einf\xC3\xBCgen\"\n", ""},
      {"cancelled", "choose \"Effekt\" #9\nclick \"&Abbruch\"\n", ""},
  };
  for (const Step& s : steps) {
    std::string record;
    Lines lines =
        play(s.input, [&] { record = mobi::editor::chooseTransitionRecord(nullptr, last); });
    EXPECT_EQ(record, s.record) << s.name;
    // The chooser must open on black even when a colour is remembered: in the step after red, last
    // holds 255 and the trace still has to start from 0.
    for (const std::string& l : lines)
      if (l.starts_with("colour ")) {
        EXPECT_TRUE(l.starts_with("colour 0 -> ")) << s.name;
      }
  }
}

// Every test gets a fresh model, messages and view from the fixture, but the cases looped over
// inside one test share them. That is why the loops set the project slot again before each case.
class ProjectDialogs : public ::testing::Test, public mobi::test::ModelFixture {
 protected:
  // Returns the trace for tests that look at what the dialog showed; the outcome itself is read
  // from the project slot.
  Lines properties(const std::string& input) {
    return play(input, [&] { mobi::editor::runProjectPropertiesDialog(nullptr, model); });
  }
  Lines projectWindow(const std::string& input) {
    return play(input, [&] { mobi::editor::runProjectWindowDialog(nullptr, model); });
  }
};

TEST_F(ProjectDialogs, PropertiesNeverStoreBelow100) {
  // The fields are width, height, size choice, title, then the flags for scroll bars, title bar
  // and close box.
  const std::string fresh = "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0";
  // The size choice is 1 for the free format, 2 for 640 x 480, 3 for 800 x 600 and 4 for 1024 x
  // 768. In the free format both 50 and the unreadable "abc" end as 100. The two flags depend on
  // each other: ticking the close box turns 0,0 into 1,1, and unticking the title bar turns 1,1
  // into 0,0. On "&OK" the record goes to the end of the list, behind the menu, and a list that
  // had none gets one titled NONAME.
  struct Case {
    const char* name;
    std::string before;
    std::string input;
    std::string after;
  } cases[] = {
      {"640 x 480", fresh,
       "choose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" \"640 x 480\"\nclick \"&OK\"\n",
       "PROJEKTEIGENSCHAFTEN=640,480,2,NONAME,1,0,0"},
      {"free format raised to 100", fresh,
       "choose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" \"freies Format\"\ntype \"breite:\" \"50\"\n"
       "type \"h\xC3\xB6he\" \"abc\"\nclick \"&OK\"\n",
       "PROJEKTEIGENSCHAFTEN=100,100,1,NONAME,1,0,0"},
      {"the close box checks the title bar, the title",
       records({"A.BLT", "PROJEKTEIGENSCHAFTEN=800,600,3,Kurs,1,0,0", "MENU=X{}|"}),
       "click \"&Schlie\xC3\x9F\x66\x65ld\"\nclick \"&automatische Schieberegeler\"\n"
       "type \"Titel\" \"Mein Kurs\"\nclick \"&OK\"\n",
       records({"A.BLT", "MENU=X{}|", "PROJEKTEIGENSCHAFTEN=800,600,3,Mein Kurs,0,1,1"})},
      {"no title bar, no close box", "PROJEKTEIGENSCHAFTEN=1024,768,4,K,1,1,1",
       "click \"&Titelzeile\"\nclick \"&OK\"\n", "PROJEKTEIGENSCHAFTEN=1024,768,4,K,1,0,0"},
      {"a comma in the title is refused", "PROJEKTEIGENSCHAFTEN=640,480,2,NONAME,1,0,0",
       "type \"Titel\" \"Ja, gern\"\nclick \"&OK\"\nanswer 1\ntype \"Titel\" \"Ja gern\"\n"
       "click \"&OK\"\n",
       "PROJEKTEIGENSCHAFTEN=640,480,2,Ja gern,1,0,0"},
      {"cancelled", fresh, "choose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" #3\nclick \"&Abbruch\"\n",
       fresh},
      {"a list without properties", "A.BLT",
       "choose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" \"800 x 600\"\nclick \"&OK\"\n",
       "A.BLT\x03PROJEKTEIGENSCHAFTEN=800,600,3,NONAME,1,0,0"},
  };
  for (const Case& c : cases) {
    model.setContent(mobi::kProjectSlot, c.before);
    properties(c.input);
    EXPECT_EQ(model.content(mobi::kProjectSlot), c.after) << c.name;
  }
  // The dialog opens on the record: 640 x 480 shows its own size.
  model.setContent(mobi::kProjectSlot, "PROJEKTEIGENSCHAFTEN=1,1,2,T,0,1,0");
  // The stored size of 1 by 1 contradicts choice 2, so the trace shows which of them fills the
  // size fields.
  Lines lines = properties("click \"&Abbruch\"\n");
  EXPECT_EQ(lines[1],
            "dialogstate \"Projekteigenschaften\" \"&automatische Schieberegeler\"=0 "
            "\"&Titelzeile\"=1 \"&Schlie\xC3\x9F\x66\x65ld\"=0 \"Titel\"=\"T\" "
            "\"Fenstergr\xC3\xB6\xC3\x9F\x65\"=\"640 x 480\" \"breite:\"=\"640\" "
            "\"h\xC3\xB6he\"=\"480\"");
}

TEST_F(ProjectDialogs, ProjectWindowMovesAndOk) {
  const std::string props = "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,0";
  // The properties come first, an empty record sits in the middle and there are two menus, so that
  // "&OK" has an untidy list to put in order.
  const std::string list =
      records({props, "A.BLT", "MENU=Eins{}|", "B.BLT", "", "MENU=Zwei{}|", "C.BLT"});
  // With A, B, C to start from, "first and last" goes to C,A,B and then C,B,A. The third case
  // presses down twice without choosing again, which reaches B,C,A only if the selection travels
  // with the item.
  struct Case {
    const char* name;
    std::string input;
    Lines items;  // the sheets after "&OK"; empty: cancelled
  } cases[] = {
      {"up on the first and down on the last",
       "choose \"Bl\xC3\xA4tter\" \"A.BLT\"\nclick \"&<  (eins hoch)\"\n"
       "choose \"Bl\xC3\xA4tter\" \"C.BLT\"\nclick \"&> (eins runter)\"\nclick \"&OK\"\n",
       {"A.BLT", "B.BLT", "C.BLT"}},
      {"first and last",
       "choose \"\" \"C.BLT\"\nclick \"&erste Pos.\"\nchoose \"\" \"A.BLT\"\n"
       "click \"&letzte Pos.\"\nclick \"&OK\"\n",
       {"C.BLT", "B.BLT", "A.BLT"}},
      {"the moved item stays selected",
       "choose \"\" \"A.BLT\"\nclick \"&> (eins runter)\"\nclick \"&> (eins runter)\"\n"
       "click \"&OK\"\n",
       {"B.BLT", "C.BLT", "A.BLT"}},
      {"delete asked and answered",
       "choose \"\" \"B.BLT\"\nclick \"&l\xC3\xB6schen\"\nclick \"&OK\"\n",
       {"A.BLT", "C.BLT"}},
  };
  for (const Case& c : cases) {
    model.setContent(mobi::kProjectSlot, list);
    projectWindow(c.input);
    // What "&OK" writes: the sheets, the properties, an empty record, then the first menu and a
    // closing separator. The empty record that stood among the sheets is gone.
    std::string want = records(c.items) + S + props + S + S + "MENU=Eins{}|" + S;
    EXPECT_EQ(model.content(mobi::kProjectSlot), want) << c.name;
  }
  // The second menu is no sheet: it is not listed, and "&OK" drops it.
  EXPECT_EQ(model.content(mobi::kProjectSlot).find("Zwei"), std::string::npos);
  // The count spans all four cases, so it also shows that none of the moves asks anything.
  EXPECT_EQ(messages.shown.size(), 1u);  // message 15 for the delete
  // "&Abbruch" gives the list back byte for byte, after a delete and a move.
  model.setContent(mobi::kProjectSlot, list);
  // The question must be answered with yes, or the list would stay whole without "&Abbruch" having
  // anything to take back.
  messages.answers = {mobi::kButtonYes};
  projectWindow(
      "choose \"\" #1\nclick \"&l\xC3\xB6schen\"\nchoose \"\" #1\n"
      "click \"&letzte Pos.\"\nclick \"&Abbruch\"\n");
  // Even the empty record and the second menu are still there, which "&OK" would have dropped.
  EXPECT_EQ(model.content(mobi::kProjectSlot), list);
}

TEST_F(ProjectDialogs, ProjectWindowLoadsAndAddsSheets) {
  mobi::test::TempDir dir;
  // One path that exists and one that does not, so that "L&aden" takes both its ways.
  const std::string a =
      dir.write("A.BLT", records({"Hintergrund=1,255,0,0", "WINEIGENSCHAFTEN=0,0"}));
  const std::string missing = dir.str() + "/FEHLT.BLT";
  const std::string fresh = dir.str() + "/NEU.BLT";
  model.setContent(mobi::kProjectSlot,
                   records({"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", a, missing}));
  // The list runs from a, missing to a, missing, fresh with the first "&Neu". The second names a,
  // which is listed, and so selects it for the delete, leaving missing, fresh. The third adds a
  // again, now at the end.
  projectWindow(
      "choose \"\" #1\nclick \"L&aden\"\nchoose \"\" #2\nclick \"L&aden\"\n"
      "click \"&Neu\"\nfile \"" +
      fresh + "\"\nclick \"&Neu\"\nfile \"" + a +
      "\"\nclick \"&l\xC3\xB6schen\"\nclick \"&Neu\"\nfile \"" + a + "\"\nclick \"&OK\"\n");
  // "L&aden" opened the first; the missing one gave message 16.
  ASSERT_EQ(messages.shown.size(), 2u);
  // The message about the missing file comes before the one for the delete, as the script loads
  // first.
  EXPECT_EQ(messages.shown[0].text, "konnte Datei nicht finden|" + missing);
  ASSERT_EQ(view.titles.size(), 2u);
  EXPECT_EQ(view.titles[0], a);
  // "&Neu": a new sheet window whose file exists at once and joins the list; a path the list
  // has already is only selected (and "&löschen" takes it out); a sheet open under the path
  // joins as it is, its file untouched.
  EXPECT_EQ(model.slot(2).title, fresh);
  EXPECT_TRUE(std::filesystem::exists(fresh));
  // The new sheet matches the file just written for it, so it must not count as changed.
  EXPECT_FALSE(model.isChanged(2));
  EXPECT_EQ(model.content(mobi::kProjectSlot),
            records({missing, fresh, a}) + S + "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0" + S + S);
  EXPECT_EQ(dir.read("A.BLT"), records({"Hintergrund=1,255,0,0", "WINEIGENSCHAFTEN=0,0"}));
  // The windows are those of a and fresh. Taking a out of the list did not close its sheet, and
  // adding it again did not open a second one.
  EXPECT_EQ(model.openSheetCount(), 2);
}

}  // namespace

TEST(RunOrderDialog, ReordersAndDeletesTheSheetsRecords) {
  mobi::test::ModelFixture f;
  int slot = f.model.newSheet();
  // The byte 1B inside the text stands for a comma, and the dialog lists it as one: the script
  // below chooses "a,b". The literal is split because b is a hex digit.
  f.model.setContent(slot, records({"Hintergrund=1,16777215,0,0", "WINEIGENSCHAFTEN=0,0",
                                    "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,a\x1b"
                                    "b",
                                    "BOX=1,1,2,2,0", "[A]"}));
  const std::string before = f.model.content(slot);
  // [A] moves ahead of the background and the text is deleted, both within one dialog closed by
  // "&OK".
  Lines lines = play(
      "choose \"Objekte\" \"[A]\"\nclick \"&erste Pos.\"\n"
      "choose \"Objekte\" \"TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,a,b\"\n"
      "click \"&l\xC3\xB6schen\"\nclick \"&OK\"\n",
      [&] { mobi::editor::runRunOrderDialog(nullptr, f.model, slot); });
  // WINEIGENSCHAFTEN is written last with a separator after it, though it stood second before and
  // was not moved by the script.
  EXPECT_EQ(f.model.content(slot), records({"[A]", "Hintergrund=1,16777215,0,0", "BOX=1,1,2,2,0"}) +
                                       S + "WINEIGENSCHAFTEN=0,0" + S);
  // A single undo brings back the move, the delete and the new place of WINEIGENSCHAFTEN together,
  // so "&OK" has to store them as one step.
  EXPECT_TRUE(f.model.undo(slot));
  EXPECT_EQ(f.model.content(slot), before);
  // Starts from the restored sheet, so the same saved content serves to show that a cancelled
  // delete leaves no mark.
  play("choose \"\" #1\nclick \"&l\xC3\xB6schen\"\nclick \"&Abbruch\"\n",
       [&] { mobi::editor::runRunOrderDialog(nullptr, f.model, slot); });
  EXPECT_EQ(f.model.content(slot), before);
}
