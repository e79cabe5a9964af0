// MOBIEDIT.EXE with its window, played by an input file: menus and toolbar, sheet windows, the
// project and sheet commands, preview and project run, settings, and files on the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/editor_run.h"
#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;
using mobi::test::kMain;
using mobi::test::kWhite;
using mobi::test::records;

namespace {

// Plays MOBIEDIT.EXE with scripted input and checks the trace it writes, along with the files it
// leaves. A test fills a temporary directory, passes one input command per line to edit( and then
// looks for single lines, counts them or compares a filtered list in order. Using the same
// directory for several runs plays successive starts of the editor, which is how settings and
// recovery are tested. In the trace, sheets go by the number of their window, while number 50
// stands for the project's list of records.
const std::string kNewSheet = "sheet 1 \"Hintergrund=1,16777215,0,0\\x03WINEIGENSCHAFTEN=0,0\"";
// Ends just before the answer, so that a test can append the number of the button it expects.
const std::string kQuitBox =
    "msgbox icon=1 default=1 buttons=\" &Ja | &Nein \" text=\"       Wollen Sie wirklich "
    "den|ZEP - Mobilix V1.1|                   verlassen ?\" -> ";
// In a C++ string a hex escape swallows following letters from a to f. The letter after such an
// escape is therefore written as an escape too where needed, as \x63 for the c in "möchten"; the
// input strings below do the same.
const std::string kProjectChanged =
    "msgbox icon=3 default=1 buttons=\" &Ja | &Nein | &Abbruch \" text=\"Sie haben das aktuelle "
    "Projekt ver\xC3\xA4ndert|m\xC3\xB6\x63hten Sie die \xC3\x84nderungen speichern ?\" -> ";

// The files are those named on the editor's command line, the options its further switches.
// Calling it again with the same directory starts the editor on what the run before left there.
mobi::test::ProgramRun edit(const TempDir& dir, const std::string& input, Lines files = {},
                            Lines options = {}) {
  return mobi::test::runEditorIn(dir, input, std::move(files), std::move(options));
}

// Compares whole lines, so the answer of a message box or the closing quote must be part of the
// text.
bool has(const Lines& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

bool hasPrefix(const Lines& trace, const std::string& prefix) {
  return std::any_of(trace.begin(), trace.end(),
                     [&](const std::string& l) { return l.starts_with(prefix); });
}

// Counts by the start of the line. A number in the prefix needs the blank after it, as in "sheet 1
// ", or sheets 10 to 19 would count as well.
size_t count(const Lines& trace, const std::string& prefix) {
  return std::count_if(trace.begin(), trace.end(),
                       [&](const std::string& l) { return l.starts_with(prefix); });
}

// Keeps the order of the trace, whatever the order of the prefixes. Prefixes match generously:
// "sheet" takes in the "sheetwindow" lines too, and so shows that none was written.
Lines only(const Lines& trace, const Lines& prefixes) {
  return mobi::test::linesStartingWith(trace, prefixes);
}

}  // namespace

TEST(MobieditShell, StartsWithANewProjectAndEndsWhenTheInputIsUsedUp) {
  TempDir dir;
  auto run = edit(dir, "");
  // Running out of input is a regular end for a scripted run, not a failure.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(
      only(run.trace, {"title", "sheet", "status", "input", "end"}),
      (Lines{"status \"Bereit\"", "title \"ZEP - Mobilix V1.1 (NONAME.PRJ)\"",
             "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\"", "input exhausted", "end"}));
  // An automated run that ran out of input writes no settings.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "MOBIEDIT.CFG"));
}

TEST(MobieditShell, MenuEntriesAndToolbarButtonsFollowTheOpenSheetWindows) {
  TempDir dir;
  // The hint stays while the pointer is on the button, after its command too.
  const std::string kHint =
      "status \"Dieser Schalter ist mit Men\xC3\xBCpunkt 'Neues Blatt' gleichwertig.\"";
  // The first four commands come while no sheet window is open and must be ignored. After "_Neu"
  // has opened one, the same menu entries are accepted; the empty file name cancels the save
  // prompt.
  auto run = edit(dir,
                  "menu \"&Datei|Blatt &speichern\"\n"
                  "menu \"&Objekte|L&inie\"\n"
                  "menu \"&Projekt|&Starten\"\n"
                  "toolbar \"_sav\"\n"
                  "hover \"_Neu\"\n"
                  "toolbar \"_Neu\"\n"
                  "menu \"&Objekte|L&inie\"\n"
                  "menu \"&Datei|Blatt &speichern\"\n"
                  "file \"\"\n"
                  "menu \"&Fenster|&Nebeneinander\"\n");
  EXPECT_EQ(
      only(run.trace, {"ignored", "sheetwindow", "status \"Dieser", "file"}),
      (Lines{"ignored \"menu \\\"&Datei|Blatt &speichern\\\"\"",
             "ignored \"menu \\\"&Objekte|L&inie\\\"\"",
             "ignored \"menu \\\"&Projekt|&Starten\\\"\"", "ignored \"toolbar \\\"_sav\\\"\"",
             kHint, "sheetwindow 1 open title=\"NONAME 1\"", kHint, "file \"*.BLT\" -> \"\""}));
  // The new window must also have its starting records and be painted, not just be open.
  EXPECT_TRUE(has(run.trace, kNewSheet));
  EXPECT_TRUE(has(run.trace, "render 1 edit"));
}

