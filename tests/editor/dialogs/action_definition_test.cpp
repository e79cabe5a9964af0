// The action definition and the window choosers, played as an author would.

#include "editor/ui/dialogs/action_definition.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "support/dialog_play.h"
#include "support/temp_dir.h"

using mobi::fromUtf8;
using mobi::editor::ProjectSheets;
using mobi::test::playDialogs;
using mobi::test::traced;

namespace {

// One scripted run of the action dialog. The text in `given` is edited in place and must equal
// `want` afterwards, whether or not the dialog was confirmed. `input` holds one step a line and is
// passed on as UTF-8, while `given` and `want` go through fromUtf8 first.
struct Case {
  const char* name;
  const char* given;
  const char* input;
  bool confirmed;
  const char* want;  // UTF-8
};

}  // namespace

// Each action text is a number, a comma and a parameter. The entries in the script count from 1
// but the actions from 0, so choosing #14 gives "13,..." and #16 gives "15,".
TEST(ActionDefinition, ActionsAndTheirParameters) {
  // Steps named "answer 1" close a message box, so they stand only where the dialog is expected to
  // object or inform. A typed comma inside a message comes back as \x1B, which keeps it apart from
  // the comma after the number.
  const Case cases[] = {
      {"empty text gives no action", "", "click \"&OK\"\n", true, "0,"},
      {"cancel keeps the text", "7,2", "choose \"Aktion definieren\" #2\nclick \"&Abbruch\"\n",
       false, "7,2"},
      {"switching entries clears the parameter", "7,2",
       "choose \"Aktion definieren\" \"spiele Sound...\"\n"
       "choose \"Aktion definieren\" \"springe um x Bl\xC3\xA4tter...\"\nclick \"&OK\"\n"
       "answer 1\nclick \"&Abbruch\"\n",
       false, "7,2"},
      {"jump by takes the typed number", "7,2",
       "click \"n\xC3\xA4here Definitionen festlegen ...\"\ntype \"\" \"-3\"\nclick \"&OK\"\n"
       "click \"&OK\"\n",
       true, "7,-3"},
      {"program, arguments, another program keeps them", "",
       "choose \"Aktion definieren\" #14\nclick \"n\xC3\xA4here Definitionen festlegen ...\"\n"
       "file \"NOTEPAD.EXE\"\nclick \"Zusatz ...\"\ntype \"\" \"README.TXT\"\nclick \"&OK\"\n"
       "click \"n\xC3\xA4here Definitionen festlegen ...\"\nfile \"WRITE.EXE\"\nclick \"&OK\"\n",
       true, "13,WRITE.EXE README.TXT"},
      {"a cancelled file keeps the parameter", "9,A.BMP",
       "click \"n\xC3\xA4here Definitionen festlegen ...\"\nfile \"\"\nclick \"&OK\"\n", true,
       "9,A.BMP"},
      {"a comma in the arguments is refused", "13,EDIT.EXE A.TXT",
       "click \"Zusatz ...\"\ntype \"\" \"a,b\"\nclick \"&OK\"\nanswer 1\nclick \"&OK\"\n", true,
       "13,EDIT.EXE A.TXT"},
      {"a message keeps its comma through the codec", "",
       "choose \"Aktion definieren\" #13\nclick \"n\xC3\xA4here Definitionen festlegen ...\"\n"
       "type \"\" \"Hallo, Welt\"\nclick \"&OK\"\nclick \"&OK\"\n",
       true, "12,Hallo\x1B Welt"},
      {"a message with ( and = keeps its number", "12,(a=b)", "click \"&OK\"\n", true, "12,(a=b)"},
      {"killevent needs no parameter", "",
       "choose \"Aktion definieren\" #16\nclick \"n\xC3\xA4here Definitionen festlegen ...\"\n"
       "answer 1\nclick \"&OK\"\n",
       true, "15,"},
  };
  for (const Case& c : cases) {
    std::string text = fromUtf8(c.given);
    // Starts false, so a case expecting true passes only if defineAction returned it.
    bool confirmed = false;
    // No case here picks a window, so an empty ProjectSheets is enough.
    auto lines = playDialogs(
        c.input, [&] { confirmed = mobi::editor::defineAction(nullptr, text, ProjectSheets{}); });
    EXPECT_EQ(confirmed, c.confirmed) << c.name;
    EXPECT_EQ(text, fromUtf8(c.want)) << c.name;
    // A script must be long enough to close its own dialogs; a run that uses up its steps fails
    // here even when the text is right.
    EXPECT_FALSE(traced(lines, "input exhausted")) << c.name;
  }
}

