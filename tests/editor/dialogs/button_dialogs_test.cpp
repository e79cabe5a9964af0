// The property dialogs of buttons, lists and action fields, played as an author would.

#include "editor/ui/dialogs/button_dialogs.h"
#include "editor/ui/dialogs/object_properties.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "support/dialog_play.h"

using mobi::fromUtf8;
using mobi::editor::ProjectSheets;
using mobi::test::playDialogs;
using mobi::test::traced;

namespace {

// record and want are written as UTF-8 and converted by check, while input goes to the player as
// it stands, one step per line.
struct Case {
  const char* name;
  const char* record;
  const char* input;
  const char* want;  // UTF-8; nullptr: cancelled
};

// The call runs inside playDialogs, so got is filled by the time the lines come back. A failed
// ASSERT leaves this function but not the test: the loop that called it goes on with the next
// case.
void check(const Case& c) {
  std::optional<std::string> got;
  auto lines = playDialogs(c.input, [&] {
    got = mobi::editor::editObjectProperties(nullptr, fromUtf8(c.record), ProjectSheets{});
  });
  // No record at all is the sign of a cancelled dialog, which differs from a record returned
  // unchanged.
  if (!c.want) {
    EXPECT_FALSE(got.has_value()) << c.name;
  } else {
    // This has to be an ASSERT, since the next line dereferences got and an empty optional must
    // not be read.
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, fromUtf8(c.want)) << c.name;
  }
  // A case with the right record still fails if the trace holds this line.
  EXPECT_FALSE(traced(lines, "input exhausted")) << c.name;
}

// A text button with its position, caption and "system" set and the remaining fields empty. Cases
// that confirm it untouched expect exactly these commas back.
constexpr const char* kNewButton = "BUTTON0=20,40,120,70,Schalter,system,,,,,,,,,,";

}  // namespace

TEST(PushButtonDialog, RecordsAsTheAuthorLeavesThem) {
  // The number in the key follows the chosen kind: picking the picture button turns BUTTON0 into
  // BUTTON3, and radio turns BUTTON1 into BUTTON2. List positions count from 1 but stored actions
  // from 0, so "#2" is written as 1. Commas separate the fields, so a caption holding one brings
  // up a message, answered here by "answer 1", and the dialog stays open for a second try. A
  // cancelled file chooser empties just its own field: B.BMP goes, A.BMP stays.
  const Case cases[] = {
      {"confirmed as a picture button", kNewButton,
       "click \"&Grafikschalter\"\ntype \"Schalter-Inhalt\" \"Start\"\nclick \"1.Grafik :\"\n"
       "file \"A.BMP\"\nclick \"&OK\"\n",
       "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,"},
      {"unchanged", kNewButton, "click \"&OK\"\n", kNewButton},
      {"unchanged picture button", "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,",
       "click \"&OK\"\n", "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,"},
      {"a cancelled file removes the picture", "BUTTON3=1,2,3,4,Los,system,,,,,,A.BMP,B.BMP,1,",
       "click \"2.Grafik :\"\nfile \"\"\nclick \"&OK\"\n",
       "BUTTON3=1,2,3,4,Los,system,,,,,,A.BMP,,1,"},
      {"a record without its fields", "BUTTON0=1,2,3,4", "click \"&OK\"\n",
       "BUTTON0=1,2,3,4,,system,,,,,,,,"},
      {"the action of the action definition", kNewButton,
       "click \"Aktion definieren\"\nchoose \"Aktion definieren\" #2\nclick \"&OK\"\n"
       "click \"&OK\"\n",
       "BUTTON0=20,40,120,70,Schalter,system,,,,,,,,1,"},
      {"a comma in the caption is refused", kNewButton,
       "type \"Schalter-Inhalt\" \"Ja, gern\"\nclick \"&OK\"\nanswer 1\n"
       "type \"Schalter-Inhalt\" \"Ja gern\"\nclick \"&OK\"\n",
       "BUTTON0=20,40,120,70,Ja gern,system,,,,,,,,,,"},
      {"cancelled", kNewButton, "click \"&Textschalter\"\nclick \"&Abbruch\"\n", nullptr},
      {"check becomes radio", "BUTTON1=5,5,80,20,Ja,system,,,,,",
       "click \"&Radiobutton\"\nclick \"&OK\"\n", "BUTTON2=5,5,80,20,Ja,system,,,,,"},
      {"action field", "BUTTON6=1,2,3,4,,system,,,,,,,,7,2",
       "click \"n\xC3\xA4here Definitionen festlegen ...\"\ntype \"\" \"5\"\nclick \"&OK\"\n"
       "click \"&OK\"\n",
       "BUTTON6=1,2,3,4,,system,,,,,,,,7,5"},
      {"action field cancelled", "BUTTON6=1,2,3,4,,system,,,,,,,,7,2", "click \"&Abbruch\"\n",
       nullptr},
  };
  for (const Case& c : cases) check(c);
}