TEST(MobieditShell, TheTwentyFirstNewSheetIsRefused) {
  TempDir dir;
  std::string input;
  // The loop asks for one sheet more than the editor allows; the answer after it closes the
  // refusal.
  for (int i = 0; i < 21; ++i) input += "menu \"&Datei|&Neues &Blatt...\"\n";
  input += "answer 1\n";
  auto run = edit(dir, input);
  EXPECT_EQ(count(run.trace, "sheetwindow 20 open title=\"NONAME 20\""), 1u);
  // With the blank as its end the prefix covers the lines of all sheet windows, so 20 means twenty
  // openings and no line for a twenty-first.
  EXPECT_EQ(count(run.trace, "sheetwindow "), 20u);
  // The literal is split after the escape, as the following "e" would otherwise be read as a
  // further hex digit.
  EXPECT_TRUE(hasPrefix(run.trace,
                        "msgbox icon=3 default=1 buttons=\" &OK \" text=\"Schlie\xC3\x9F"
                        "en Sie bitte ein Blatt, da gleichzeitig|nicht mehr als 20"));
}

TEST(MobieditShell, SettingsWrittenAtQuitReopenTheProjectAtTheNextStart) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain}));
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "A.BLT"}));
  // Nothing in the project is changed, so quitting asks its one question and a single answer is
  // enough.
  auto first = edit(dir,
                    "menu \"&Datei|Projekt \xC3\xB6&\x66\x66nen...\"\nfile \"KURS.PRJ\"\n"
                    "menu \"&Datei|&Ende\"\nanswer 1\n");
  EXPECT_TRUE(has(first.trace, "title \"ZEP - Mobilix V1.1 (KURS.PRJ)\""));
  EXPECT_TRUE(has(first.trace, "saved \"" + (dir.path() / "MOBIEDIT.CFG").string() + "\""));
  // The file is compared byte for byte, line ends included. The number after a section name
  // matches the lines that follow it: 2 for the project path and an empty line, 2 for the pair
  // under RASTER, 0 after EOF.
  EXPECT_EQ(dir.read("MOBIEDIT.CFG"),
            "ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\nPROJEKT\r\n2\r\nKURS.PRJ\r\n\r\nRASTER\r\n2\r\n"
            "8421504\r\n0\r\nEOF\r\n0\r\n");
  // No file is named on this command line, so the project can come from the settings alone.
  auto second = edit(dir, "");
  EXPECT_TRUE(has(second.trace, "title \"ZEP - Mobilix V1.1 (KURS.PRJ)\""));
  EXPECT_TRUE(
      has(second.trace, "sheet 50 \"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1\\x03A.BLT\""));

  // A settings file of random bytes is ignored; one naming a project that is gone is reported.
  dir.write("MOBIEDIT.CFG", std::string("\x8F\x01zz\xFF\r\n\x00\x00", 9));
  // The bytes were written with an explicit length of 9, since a plain C string would end before
  // the two zero bytes. The editor must start with a new project and no complaint.
  auto garbage = edit(dir, "");
  EXPECT_TRUE(has(garbage.trace, "title \"ZEP - Mobilix V1.1 (NONAME.PRJ)\""));
  std::filesystem::remove(dir.path() / "KURS.PRJ");
  // These settings have no RASTER section, and the project path is still read from them. Should
  // the first run have failed, the file is left empty and the check for the message fails too.
  dir.write("MOBIEDIT.CFG", first.exitCode == 0
                                ? "ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\nPROJEKT\r\n2\r\n"
                                  "KURS.PRJ\r\n\r\nEOF\r\n0\r\n"
                                : "");
  // The answer closes the message about the missing project; after it the editor goes on with a
  // new one.
  auto gone = edit(dir, "answer 1\n");
  EXPECT_TRUE(has(gone.trace,
                  "msgbox icon=3 default=1 buttons=\" &OK \" text=\"konnte Datei nicht "
                  "finden|KURS.PRJ\" -> 1"));
  EXPECT_TRUE(has(gone.trace, "title \"ZEP - Mobilix V1.1 (NONAME.PRJ)\""));
}