TEST(ActionDefinition, OpensOnItsActionAndSaysWhatIsMissing) {
  std::string text = "7,2";
  auto lines = playDialogs(
      "choose \"Aktion definieren\" \"spiele Sound...\"\nclick \"&OK\"\nanswer 1\n"
      "click \"Zusatz ...\"\nanswer 1\nclick \"&Abbruch\"\n",
      [&] { mobi::editor::defineAction(nullptr, text, ProjectSheets{}); });
  // An assertion that stops the test, because lines[1] is read next.
  ASSERT_GE(lines.size(), 2u);
  // The state before the first step: "7,2" is split into the entry for action 7 and the parameter
  // 2.
  EXPECT_EQ(lines[1],
            "dialogstate \"Aktionsdefinition\" \"Aktion definieren\"=\"springe um x Bl\xC3\xA4"
            "tter...\" \"Parameter\"=\"2\"");
  // Choosing another entry has dropped the 2.
  EXPECT_TRUE(traced(lines,
                     "dialogstate \"Aktionsdefinition\" \"Aktion definieren\"=\"spiele "
                     "Sound...\" \"Parameter\"=\"\""));
  // Message 11 for the missing sound, message 23 for arguments of another action.
  EXPECT_TRUE(traced(lines,
                     "msgbox icon=3 default=1 buttons=\" &OK \" text=\"  F\xC3\xBCr diese "
                     "Aktion m\xC3\xBCssen Sie|einen Aktionszusatz definieren!\" -> 1"));
  // Searched by a fragment, so the rest of the message may change without breaking the test.
  bool message23 = false;
  for (const std::string& line : lines)
    message23 = message23 || line.find("Diese Funktion wird nur") != std::string::npos;
  EXPECT_TRUE(message23);
}

TEST(ActionDefinition, InsertingNoActionInsertsNothing) {
  // A value that neither call may leave behind, so the empty result below must come from the
  // function.
  std::string record = "x";
  playDialogs("click \"&OK\"\n",
              [&] { record = mobi::editor::actionRecordToInsert(nullptr, ProjectSheets{}); });
  EXPECT_EQ(record, "");
  // Entry #2 is action 1, which takes no parameter; the comma after the number stays.
  playDialogs("choose \"Aktion definieren\" #2\nclick \"&OK\"\n",
              [&] { record = mobi::editor::actionRecordToInsert(nullptr, ProjectSheets{}); });
  EXPECT_EQ(record, "AKTION=1,");
}

TEST(WindowChooser, OffersSheetsByTheirWindowKind) {
  mobi::test::TempDir dir;
  std::string sub = dir.write("UNTER.BLT", "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=1,0");
  std::string main = dir.write("HAUPT.BLT", "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0");
  // Neither this path nor the next is written to disk; they differ only in what openSheet answers.
  std::string open = (dir.path() / "OFFEN.BLT").string();
  std::string missing = (dir.path() / "FEHLT.BLT").string();
  ProjectSheets sheets;
  // The closing properties record is part of the list but must not be offered as a window.
  sheets.projectList = sub + "\x03" + main + "\x03" + open + "\x03" + missing +
                       "\x03PROJEKTEIGENSCHAFTEN=1,1,1,1,1,0,0,2,Titel";
  // The open window's unsaved change makes it a sub-window although its file does not exist.
  sheets.openSheet = [&](std::string_view path) -> std::optional<std::string> {
    // Only the window record is needed to tell the kind. The lambda names its return type because
    // a string and nullopt would not deduce to one.
    if (path == open) return std::string("WINEIGENSCHAFTEN=1,0");
    return std::nullopt;
  };
  // Choices keep the order of the project list.
  EXPECT_EQ(mobi::editor::windowChoices(sheets, true), (std::vector<std::string>{sub, open}));
  // A sheet that is neither open nor on disk counts as a main window.
  EXPECT_EQ(mobi::editor::windowChoices(sheets, false), (std::vector<std::string>{main, missing}));

  // This name is not among the choices, so the first OK only beeps and the dialog stays open for
  // the next step; #2 then picks the open sheet.
  std::string parameter = "ALT.BLT";
  auto lines = playDialogs("click \"&OK\"\nchoose \"Unterfenster\" #2\nclick \"&OK\"\n",
                           [&] { mobi::editor::chooseWindow(nullptr, true, parameter, sheets); });
  EXPECT_TRUE(traced(lines, "beep"));
  EXPECT_EQ(parameter, open);
  // Cancelling here empties the parameter, unlike defineAction, which keeps its text on cancel.
  playDialogs("click \"&Abbruch\"\n",
              [&] { mobi::editor::chooseWindow(nullptr, false, parameter, sheets); });
  EXPECT_EQ(parameter, "");
}