TEST(PushButtonDialog, ShowsTheRecordWhenItOpens) {
  auto lines = playDialogs("click \"&Abbruch\"\n", [&] {
    mobi::editor::editObjectProperties(nullptr, "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,",
                                       ProjectSheets{});
  });
  // Guards the index below: a shorter trace ends the test here instead of reading past the end.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1],
            "dialogstate \"Schaltereigenschaften\" \"&Textschalter\"=0 \"&Grafikschalter\"=1 "
            "\"Schalter-Inhalt\"=\"Start\" \"1.Grafik :\"=\"A.BMP\" \"2.Grafik :\"=\"\"");
}

TEST(ListDialog, EntriesWithTheirActions) {
  // Each entry is written as its text, its action in braces and a comma, so "A" without an action
  // becomes "A{},". Inside the braces byte 1B parts the action from its parameter, because a comma
  // would end the entry. The literal is split after \x1B since a hex escape would swallow the
  // digit 2. The moves case runs A,B to A,C,B by the insertion; "<" on the first and ">" on the
  // last change nothing, and "<" on the third gives A,B,C. An entry of blanks is not added.
  const Case cases[] = {
      {"an entry with an action goes through the codec", "BUTTON4=10,10,100,80,,system,,,,,,",
       "type \"Eintrag\" \"Alpha\"\nclick \"&hinzuf\xC3\xBCgen\"\nchoose \"Inhalt\" \"Alpha\"\n"
       "click \"A&ktiondef.\"\nchoose \"Aktion definieren\" #8\n"
       "click \"n\xC3\xA4here Definitionen festlegen ...\"\ntype \"\" \"2\"\nclick \"&OK\"\n"
       "click \"&OK\"\nclick \"&OK\"\n",
       "BUTTON4=10,10,100,80,,system,,,,,,Alpha{7\x1B"
       "2},"},
      {"an empty list", "BUTTON5=10,10,100,80,,system,,,,,,", "click \"&OK\"\n",
       "BUTTON5=10,10,100,80,,system,,,,,,"},
      {"A and B", "BUTTON4=1,1,9,9,,system,,,,,,",
       "type \"Eintrag\" \"A\"\nclick \"&hinzuf\xC3\xBCgen\"\ntype \"Eintrag\" \"B\"\n"
       "click \"&hinzuf\xC3\xBCgen\"\ntype \"Eintrag\" \"  \"\nclick \"&hinzuf\xC3\xBCgen\"\n"
       "click \"&OK\"\n",
       "BUTTON4=1,1,9,9,,system,,,,,,A{},B{},"},
      {"insert before the selection, then the moves at the ends", "BUTTON4=1,1,9,9,,,,,,,,A{},B{},",
       "choose \"Inhalt\" \"B\"\ntype \"Eintrag\" \"C\"\nclick \"&einf\xC3\xBCgen\"\n"
       "choose \"Inhalt\" #1\nclick \"<\"\nchoose \"Inhalt\" #3\nclick \">\"\n"
       "choose \"Inhalt\" #3\nclick \"<\"\nclick \"&OK\"\n",
       "BUTTON4=1,1,9,9,,,,,,,,A{},B{},C{},"},
      {"change keeps the action, delete removes", "BUTTON4=1,1,9,9,,,,,,,,A{1\x1B},B{},",
       "choose \"Inhalt\" #1\ntype \"Eintrag\" \"Neu\"\nclick \"&\xC3\xA4ndern\"\n"
       "choose \"Inhalt\" #2\nclick \"&l\xC3\xB6schen\"\nclick \"&OK\"\n",
       "BUTTON4=1,1,9,9,,,,,,,,Neu{1\x1B},"},
      {"cancel", "BUTTON4=1,1,9,9,,,,,,,,A{},", "click \"&l\xC3\xB6schen\"\nclick \"&Abbruch\"\n",
       nullptr},
  };
  for (const Case& c : cases) check(c);
}