TEST(MobieditShell, CancellingTheProjectPromptAtQuitKeepsEveryWindow) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain}));
  // Adding a sheet changes the project list, so quitting asks message 13.
  auto run = edit(dir,
                  "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"A.BLT\"\n"
                  "menu \"&Datei|&Neues &Blatt...\"\n"
                  "close 31\nanswer 1\nanswer 3\n");
  // The loaded sheet has entered the list of records, which is what makes the project count as
  // changed.
  EXPECT_TRUE(has(run.trace, "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\\x03A.BLT\""));
  EXPECT_TRUE(has(run.trace, kQuitBox + "1"));
  // The third button is "Abbruch". It takes back the "Ja" given to the quit question just before.
  EXPECT_TRUE(has(run.trace, kProjectChanged + "3"));
  // Window 1 holds the loaded sheet and window 2 the new one; neither may close before the last
  // question is answered.
  EXPECT_EQ(count(run.trace, "sheetwindow 1 close"), 0u);
  EXPECT_EQ(count(run.trace, "sheetwindow 2 close"), 0u);
  // The editor was still waiting for commands when the input ran out, so it did not quit. For the
  // same reason no settings file is there.
  EXPECT_TRUE(has(run.trace, "input exhausted"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "MOBIEDIT.CFG"));
}

TEST(MobieditShell, SavingTheUnnamedProjectAsksForAPath) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Datei|Projekt speichern\"\nfile \"NEU.PRJ\"\n"
                  "menu \"&Datei|Projekt speichern\"\n");
  // One file prompt but two saves: the second uses the path chosen at the first. The title changes
  // before the file is written.
  EXPECT_EQ(
      only(run.trace, {"file", "saved", "title"}),
      (Lines{"title \"ZEP - Mobilix V1.1 (NONAME.PRJ)\"", "file \"*.PRJ\" -> \"NEU.PRJ\"",
             "title \"ZEP - Mobilix V1.1 (NEU.PRJ)\"", "saved \"NEU.PRJ\"", "saved \"NEU.PRJ\""}));
  // The name inside the record stays NONAME; the path chosen for the file does not change it.
  EXPECT_EQ(dir.read("NEU.PRJ"), "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0");
}

TEST(MobieditShell, TheSameSheetAddedTwiceEntersTheProjectOnce) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain, "BOX=10,10,50,50,255"}));
  // The sheet is loaded once by the menu and once by the toolbar, so both ways must notice that it
  // is in the project already.
  auto run = edit(dir,
                  "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"A.BLT\"\n"
                  "toolbar \"_loa\"\nfile \"A.BLT\"\n");
  EXPECT_TRUE(has(run.trace, "sheetwindow 1 open title=\"A.BLT\""));
  EXPECT_TRUE(has(run.trace, "sheetwindow 2 open title=\"A.BLT\""));
  // The first line is the project at the start, the second comes from the first loading. The
  // second loading opens a window but must not write a third line.
  EXPECT_EQ(only(run.trace, {"sheet 50"}),
            (Lines{"sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\"",
                   "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\\x03A.BLT\""}));
}

TEST(MobieditShell, SheetsAreSavedUnderTheirPathOrAskForOne) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\n"
                  "toolbar \"_sav\"\nfile \"NEU.BLT\"\n"
                  "menu \"&Datei|Blatt &speichern\"\n"
                  "menu \"&Datei|Blatt schlie&\xC3\x9F\x65n\"\n"
                  "menu \"&Datei|Blatt &speichern\"\n");
  // The prompt appears at the first save alone. Once the window is closed there is no sheet to
  // save, and the last command is ignored.
  EXPECT_EQ(only(run.trace, {"file", "saved", "sheetwindow", "ignored"}),
            (Lines{"sheetwindow 1 open title=\"NONAME 1\"", "file \"*.BLT\" -> \"NEU.BLT\"",
                   "sheetwindow 1 title=\"NEU.BLT\"", "saved \"NEU.BLT\"", "saved \"NEU.BLT\"",
                   "sheetwindow 1 close", "ignored \"menu \\\"&Datei|Blatt &speichern\\\"\""}));
  // A sheet saved without a change holds just the two records it began with.
  EXPECT_EQ(dir.read("NEU.BLT"), records({kWhite, kMain}));
  // Saving under a new path puts the path into the project.
  EXPECT_TRUE(has(run.trace, "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\\x03NEU.BLT\""));
}

