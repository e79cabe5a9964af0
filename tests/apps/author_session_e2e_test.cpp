// MOBIEDIT.EXE as a new author uses it: a presentation of three sheets built from an empty
// project with the mouse (inserts, a drag, a resize, the object menu, the clipboard, undo, the
// positions dialog) and the dialogs, saved, built with --build and played by MOBIPLAY.EXE to its
// end; and the handles a window change must not leave behind.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "apps/editor_run.h"
#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "platform/picture_files.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace mobi::test {
namespace {

using Lines = std::vector<std::string>;

const char* const kNewSheet = "menu \"&Datei|&Neues &Blatt...\"\n";

std::string saveSheetAs(const std::string& name) {
  return "menu \"&Datei|Blatt speichern &unter...\"\nfile \"" + name + "\"\n";
}

// Sheet one: a background colour, a title text placed small and then resized at its corner, a
// picture, a button that goes one sheet on, a list box with two entries dragged to its place,
// a running text; the button goes to the clipboard.
const std::string kSheetOne =
    std::string(kNewSheet) +
    "menu \"&Formular|&Hintergrund...\"\nclick \"Fa&rbe\"\ncolour 8454143\nclick \"&OK\"\n"
    "menu \"&Objekte|&Text...\"\ntype \"Textinhalt\" \"Willkommen\"\nclick \"&Setzten\"\n"
    "mouse 300 60\nmouse 320 70\n"
    "press 320 70\nmove 500 90\nmove 580 110\nrelease 580 110\n"
    "menu \"&Objekte|&Grafik (Orginalgr\xC3\xB6\xC3\x9F\x65)...\"\nfile \"BILD.BMP\"\n"
    "mouse 40 300\n"
    "menu \"&Schalter|&Button\"\nmouse 300 300\nmouse 420 340\n"
    "mouse 360 320 right\npopup \"&Eigenschaften \xC3\xA4ndern...\"\n"
    "type \"Schalter-Inhalt\" \"Weiter\"\nclick \"Aktion definieren\"\n"
    "choose \"Aktion definieren\" \"ein Blatt vor\"\nclick \"&OK\"\nclick \"&OK\"\n"
    "menu \"&Schalter|&Listbox\"\nmouse 40 40\nmouse 190 170\n"
    "mouse 100 100 right\npopup \"&Eigenschaften \xC3\xA4ndern...\"\n"
    "type \"Eintrag\" \"Kapitel 1\"\nclick \"&hinzuf\xC3\xBCgen\"\n"
    "type \"Eintrag\" \"Kapitel 2\"\nclick \"&hinzuf\xC3\xBCgen\"\nclick \"&OK\"\n"
    "press 100 100\nmove 120 110\nmove 140 130\nrelease 140 130\n"
    "menu \"&Objekte|Laufte&xt...\"\ntype \"Text der Laufschrift\" \"Neu im Kurs\"\n"
    "type \"Abbruch nach\" \"2\"\nclick \"&Setzten\"\nmouse 40 400\nmouse 520 430\n"
    "mouse 360 320\nmenu \"&Bearbeiten|Kopieren\"\n" +
    saveSheetAs("EINS.BLT");

// Sheet two: the button pasted, dragged away and the drag undone, then lowered through the
// positions dialog; a transition.
const std::string kSheetTwo =
    std::string(kNewSheet) +
    "menu \"&Bearbeiten|Einf\xC3\xBCgen\"\n"
    "press 360 320\nmove 300 200\nrelease 300 200\n"
    "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n"
    "mouse 360 320 right\npopup \"&Position \xC3\xA4ndern\"\ntype \"y\" \"380\"\nclick \"&OK\"\n"
    "menu \"Aktionen|&Ausblendung...\"\nchoose \"Effekt\" \"Kreis innen -> au\xC3\x9F\x65n\"\n"
    "click \"&Einf\xC3\xBCgen\"\ncolour 16711680\n" +
    saveSheetAs("ZWEI.BLT");

// Sheet three: a wait and the jump to the end; then the menu and the project.
const std::string kSheetThreeAndProject =
    std::string(kNewSheet) +
    "menu \"Aktionen|&Warten...\"\ntype \"\" \"2\"\nclick \"&OK\"\n"
    "menu \"Aktionen|&Sprung einf\xC3\xBCgen...\"\nchoose \"Sprungmarke\" \"ENDE\"\n"
    "click \"&Einf\xC3\xBCgen\"\n" +
    saveSheetAs("DREI.BLT") +
    "menu \"&Schalter|&Men\xC3\xBC\x64\x65signer...\"\ntype \"Bezeichnung:\" \"Datei\"\n"
    "click \"hinzuf\xC3\xBCgen\"\ntype \"Bezeichnung:\" \"Ende\"\nclick \"hinzuf\xC3\xBCgen\"\n"
    "click \">\"\nclick \"Aktion definieren\"\nchoose \"Aktion definieren\" \"Programmende\"\n"
    "click \"&OK\"\nclick \"OK\"\n"
    "menu \"&Datei|Projekt speichern unter...\"\nfile \"KURS.PRJ\"\n"
    "menu \"&Datei|&Ende\"\nanswer 1\n";

TEST(AuthorSession, APresentationBuiltWithTheMouseFromAnEmptyProjectPlaysToItsEnd) {
  TempDir dir;
  dir.write(
      "BILD.BMP",
      makeBmp(
          {.width = 40, .height = 30, .bitCount = 24, .pixels = std::string(40 * 3 * 30, '\x40')}));
  auto edit = runEditorIn(dir, kSheetOne + kSheetTwo + kSheetThreeAndProject);
  ASSERT_EQ(edit.exitCode, 0) << edit.output;
  EXPECT_EQ(linesStartingWith(edit.trace, {"ignored", "input exhausted", "beep"}), Lines{});
  // The mouse's own steps: the points entered, the moves, the clipboard.
  EXPECT_EQ(linesStartingWith(edit.trace, {"points", "clipboard"}),
            (Lines{"points 0 300 60 320 70 done", "points 3 40 300 40 300 done",
                   "points 0 300 300 420 340 done", "points 0 40 40 190 170 done",
                   "points 4 100 100 140 130 done", "points 0 40 400 520 430 done",
                   "points 4 360 320 360 320 done",
                   "clipboard put \"ZEP_MULTI:BUTTON0=300,300,420,340,Weiter,system,,,,,,,,1,\"",
                   "clipboard get \"ZEP_MULTI:BUTTON0=300,300,420,340,Weiter,system,,,,,,,,1,\"",
                   "points 4 360 320 300 200 done"}));

  const std::string button = "BUTTON0=300,300,420,340,Weiter,system,,,,,,,,1,";
  EXPECT_EQ(dir.read("EINS.BLT"),
            records({"Hintergrund=1,8454143,0,0,", kMain,
                     "TEXT=300,60,580,110,0,Arial,-17,0,400,0,0,0,Willkommen",
                     "GRAFIKSET(BILD.BMP,40,300,80,330)", button,
                     "BUTTON4=80,70,230,200,Schalter,system,,,,,,Kapitel 1{},Kapitel 2{},",
                     "LAUFSCHRIFT=2,0.02,40,400,520,430,0,Arial,-17,0,400,0,0,Neu im Kurs"}));
  EXPECT_EQ(dir.read("ZWEI.BLT"),
            records({kWhite, kMain, "BUTTON0=300,380,420,420,Weiter,system,,,,,,,,1,",
                     "AUSBLENDEN(6,.02,16711680,0,10)"}));
  EXPECT_EQ(dir.read("DREI.BLT"), records({kWhite, kMain, "WAIT_TIME(2)", "GOTO(ENDE)"}));
  EXPECT_EQ(dir.read("KURS.PRJ"), records({"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", "EINS.BLT",
                                           "ZWEI.BLT", "DREI.BLT", "MENU=Datei{}|- Ende{6,}|"}));

  auto build = runProgram("MOBIEDIT.EXE", dir.str(),
                          {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"}, "", false);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  // "Weiter" on sheet one goes on; the pasted "Weiter" on sheet two too, through the circle;
  // sheet three waits and jumps to the end, which asks whether to quit.
  auto play = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/KURS.PRX"},
                         "click 301\nclick 303\nanswer 1\n");
  ASSERT_EQ(play.exitCode, 0) << play.output;
  // The circle's step count depends on the window's size, which the effect's own tests check.
  EXPECT_EQ(linesStartingWith(play.trace, {"effect"}).size(), 1u);
  EXPECT_EQ(linesStartingWith(play.trace, {"effect 6 steps="}).size(), 1u);
  EXPECT_EQ(linesStartingWith(play.trace, {"control", "jump", "lauftext", "msgbox"}),
            (Lines{"jump \"START\" found",
                   "control 301 create kind=0 x=300 y=300 w=120 h=40 text=\"Weiter\"",
                   "control 302 create kind=4 x=80 y=70 w=150 h=130 text=\"\"",
                   "jump \"AKTION_X1X\" found", "lauftext passes=2 interrupted=1",
                   "jump \"FENSTER2X\" found",
                   "control 303 create kind=0 x=300 y=380 w=120 h=40 text=\"Weiter\"",
                   "jump \"AKTION_X3X\" found", "jump \"FENSTER3X\" found", "jump \"ENDE\" found",
                   quitQuestionTrace() + "1"}))
      << play.output;
  EXPECT_EQ(play.trace.back(), "end");
}

QImage lastSnapshot(const std::filesystem::path& dir) {
  std::filesystem::path last;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (last.empty() || entry.path() > last) last = entry.path();
  return QImage(QString::fromStdString(last.string())).convertToFormat(QImage::Format_RGB32);
}

TEST(AuthorSession, AnotherSheetTakingOverLeavesNoHandlesBehind) {
  // A box selected on sheet one, then a new sheet and back: the box must look as after a fresh
  // drawing of sheet one (here forced by a scroll there and back), without the old handles.
  const std::string steps = std::string(kNewSheet) +
                            "menu \"&Objekte|&Rechteck\"\nmouse 50 50\nmouse 150 120\n" +
                            kNewSheet + "activate 1\n";
  QImage shots[2];
  const std::string tails[2] = {"key a\nkey a\n", "scroll 1 v line+\nscroll 1 v line-\nkey a\n"};
  for (int i = 0; i < 2; ++i) {
    TempDir dir;
    auto run = runEditorIn(dir, steps + tails[i], {}, {"--snapshot", "shots"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    shots[i] = lastSnapshot(dir.path() / "shots");
    ASSERT_FALSE(shots[i].isNull());
  }
  EXPECT_TRUE(shots[0] == shots[1]);
}

TEST(AuthorSession, ABoxDeletedInTheRunOrderIsNoLongerTheSelection) {
  TempDir dir;
  const std::string box = "BOX=50,50,150,120,0";
  auto run = runEditorIn(dir, std::string(kNewSheet) +
                                  "menu \"&Objekte|&Rechteck\"\nmouse 50 50\nmouse 150 120\n"
                                  "menu \"&Formular|&Ablaufreihenfolge...\"\n"
                                  "choose \"Objekte\" \"" +
                                  box +
                                  "\"\nclick \"&l\xC3\xB6schen\"\n"
                                  "click \"&OK\"\nkey delete\n");
  EXPECT_EQ(linesStartingWith(run.trace, {"selection", "beep"}),
            (Lines{"selection 1 \"" + box + "\"", "selection 1 \"\"", "beep"}));
  EXPECT_EQ(linesStartingWith(run.trace, {"sheet 1"}).back(),
            "sheet 1 \"Hintergrund=1,16777215,0,0\\x03WINEIGENSCHAFTEN=0,0\\x03\"");
}

}  // namespace
}  // namespace mobi::test