TEST(ListDialog, KeepsAtMostItsLimitOfEntries) {
  // Builds entries E0 to E1999, twice what the dialog keeps, and hands them straight to the list
  // dialog without going through the choice by key.
  std::string record = "BUTTON4=1,1,9,9,,,,,,,,";
  for (int i = 0; i < 2000; ++i) record += "E" + std::to_string(i) + "{},";
  std::optional<std::string> got;
  auto lines =
      playDialogs("type \"Eintrag\" \"mehr\"\nclick \"&hinzuf\xC3\xBCgen\"\nclick \"&OK\"\n",
                  [&] { got = mobi::editor::editListBox(nullptr, record, ProjectSheets{}); });
  ASSERT_TRUE(got.has_value());
  // The list is already full when it opens, so adding "mehr" must beep.
  EXPECT_TRUE(traced(lines, "beep"));
  // E0 to E999 make 1000 entries. The commas on both sides make sure that a whole entry is
  // matched.
  EXPECT_NE(got->find(",E999{},"), std::string::npos);
  EXPECT_EQ(got->find("E1000{}"), std::string::npos);
}

TEST(ObjectProperties, TheDialogIsPickedByTheKey) {
  struct KeyCase {
    const char* record;
    const char* title;  // nullptr: no dialog
  } cases[] = {
      {"TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,A", "Text"},
      {"TEXT2=1,1,9,9,0,Arial,-17,0,400,0,0,0,A", "Text"},
      {"LAUFSCHRIFT=0,0.02,1,1,9,9,0,Arial,-17,0,400,0,0,A", "Laufschrift"},
      {kNewButton, "Schaltereigenschaften"},
      {"BUTTON2=1,1,9,9,R,system,,,,,", "Schaltereigenschaften"},
      {"BUTTON5=1,1,9,9,,system,,,,,,", "Eigenschaften"},
      {"BUTTON6=1,1,9,9,,system,,,,,,,,0,", "Aktionsdefinition"},
      {"BOX=1,1,9,9,0", nullptr},
  };
  // The script cancels whatever opens, so no record may come back, whether a dialog was shown or,
  // as for BOX, none was.
  for (const KeyCase& c : cases) {
    auto lines = playDialogs("click \"&Abbruch\"\n", [&] {
      EXPECT_FALSE(mobi::editor::editObjectProperties(nullptr, c.record, ProjectSheets{}));
    });
    // Without a dialog the trace may be empty, and the emptiness test comes first so that lines[0]
    // is read only when it exists.
    if (c.title)
      EXPECT_TRUE(traced(lines, "dialog \"" + std::string(c.title) + "\" open")) << c.record;
    else
      EXPECT_TRUE(lines.empty() || lines[0].rfind("dialog", 0) != 0) << c.record;
  }
}