TEST(MobieditShell, DeleteWithoutASelectionBeepsAndUndoWithoutAnEditChangesNothing) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\nkey delete\n"
                  "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n");
  EXPECT_TRUE(has(run.trace, "beep"));
  // The one line is the sheet as it was created. An undo that did something would have written the
  // records again.
  EXPECT_EQ(count(run.trace, "sheet 1 "), 1u);
}

TEST(MobieditShell, ThePreviewRunsTheSheetWithWorkingButtons) {
  TempDir dir;
  // The first button carries action 1, which leads on, the second action 12 with its message text.
  // The preview numbers them 301 and 302 in the order of their records.
  dir.write("A.BLT", records({kWhite, kMain, "BUTTON0=20,40,120,70,vor,system,,,,,,,,1,",
                              "BUTTON0=20,80,120,110,Info,system,,,,,,,,12,Hallo"}));
  // Clicks the second button, closes its message, then leaves by the first. The second preview,
  // opened from the toolbar, is ended with Escape.
  auto run = edit(dir,
                  "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"A.BLT\"\n"
                  "menu \"&Datei|Seiten&ansicht\"\nclick 302\nanswer 1\nclick 301\n"
                  "toolbar \"_fwin\"\nkey escape\n");
  // In the sheet window the buttons are drawn as disabled controls; the preview's work. The new
  // project's window has the screen's size (800 x 800 on the offscreen platform).
  const std::string kFullScreen =
      "window 30 open x=0 y=0 w=800 h=800 title=\"\" frame=popup scroll=1 close=0";
  // Button 302 jumps to its action, shows the message and returns to waiting; button 301 jumps to
  // the end, which closes the window. With Escape the window closes without a jump.
  EXPECT_EQ(only(run.trace, {"render", "window 30", "jump", "msgbox"}),
            (Lines{"render 1 edit", "render 1 preview", kFullScreen, "jump \"AKTION_X2X\" found",
                   "msgbox icon=1 default=1 buttons=\" &OK \" text=\"Hallo\" -> 1",
                   "jump \"WARTEN1X\" found", "jump \"ENDE\" found", "window 30 close",
                   "render 1 preview", kFullScreen, "window 30 close"}));
  EXPECT_FALSE(hasPrefix(run.trace, "ignored"));
}

TEST(MobieditShell, StartingTheExampleProjectPlaysItToItsEnd) {
  TempDir dir;
  const std::filesystem::path example = std::string(MOBI_TEST_DATA) + "/../../examples/projekt";
  // The project is played from a copy, so the generated media and the editor's own files stay out
  // of the source tree.
  for (const auto& entry : std::filesystem::directory_iterator(example))
    if (entry.is_regular_file())
      std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
  // The script runs inside the copied folder, as it is given no target directory. Its output is
  // dropped; the exit status is what counts.
  std::string make = "cd '" + dir.str() + "' && python3 make_media.py >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  // The example's own input is put between the start of the project and the quitting of the
  // editor. It must therefore end with a line break and leave the player finished, or the menu
  // command after it would not reach the editor.
  auto run = edit(
      dir, "toolbar \"_run\"\n" + dir.read("rundgang.input") + "menu \"&Datei|&Ende\"\nanswer 1\n",
      {"PROJEKT.PRJ"});
  EXPECT_TRUE(has(run.trace, "title \"ZEP - Mobilix V1.1 (PROJEKT.PRJ)\""));
  // One jump from the middle of the tour and one at its end show that the project was really
  // played through.
  EXPECT_TRUE(has(run.trace, "jump \"FENSTER7X\" found"));
  EXPECT_TRUE(has(run.trace, "jump \"ENDE\" found"));
  EXPECT_FALSE(hasPrefix(run.trace, "ignored"));
  EXPECT_TRUE(has(run.trace, kQuitBox + "1"));
  EXPECT_EQ(run.trace.back(), "end");
  // The compile's and the painting's files go when the editor quits.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "tmp"));
}

TEST(MobieditShell, StartingAProjectWithoutSheetsExplains) {
  TempDir dir;
  // The toolbar button answers even without a sheet window, whereas the menu entry is disabled
  // then. The menu is therefore used after a new sheet has been opened.
  auto run = edit(dir,
                  "toolbar \"_run\"\nanswer 1\nmenu \"&Datei|&Neues &Blatt...\"\n"
                  "menu \"&Projekt|&Starten\"\nanswer 1\n");
  Lines boxes = only(run.trace, {"msgbox"});
  // Stops the test unless both messages are there, as the lines below index into the list.
  ASSERT_EQ(boxes.size(), 2u);
  // The two messages differ: without a sheet and with a new one that was not saved, the user gets
  // different advice.
  EXPECT_NE(boxes[0].find("Speichern Sie das aktuelle Blatt erst ab!\" -> 1"), std::string::npos);
  EXPECT_NE(boxes[1].find("rufen Sie die Funktion 'Seitenansicht' auf!\" -> 1"), std::string::npos);
}

TEST(MobieditShell, FilesOnTheCommandLineOpenAsProjectAndSheets) {
  TempDir dir;
  dir.write("TITEL.BLT", records({kWhite, kMain}));
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "TITEL.BLT"}));
  // The project comes first and its sheet after it. The third file does not exist, and the empty
  // input leaves its message unanswered.
  auto run = edit(dir, "", {"KURS.PRJ", "TITEL.BLT", "FEHLT.BLT"});
  EXPECT_TRUE(has(run.trace, "title \"ZEP - Mobilix V1.1 (KURS.PRJ)\""));
  EXPECT_TRUE(has(run.trace, "sheetwindow 1 open title=\"TITEL.BLT\""));
  // The sheet is in the project already; a missing file is reported and opens nothing.
  EXPECT_EQ(count(run.trace, "sheet 50 "), 1u);
  // Only the start of the line is compared, since no answer was given in the input.
  EXPECT_TRUE(hasPrefix(run.trace,
                        "msgbox icon=3 default=1 buttons=\" &OK \" text=\"konnte Datei "
                        "nicht finden|FEHLT.BLT\""));
}

TEST(MobieditShell, AnInputFileNamingAMenuEntryThatDoesNotExistIsRefused) {
  TempDir dir;
  // The real entry is "&Neues &Blatt...", so this text matches none. An entry that exists but is
  // disabled would be ignored and the run would go on; an unknown one ends it with exit code 2.
  auto run = edit(dir, "menu \"&Datei|&Neues Blatt\"\n");
  EXPECT_EQ(run.exitCode, 2);
  // The output must quote the command, so that the writer of an input file can find it.
  EXPECT_NE(run.output.find("menu \"&Datei|&Neues Blatt\""), std::string::npos) << run.output;
  auto toolbar = edit(dir, "toolbar \"_gibtsnicht\"\n");
  EXPECT_EQ(toolbar.exitCode, 2);
}

TEST(MobieditShell, SheetWindowsScrollInStepsOfTwoAndTheCloseBoxClosesTheSheet) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\nmenu \"&Datei|&Neues &Blatt...\"\n"
                  "activate 1\nscroll 1 v line+\nscroll 1 v page+\nscroll 1 h thumb=2001\n"
                  "close 2\nclose 1\n");
  // A line moves by 2 and a page by 20, which makes 22 after both. The thumb position 2001 becomes
  // 2000, as positions are kept even. Each scrolling repaints the sheet. Closing window 2
  // activates nothing, because window 1 is the active one already.
  EXPECT_EQ(only(run.trace, {"sheetwindow", "render", "scroll"}),
            (Lines{"sheetwindow 1 open title=\"NONAME 1\"", "render 1 edit",
                   "sheetwindow 2 open title=\"NONAME 2\"", "render 2 edit", "sheetwindow 1 active",
                   "scroll 1 x=0 y=2", "render 1 edit", "scroll 1 x=0 y=22", "render 1 edit",
                   "scroll 1 x=2000 y=22", "render 1 edit", "sheetwindow 2 close",
                   "sheetwindow 1 close"}));
}

TEST(MobieditShell, ChangesOfAKilledEditorAreOfferedBackAtTheNextStart) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain}));
  // The "crash" command ends the editor without its usual quitting, so neither the quit question
  // nor the saving of settings takes place.
  auto killed = edit(dir,
                     "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"A.BLT\"\n"
                     "menu \"&Datei|&Neues &Blatt...\"\ncrash\n");
  // 128 plus the signal number is the shell's way to report a killed process; 9 is SIGKILL.
  EXPECT_EQ(killed.exitCode, 128 + 9);
  // The project's list must have been journaled before the kill, as the next start has nothing
  // else to restore it from.
  EXPECT_TRUE(hasPrefix(killed.trace, "journal 50 \""));
  // Declining leaves the new project; a later start finds nothing more.
  auto restored = edit(dir, "answer 1\n");
  Lines boxes = only(restored.trace, {"msgbox"});
  // The offer is the only box of this run; its first button, chosen by the input, takes the
  // changes back in.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("nicht ordnungsgem\xC3\xA4\xC3\x9F beendet"), std::string::npos);
  EXPECT_TRUE(
      has(restored.trace, "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\\x03A.BLT\""));
  EXPECT_TRUE(has(restored.trace, "input exhausted"));
  // The restored project counts as changed: it is journaled again, and quitting asks.
  EXPECT_TRUE(hasPrefix(restored.trace, "journal 50 \""));
  // A single box means that the quit question was not preceded by another offer: the run before
  // ended by using up its input, and that leaves nothing to restore.
  auto next = edit(dir, "close 31\nanswer 1\nanswer 2\n");
  EXPECT_TRUE(only(next.trace, {"msgbox"}).size() == 1u) << only(next.trace, {"msgbox"}).size();
  EXPECT_TRUE(has(next.trace, "sheet 50 \"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0\""));
}

TEST(MobieditShell, AFailedWriteIsReportedAndTheEditorGoesOn) {
  TempDir dir;
  // The folder FEHLT does not exist, so the file cannot be created. The answer closes the report,
  // and the next command shows that the editor still works.
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\n"
                  "menu \"&Datei|Blatt speichern &unter...\"\nfile \"FEHLT/A.BLT\"\nanswer 1\n"
                  "menu \"&Datei|Blatt schlie&\xC3\x9F\x65n\"\n");
  Lines boxes = only(run.trace, {"msgbox"});
  ASSERT_EQ(boxes.size(), 1u);
  // 75 is the error number of failed file access; the 2008 beside it appears here for saving,
  // where the loading test below expects 2006.
  EXPECT_NE(boxes[0].find("text=\"Systemfehler Nr.:75|2008|ist Aufgetreten!\""), std::string::npos)
      << boxes[0];
  // The sheet keeps its name and stays unchanged, so it closes without a prompt.
  EXPECT_FALSE(hasPrefix(run.trace, "sheetwindow 1 title="));
  EXPECT_TRUE(has(run.trace, "sheetwindow 1 close"));
}

TEST(MobieditShell, HelpShowsItsContentsAndTheKeywordsTopics) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Hilfe ?|&Hilfe\"\nmenu \"&Hilfe ?|&Zusatzfunktionen...\"\n"
                  "menu \"&Hilfe ?|Hilfe &zu Hilfe\"\n");
  Lines help = only(run.trace, {"help"});
  // Three entries are expected because each of the three commands opens the help once.
  ASSERT_EQ(help.size(), 3u);
  // Only the end of the path is compared, as the folder depends on where the program lies. The
  // first call has no topic, the second names one after the file.
  EXPECT_TRUE(help[0].ends_with("/MOBIEDIT.HLP\"")) << help[0];
  EXPECT_TRUE(help[1].ends_with("/MOBIEDIT.HLP\" \"Zusatzfunktionen\"")) << help[1];
  EXPECT_TRUE(help[2].ends_with("/WINHELP.HLP\"")) << help[2];
  // The help beside the program shows; nothing says it cannot.
  EXPECT_TRUE(only(run.trace, {"msgbox"}).empty());
}

TEST(MobieditShell, PrintingMakesAHardCopyOfTheFrame) {
  TempDir dir;
  // The toolbar prints the window's frame and the menu entry opens the printer setup. The options
  // send the pages to a folder as images, so no real printer is needed.
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\ntoolbar \"_prin\"\n"
                  "menu \"&Datei|Ein&richten...\"\n",
                  {}, {"--print-to", (dir.path() / "druck").string(), "--print-dpi", "50"});
  EXPECT_TRUE(hasPrefix(run.trace, "printdialog -> \"image")) << run.output;
  EXPECT_TRUE(hasPrefix(run.trace, "print \"")) << run.output;
  EXPECT_TRUE(has(run.trace, "printsetup -> image"));
  // The trace alone would not show that a page was written, so the folder must hold something as
  // well.
  EXPECT_FALSE(std::filesystem::is_empty(dir.path() / "druck"));
}

TEST(MobieditShell, ClosingASheetMakesTheNextActiveWindowTheCurrentSheet) {
  TempDir dir;
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\nmenu \"&Datei|&Neues &Blatt...\"\n"
                  "menu \"&Datei|Blatt schlie&\xC3\x9F\x65n\"\n"
                  "menu \"&Datei|Blatt speichern &unter...\"\nfile \"X.BLT\"\n");
  // The save names no window. That window 1 gets the title X.BLT proves that it became the current
  // sheet when window 2 closed.
  EXPECT_EQ(only(run.trace, {"sheetwindow", "saved"}),
            (Lines{"sheetwindow 1 open title=\"NONAME 1\"", "sheetwindow 2 open title=\"NONAME 2\"",
                   "sheetwindow 2 close", "sheetwindow 1 active", "sheetwindow 1 title=\"X.BLT\"",
                   "saved \"X.BLT\""}));
}

TEST(MobieditShell, AboutAndProjectInfoAreDialogsOfTheirOwn) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain}));
  // B.BLT is named in the project but not written to the disk. The dialog still counts two sheets,
  // so it goes by the project's list and not by the files.
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", "A.BLT", "B.BLT"}));
  // The first dialog is closed with a click, the second with the Return key; both must report
  // "&OK".
  auto run = edit(dir,
                  "menu \"&Hilfe ?|&\xC3\x9C\x62\x65r...\"\nclick \"&OK\"\n"
                  "menu \"&Hilfe ?|&Info\"\nkey return\n",
                  {"KURS.PRJ"});
  // The blank at the end of the prefix leaves out the "dialogstate" lines.
  EXPECT_EQ(only(run.trace, {"dialog "}),
            (Lines{"dialog \"\xC3\x9C\x62\x65r ZEP - Mobilix V1.1\" open",
                   "dialog \"\xC3\x9C\x62\x65r ZEP - Mobilix V1.1\" close -> \"&OK\"",
                   "dialog \"Projekt-Info\" open", "dialog \"Projekt-Info\" close -> \"&OK\""}));
  EXPECT_TRUE(hasPrefix(run.trace,
                        "dialogstate \"Projekt-Info\" \"Projektname :\"=\"KURS.PRJ\" "
                        "\"Blattanzahl:\"=\"2\""));
  EXPECT_TRUE(has(run.trace, "input exhausted"));
}

TEST(MobieditShell, ASheetPathThatIsADirectoryOrMissingOpensNothing) {
  TempDir dir;
  // A directory with the ending of a sheet can be chosen in the file prompt by its name but not
  // read as a file.
  std::filesystem::create_directories(dir.path() / "ORDNER.BLT");
  auto run = edit(dir,
                  "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"ORDNER.BLT\"\nanswer 1\n"
                  "menu \"&Datei|Blatt hinzu&laden...\"\nfile \"FEHLT.BLT\"\nanswer 1\n");
  Lines boxes = only(run.trace, {"msgbox"});
  ASSERT_EQ(boxes.size(), 2u);
  // The two cases are told apart by their number: 75 for a path that is there but cannot be read,
  // 53 for a file that is not found.
  EXPECT_NE(boxes[0].find("Systemfehler Nr.:75|2006|"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[1].find("Systemfehler Nr.:53|2006|"), std::string::npos) << boxes[1];
  EXPECT_FALSE(hasPrefix(run.trace, "sheetwindow"));
  // The one line is the project at the start; a failed loading must not add the path to it.
  EXPECT_EQ(count(run.trace, "sheet 50 "), 1u);
}

TEST(MobieditShell, SnapshotsShowTheFrameEachTimeItWaits) {
  TempDir dir;
  auto run = edit(dir, "menu \"&Datei|&Neues &Blatt...\"\nmenu \"&Datei|&Ende\"\nanswer 2\n", {},
                  {"--snapshot", (dir.path() / "bilder").string()});
  // As the editor first waits, after the new sheet, before the quit question and after "Nein".
  EXPECT_EQ(count(run.trace, "snapshot \""), 4u);
  // The pictures are numbered from 1 with four digits, so the fourth wait gives 0004.png.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "bilder" / "0004.png"));
}

TEST(MobieditShell, TheFlowAndActionRecordsThatNeedNoMouse) {
  TempDir dir;
  auto run =
      edit(dir,
           "menu \"&Datei|&Neues &Blatt...\"\n"
           "menu \"Aktionen|&Aktion einf\xC3\xBCgen...\"\n"
           "click \"&OK\"\n"
           "menu \"Aktionen|&Aktion einf\xC3\xBCgen...\"\n"
           "choose \"Aktion definieren\" #2\nclick \"&OK\"\n"
           "menu \"Aktionen|&Warten...\"\ntype \"\" \"0\"\nclick \"&OK\"\n"
           "menu \"Aktionen|&Warten...\"\ntype \"\" \"2.5\"\nclick \"&OK\"\n"
           "menu \"Aktionen|Mar&ke einf\xC3\xBCgen...\"\ntype \"\" \" start \"\nclick \"&OK\"\n"
           "menu \"Aktionen|Mar&ke einf\xC3\xBCgen...\"\ntype \"\" \"Intro\"\nclick \"&OK\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The sheet is written to the trace at its changes, so the last of these lines holds the final
  // records.
  Lines sheets = only(run.trace, {"sheet 1 "});
  ASSERT_FALSE(sheets.empty());
  // Six dialogs leave three records. The two action dialogs give one AKTION record between them, a
  // wait of 0 seconds gives none, and the mark " start " is not taken over either, while 2.5
  // seconds and "Intro" are.
  EXPECT_EQ(sheets.back(), "sheet 1 \"" + kWhite + "\\x03" + kMain +
                               "\\x03AKTION=1,\\x03WAIT_TIME(2.5)\\x03[Intro]\"");
  EXPECT_TRUE(has(run.trace, "dialog \"Aktionsdefinition\" close -> \"&OK\""));
}

TEST(MobieditShell, TheProjectAssistantOpensFromTheMenuAndCancels) {
  TempDir dir;
  // The assistant is cancelled on its first page, page 0, so this covers the opening and closing
  // and nothing it would create.
  auto run = edit(dir,
                  "menu \"&Datei|&Neues &Blatt...\"\n"
                  "menu \"&Projekt|&Projekt erstellen...\"\n"
                  "click \"&Abbruch\"\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.trace, "dialog \"Projekt - Assistent\" open"));
  EXPECT_TRUE(hasPrefix(run.trace, "page 0 "));
  EXPECT_TRUE(has(run.trace, "dialog \"Projekt - Assistent\" close -> \"&Abbruch\""));
}

TEST(MobieditShell, UndoRestoresTheSheetBeforeTheChangeAndASecondUndoRedoesIt) {
  TempDir dir;
  const std::string first = records({kWhite, kMain, "TEXT=10,10,90,30,0,Arial,-16,0,400,0,0,0,A"});
  // The second sheet has records with empty fields and a control character inside the list button,
  // which an undo that rebuilt the records could easily alter.
  const std::string second =
      records({kWhite, kMain, "BOX=10,10,60,40,255", "BUTTON0=20,50,120,80,Weiter,system,,,,,,,,1,",
               "BUTTON4=20,90,120,150,Liste,system,,,,,,Eins{12\x1BHallo},Zwei{1\x1B},"});
  dir.write("A.BLT", first);
  dir.write("B.BLT", second);
  const std::string kUndo = "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n";
  const std::string kSave = "menu \"&Datei|Blatt &speichern\"\n";
  // The last sheet loaded, B in window 2, is the current one.
  auto run = edit(dir,
                  "menu \"Aktionen|&Warten...\"\ntype \"\" \"2.5\"\nclick \"&OK\"\n" + kUndo +
                      kSave + kUndo + "activate 1\n" + kUndo +
                      "menu \"Aktionen|Mar&ke einf\xC3\xBCgen...\"\ntype \"\" \"Intro\"\n"
                      "click \"&OK\"\n" +
                      kUndo + kSave + "activate 2\n" + kSave,
                  {"A.BLT", "B.BLT"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The trace writes control characters as visible escapes, so the backslash is doubled here,
  // while the files hold the bytes themselves.
  const std::string kFirst =
      "sheet 1 \"" + kWhite + "\\x03" + kMain + "\\x03TEXT=10,10,90,30,0,Arial,-16,0,400,0,0,0,A\"";
  const std::string kSecond =
      "sheet 2 \"" + kWhite + "\\x03" + kMain +
      "\\x03BOX=10,10,60,40,255\\x03BUTTON0=20,50,120,80,Weiter,system,,,,,,"
      ",,1,\\x03BUTTON4=20,90,120,150,Liste,system,,,,,,Eins{12\\x1BHallo},"
      "Zwei{1\\x1B},\"";
  // Cuts off the closing quote, adds the new record and closes the line again.
  const std::string kSecondWaiting =
      kSecond.substr(0, kSecond.size() - 1) + "\\x03WAIT_TIME(2.5)\"";
  // Undo brings the sheet back as it was, a second undo the change again; the window is drawn
  // anew each time. A sheet without a change of its own has nothing to undo.
  EXPECT_EQ(only(run.trace, {"sheet 1 ", "sheet 2 ", "render", "saved", "sheetwindow 1 active"}),
            (Lines{"render 1 edit", "render 2 edit", kFirst, kSecond, "render 2 edit",
                   kSecondWaiting, "render 2 edit", kSecond, "saved \"B.BLT\"", "render 2 edit",
                   kSecondWaiting, "sheetwindow 1 active", "render 1 edit",
                   kFirst.substr(0, kFirst.size() - 1) + "\\x03[Intro]\"", "render 1 edit", kFirst,
                   "saved \"A.BLT\"", "saved \"B.BLT\""}));
  // What undo restored is the sheet byte for byte: saved, it is the file that was loaded.
  EXPECT_EQ(dir.read("A.BLT"), first);
  // The second window was saved twice. The last save came after the change had been brought back,
  // so the file ends with the wait; the save in between did not use up the undo.
  EXPECT_EQ(dir.read("B.BLT"), records({kWhite, kMain, "BOX=10,10,60,40,255",
                                        "BUTTON0=20,50,120,80,Weiter,system,,,,,,,,1,",
                                        "BUTTON4=20,90,120,150,Liste,system,,,,,,Eins{12\x1BHallo},"
                                        "Zwei{1\x1B},",
                                        "WAIT_TIME(2.5)"}));
}
