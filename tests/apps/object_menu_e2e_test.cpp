// MOBIEDIT.EXE played by an input file: the object menu of the right button on each kind of
// object and on an empty spot, every action of it, and objects through the clipboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "apps/editor_run.h"
#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "platform/picture_files.h"
#include "platform/trace.h"
#include "support/temp_dir.h"

using mobi::platform::Trace;
using mobi::test::kMain;
using mobi::test::kWhite;
using mobi::test::records;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// The editor on the sheets A.BLT (and more) of the directory, its settings, temporary files and
// journals kept there.
mobi::test::ProgramRun edit(const TempDir& dir, const std::string& input,
                            const Lines& sheets = {"A.BLT"}) {
  // The default sheet name fits the A.BLT that the tests write before they call this, so the file
  // has to be in place first.
  return mobi::test::runEditorIn(dir, input, sheets);
}

// A sheet of a white background, the main window and the records.
std::string sheetOf(const Lines& objects) {
  // The order is fixed: background, main window, then the objects. An object list of {""} is not
  // the same as an empty list, because the empty last entry still brings a separator after the
  // main window, which is how a sheet looks after its last object was removed.
  Lines all = {kWhite, kMain};
  all.insert(all.end(), objects.begin(), objects.end());
  return records(all);
}

// The trace line of slot n holding these records.
std::string sheetLine(int n, const Lines& objects) {
  // Quoting goes through the program's own Trace::quote, so control bytes compare in the spelling
  // the trace uses. The separator byte 3, for example, stands in a trace line as the four
  // characters \x03.
  return "sheet " + std::to_string(n) + " " + Trace::quote(sheetOf(objects));
}

// Order and duplicates are kept, so size() tells how often a state was traced and back() gives the
// last one. Callers end the prefix with a space or a quote, so that "sheet 1 " does not also match
// a slot 10. With no match the result is empty, and front() or back() must not be called on it.
Lines only(const Lines& trace, const std::string& prefix) {
  Lines out;
  for (const std::string& l : trace)
    if (l.starts_with(prefix)) out.push_back(l);
  return out;
}

// The whole line has to be equal, since a prefix or a part of a line does not count here. Use
// only() where just the beginning is known.
bool has(const Lines& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

// The leading "|-|" lets this be appended straight to an object's own entries. The umlauts are
// written as UTF-8 bytes, which is what the trace and the input file hold.
const std::string kCommon = "|-|&Position \xC3\xA4ndern|-|&Kopieren|-|&L\xC3\xB6schen";
// This carries no bar at either end, so a case can put parentheses around it, which is how the
// greyed entry of the mouse movement is traced.
const std::string kColour = "&Farbe \xC3\xA4ndern...";

}  // namespace

// One sheet holds an object of each kind and one editor run opens the menus in turn. The menus
// found in the trace are then compared as one list with the expected ones.
TEST(ObjectMenuEndToEnd, EntriesOfEachKindAndOfAnEmptySpot) {
  TempDir dir;
  // The objects stand on a grid of 100 pixels, each 60 wide and 40 high, so the gaps between them
  // keep a press from touching a neighbour. A new case needs a free cell.
  struct Case {
    std::string record;
    // The points are centres except for BOX, which is pressed on its left edge at x = 10. The
    // centre of LINE, (440, 130), lies on the stroke from (410, 110) to (470, 150).
    int x, y;  // a press on the object (inside, or on its outline)
    // Only the part after the heading is given, because the loop puts "(Objektmanager)|-|" in
    // front of it.
    std::string menu;
  } cases[] = {
      {"TEXT=10,10,70,50,0,Arial,-17,0,400,0,0,0,Hallo", 40, 30,
       kColour + "|-|&Eigenschaften \xC3\xA4ndern" + kCommon},
      {"TEXT2=110,10,170,50,0,Arial,-17,0,400,0,0,0,Box", 140, 30,
       kColour + "|-|&Eigenschaften \xC3\xA4ndern" + kCommon},
      {"LAUFSCHRIFT=0,0.02,210,10,270,50,0,Arial,-17,0,400,0,0,Lauf", 240, 30,
       kColour + "|-|&Eigenschaften \xC3\xA4ndern" + kCommon},
      {"GRAFIK(A.BMP,310,10,370,50)", 340, 30, "&Grafik \xC3\xA4ndern..." + kCommon},
      {"GRAFIKSET(A.BMP,410,10,470,50)", 440, 30, "&Grafik \xC3\xA4ndern..." + kCommon},
      {"BUTTON0=10,110,70,150,Start,system,,,,,,,,,,", 40, 130,
       "&Eigenschaften \xC3\xA4ndern..." + kCommon},
      {"BUTTON4=110,110,170,150,Schalter,system,,,,,,,,,,", 140, 130,
       "&Eigenschaften \xC3\xA4ndern..." + kCommon},
      {"MCI_1=210,110,270,150,A.AVI", 240, 130, "&Zuordnungsdatei \xC3\xA4ndern..." + kCommon},
      {"MOUSE=310,110,370,150", 340, 130, "(" + kColour + ")" + kCommon},
      {"LINE=410,110,470,150,0", 440, 130, kColour + kCommon},
      {"BOX=10,210,70,250,0", 10, 230, kColour + kCommon},
      {"PCIRCLE=140,230,30,20,255", 140, 230, kColour + kCommon},
  };
  // The three lists grow together in the loop, so the order of records, presses and expected menus
  // stays the same.
  Lines objects;
  std::string input;
  Lines want;
  for (const Case& c : cases) {
    objects.push_back(c.record);
    // Each press is followed at once by the answer to its menu, so that the next press meets a
    // closed menu.
    input += "mouse " + std::to_string(c.x) + " " + std::to_string(c.y) + " right\npopup cancel\n";
    want.push_back("popup \"(Objektmanager)|-|" + c.menu + "\"");
  }
  // No object reaches this point, as the rightmost ends at x = 470 and the lowest at y = 250. The
  // menu is then that of the window, without the common entries for position, copying and
  // deleting.
  input += "mouse 600 400 right\npopup cancel\n";
  want.push_back(
      "popup \"(Objektmanager)|-|&Fenstereigenschaften \xC3\xA4ndern...|-|&Hintergrund "
      "\xC3\xA4ndern...\"");
  dir.write("A.BLT", sheetOf(objects));
  auto run = edit(dir, input);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  Lines menus;
  // The prefix matches the menus shown as well as the answers to them. The answers are dropped, so
  // that one line for each press is left.
  for (const std::string& l : only(run.trace, "popup ")) {
    if (l == "popup -> cancel") continue;
    menus.push_back(l);
  }
  // Comparing the whole lists also catches a menu that is missing, extra or out of order.
  EXPECT_EQ(menus, want);
  // The record under the pointer is the selection while its menu shows; the empty spot none.
  EXPECT_TRUE(has(run.trace, "selection 1 \"PCIRCLE=140,230,30,20,255\""));
  // The press on the empty spot comes last in the input, so the last selection line belongs to it.
  EXPECT_EQ(only(run.trace, "selection ").back(), "selection 1 \"\"");
  // Nothing was chosen, so nothing changed.
  EXPECT_EQ(only(run.trace, "sheet 1 ").size(), 1u);
}

// Each case opens the menu on its single object, feeds the answers and compares the last traced
// sheet with the expected record. Cancelled dialogs and choices that change nothing are held to a
// stricter rule, that no second sheet line appears.
TEST(ObjectMenuEndToEnd, EveryActionChangesTheRecordItWasOpenedOn) {
  struct Case {
    // The name is printed with a failed expectation, as the loop shares its checks between the
    // cases.
    const char* name;
    // The record has to pass through the point that the loop presses. BOX=10,10,100,100 does, as
    // its left edge runs along x = 10 from y = 10 to 100.
    std::string record;
    // The first line answers the menu that the press has opened, so it must be a popup command.
    // Later lines serve the dialog that follows, or a menu still open because the choice was
    // ignored.
    std::string input;   // UTF-8; the press is on the record's outline at (10, 50)
    // In the position case the dialog shows lengths while the record holds corners. Starting from
    // 10,10,100,100, a length of 50 gives a right edge of 10 + 50 = 60, and y = 20 with the kept
    // height of 90 gives a bottom edge of 110. The ellipse holds its radii directly, so only the
    // typed one changes.
    std::string result;  // the record afterwards; "" removed
    // These lines are looked up one by one, so their order in the list does not matter.
    Lines traced = {};   // lines the trace must hold
  } cases[] = {
      {"colour",
       "BOX=10,10,100,100,255",
       "popup \"&Farbe \xC3\xA4ndern...\"\ncolour 65280\n",
       "BOX=10,10,100,100,65280",
       {"colour 255 -> 65280"}},
      {"colour of a scrolling text",
       "LAUFSCHRIFT=0,0.02,10,10,100,100,255,Arial,-17,0,400,0,0,Lauf",
       "popup \"&Farbe \xC3\xA4ndern...\"\ncolour 65280\n",
       "LAUFSCHRIFT=0,0.02,10,10,100,100,65280,Arial,-17,0,400,0,0,Lauf"},
      {"colour cancelled",
       "BOX=10,10,100,100,255",
       "popup \"&Farbe \xC3\xA4ndern...\"\ncolour cancel\n",
       "BOX=10,10,100,100,255",
       {"colour 255 -> cancelled"}},
      {"graphic",
       "GRAFIK(A.BMP,10,10,100,100)",
       "popup \"&Grafik \xC3\xA4ndern...\"\nfile \"B.BMP\"\n",
       "GRAFIK(B.BMP,10,10,100,100)",
       {"file \"*.BMP;*.DIP\" -> \"B.BMP\""}},
      {"graphic at its own size takes the new size", "GRAFIKSET(A.BMP,10,10,100,100)",
       "popup \"&Grafik \xC3\xA4ndern...\"\nfile \"B.BMP\"\n", "GRAFIKSET(B.BMP,10,10,74,58)"},
      {"graphic dialog cancelled", "GRAFIK(A.BMP,10,10,100,100)",
       "popup \"&Grafik \xC3\xA4ndern...\"\nfile \"\"\n", "GRAFIK(A.BMP,10,10,100,100)"},
      {"animation file",
       "MCI_2=10,10,100,100,A.FLI",
       "popup \"&Zuordnungsdatei \xC3\xA4ndern...\"\nfile \"B.FLC\"\n",
       "MCI_2=10,10,100,100,B.FLC",
       {"file \"*.FLI;*.FLC\" -> \"B.FLC\""}},
      {"sound file",
       "MCI_3=10,10,100,100,A.WAV",
       "popup \"&Zuordnungsdatei \xC3\xA4ndern...\"\nfile \"B.MID\"\n",
       "MCI_3=10,10,100,100,B.MID",
       {"file \"*.WAV;*.MID\" -> \"B.MID\""}},
      {"text properties confirmed unchanged",
       "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,a\x1b"
       "b\x1c"
       "c",
       "popup \"&Eigenschaften \xC3\xA4ndern\"\nclick \"&OK\"\n",
       "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,a\x1b"
       "b\x1c"
       "c",
       {"dialog \"Text\" close -> \"&OK\""}},
      {"push button properties confirmed unchanged",
       "BUTTON0=10,10,100,100,Start,system,,,,,,,,,,",
       "popup \"&Eigenschaften \xC3\xA4ndern...\"\nclick \"&OK\"\n",
       "BUTTON0=10,10,100,100,Start,system,,,,,,,,,,",
       {"dialog \"Schaltereigenschaften\" close -> \"&OK\""}},
      {"properties cancelled", "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,alt",
       "popup \"&Eigenschaften \xC3\xA4ndern\"\ntype \"Textinhalt\" \"neu\"\n"
       "click \"&Abbruch\"\n",
       "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,alt"},
      {"properties changed", "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,alt",
       "popup \"&Eigenschaften \xC3\xA4ndern\"\ntype \"Textinhalt\" \"neu\"\nclick \"&OK\"\n",
       "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0,neu"},
      {"position",
       "BOX=10,10,100,100,255",
       "popup \"&Position \xC3\xA4ndern\"\ntype \"L\xC3\xA4nge\" \"50\"\ntype \"y\" \"20\"\n"
       "click \"&OK\"\n",
       "BOX=10,20,60,110,255",
       {"dialogstate \"Objektpositionen\" \"x\"=\"10\" \"y\"=\"10\" \"L\xC3\xA4nge\"=\"90\" "
        "\"H\xC3\xB6he\"=\"90\""}},
      {"position of an ellipse",
       "CIRCLE=50,50,40,20,0",
       "popup \"&Position \xC3\xA4ndern\"\ntype \"Radius X\" \"15\"\nclick \"&OK\"\n",
       "CIRCLE=50,50,15,20,0",
       {"dialogstate \"Objektpositionen\" \"x\"=\"50\" \"y\"=\"50\" \"Radius X\"=\"40\" "
        "\"Radius Y\"=\"20\""}},
      {"position cancelled", "BOX=10,10,100,100,255",
       "popup \"&Position \xC3\xA4ndern\"\ntype \"x\" \"0\"\nclick \"&Abbruch\"\n",
       "BOX=10,10,100,100,255"},
      {"copy",
       "BOX=10,10,100,100,255",
       "popup \"&Kopieren\"\n",
       "BOX=10,10,100,100,255",
       {"clipboard put \"ZEP_MULTI:BOX=10,10,100,100,255\""}},
      {"delete", "BOX=10,10,100,100,255", "popup \"&L\xC3\xB6schen\"\n", ""},
      // The greyed entry of a mouse movement cannot be chosen.
      {"mouse movement",
       "MOUSE=10,10,100,100",
       "popup \"&Farbe \xC3\xA4ndern...\"\npopup cancel\n",
       "MOUSE=10,10,100,100",
       {"ignored \"popup \\\"&Farbe \xC3\xA4ndern...\\\"\"", "popup -> cancel"}},
  };
  // A new directory and a new editor for each case keep a changed sheet or changed settings from
  // reaching the next one.
  for (const Case& c : cases) {
    TempDir dir;
    // The picture measures 64 by 48, so GRAFIKSET at (10, 10) is expected to end at (74, 58),
    // while GRAFIK keeps its old corners. A row takes 64 * 3 = 192 bytes, a multiple of four, so
    // the pixels need no padding.
    dir.write("B.BMP", mobi::test::makeBmp({.width = 64,
                                            .height = 48,
                                            .bitCount = 24,
                                            .pixels = std::string(64 * 3 * 48, '\x7f')}));
    dir.write("A.BLT", sheetOf({c.record}));
    // The ellipse's outline is 40 pixels right of its centre.
    const std::string press =
        c.record.starts_with("CIRCLE") ? "mouse 90 50 right\n" : "mouse 10 50 right\n";
    // The press must come before the case's own input, since the first command there answers the
    // menu.
    auto run = edit(dir, press + c.input);
    EXPECT_EQ(run.exitCode, 0) << c.name << run.output;
    // The sheet is traced once after loading and again after a change, so the last line is the
    // final state.
    Lines sheets = only(run.trace, "sheet 1 ");
    // back() needs at least one line. A failed ASSERT leaves the whole test, so the cases after it
    // do not run.
    ASSERT_FALSE(sheets.empty()) << c.name;
    // A removed record that was last leaves its separator, as removing always does.
    EXPECT_EQ(sheets.back(), sheetLine(1, {c.result})) << c.name;
    // An action that leaves the record as it was changes nothing at all.
    if (c.result == c.record) {
      // The one line is that of loading. A second would mean that the action stored the record
      // again although it is equal.
      EXPECT_EQ(sheets.size(), 1u) << c.name;
    }
    for (const std::string& line : c.traced) EXPECT_TRUE(has(run.trace, line)) << c.name << line;
    EXPECT_FALSE(has(run.trace, "ignored \"popup \\\"cancel\\\"\"")) << c.name;
  }
}

// The complete list of sheet states is compared here, not only the last, so a further change
// between deleting and undoing would show too.
TEST(ObjectMenuEndToEnd, DeleteAndUndoBringTheObjectBack) {
  TempDir dir;
  // The deleted box stands before another record on purpose. If undo put it back at the end
  // instead of in its old place, the last state would differ.
  dir.write("A.BLT", sheetOf({"BOX=10,10,100,100,255", "LINE=0,300,100,300,0"}));
  // The c of the undo entry is written as \x63 because c is a hexadecimal digit. Written plainly
  // after \xBC it would be read as part of that escape.
  auto run = edit(dir,
                  "mouse 10 50 right\npopup \"&L\xC3\xB6schen\"\n"
                  "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n");
  EXPECT_EQ(only(run.trace, "sheet 1 "),
            (Lines{sheetLine(1, {"BOX=10,10,100,100,255", "LINE=0,300,100,300,0"}),
                   sheetLine(1, {"LINE=0,300,100,300,0"}),
                   sheetLine(1, {"BOX=10,10,100,100,255", "LINE=0,300,100,300,0"})}));
}

// The same window point is pressed before and after scrolling, so only the scroll offset can
// account for the different menus.
TEST(ObjectMenuEndToEnd, AScrolledSheetFindsTheObjectWhereItShows) {
  TempDir dir;
  // Before scrolling, window y 20 is sheet y 20, above the box's top edge at 40. After it, 20 + 20
  // = 40 falls on the edge, and x = 50 lies between its ends at 10 and 100.
  dir.write("A.BLT", sheetOf({"BOX=10,40,100,100,255"}));
  // Scrolled down by 20 pixels, the box's top edge shows at window y 20.
  auto run = edit(dir,
                  "mouse 50 20 right\npopup cancel\nscroll 1 v page+\nmouse 50 20 right\n"
                  "popup \"&L\xC3\xB6schen\"\n");
  // The arithmetic of the second press rests on this offset, so it is checked by itself.
  EXPECT_TRUE(has(run.trace, "scroll 1 x=0 y=20"));
  // The quote in the prefix leaves out the "popup -> cancel" answers. The first menu left is the
  // one from before scrolling, and it must be the window's.
  EXPECT_EQ(only(run.trace, "popup \"").front(),
            "popup \"(Objektmanager)|-|&Fenstereigenschaften \xC3\xA4ndern...|-|&Hintergrund "
            "\xC3\xA4ndern...\"");
  // The box was the only object, so the empty entry stands for the separator that remains after
  // deleting it.
  EXPECT_EQ(only(run.trace, "sheet 1 ").back(), sheetLine(1, {""}));
}

// Each case puts one object on sheet 1, plays a row of menu commands and compares the contents of
// the sheets, the clipboard lines of the trace and the beep.
TEST(ClipboardEndToEnd, ObjectsMoveBetweenSheetsThroughTheClipboard) {
  const std::string kCopy = "menu \"&Bearbeiten|Kopieren\"\n";
  const std::string kCut = "menu \"&Bearbeiten|&Ausschneiden\"\n";
  const std::string kPaste = "menu \"&Bearbeiten|Einf\xC3\xBCgen\"\n";
  // A paste after this command goes to the new sheet, which is traced as slot 2.
  const std::string kNewSheet = "menu \"&Datei|&Neues &Blatt...\"\n";
  const std::string kUndo = "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n";
  // The object under (10, 50) becomes the selection; the menu closes without a choice.
  const std::string kSelect = "mouse 10 50 right\npopup cancel\n";
  // The text holds the bytes 1B and 1C and an E4 that is not valid UTF-8 by itself, so a
  // conversion to text on the way would damage it. The literal is split because b and c are
  // hexadecimal digits and would otherwise be taken into the escapes.
  const std::string kCodec =
      "TEXT2=10,10,100,100,0,Arial,-17,0,400,0,0,0,a\x1b"
      "b\x1c"
      "c\xE4";
  // The 43 characters in front and 40000 letters make 40043 bytes, well over the limit that the
  // last case tests.
  const std::string kBig = "TEXT=10,10,100,100,0,Arial,-17,0,400,0,0,0," + std::string(40000, 'x');
  struct Case {
    const char* name;
    std::string record;  // the object of sheet 1 at (10, 50)
    // Cases that fill the clipboard with the clipboard command need no selection, so they leave
    // out kSelect.
    std::string input;
    // The lists hold objects only, as sheetLine adds the background and the main window. A sheet
    // emptied by cutting is {""} because of the separator left behind.
    Lines sheet1, sheet2;  // the last contents; sheet 2 empty: no second sheet
    // The initialisers go by position, so a case that sets beep or copies has to write this list
    // too, as {} if it expects no lines.
    Lines traced = {};
    // The loop compares this for equality, so an unexpected beep fails a case just as a missing
    // one does.
    bool beep = false;
    // False also covers the cases whose clipboard was filled by the input file, since that leaves
    // no "clipboard put" line.
    bool copies = true;  // the clipboard was written
  } cases[] = {
      {"copy then paste into another sheet unchanged",
       "LINE=10,50,200,50,255",
       kSelect + kCopy + kNewSheet + kPaste,
       {"LINE=10,50,200,50,255"},
       {"LINE=10,50,200,50,255"},
       {"clipboard put \"ZEP_MULTI:LINE=10,50,200,50,255\"",
        "clipboard get \"ZEP_MULTI:LINE=10,50,200,50,255\"",
        "selection 2 \"LINE=10,50,200,50,255\""}},
      {"codec bytes and the code page survive",
       kCodec,
       kSelect + kCopy + kNewSheet + kPaste,
       {kCodec},
       {kCodec}},
      {"paste twice",
       "BOX=10,10,100,100,255",
       kSelect + kCopy + kPaste + kPaste,
       {"BOX=10,10,100,100,255", "BOX=10,10,100,100,255", "BOX=10,10,100,100,255"},
       {}},
      {"cut then undo",
       "BOX=10,10,100,100,255",
       kSelect + kCut + kUndo,
       {"BOX=10,10,100,100,255"},
       {},
       {"clipboard put \"ZEP_MULTI:BOX=10,10,100,100,255\"",
        "sheet 1 \"Hintergrund=1,16777215,0,0\\x03WINEIGENSCHAFTEN=0,0\\x03\""}},
      {"cut then paste into another sheet",
       "BOX=10,10,100,100,255",
       kSelect + kCut + kNewSheet + kPaste,
       {""},
       {"BOX=10,10,100,100,255"}},
      {"plain text is refused with a beep",
       "BOX=10,10,100,100,255",
       "clipboard \"Hallo Welt\"\n" + kPaste,
       {"BOX=10,10,100,100,255"},
       {},
       {},
       true,
       false},
      {"an empty clipboard pastes nothing",
       "BOX=10,10,100,100,255",
       kPaste,
       {"BOX=10,10,100,100,255"},
       {},
       {"clipboard get none"},
       false,
       false},
      {"without a selection nothing is copied",
       "BOX=10,10,100,100,255",
       "mouse 600 400 right\npopup cancel\n" + kCopy + kCut + kPaste,
       {"BOX=10,10,100,100,255"},
       {},
       {"clipboard get none"},
       false,
       false},
      // The separator would split the record: it is dropped, one record stays.
      {"a separator inside stays one record",
       "BOX=10,10,100,100,255",
       "clipboard \"ZEP_MULTI:TEXT=1,1,50,50,0,Arial,-17,0,400,0,0,0,a\x03"
       "BOX=1,1,2,2,0\"\n" +
           kPaste,
       {"BOX=10,10,100,100,255", "TEXT=1,1,50,50,0,Arial,-17,0,400,0,0,0,aBOX=1,1,2,2,0"},
       {},
       {},
       false,
       false},
      {"a paste reads 30000 bytes",
       "BOX=10,10,100,100,255",
       "clipboard \"ZEP_MULTI:" + kBig + "\"\n" + kPaste,
       {"BOX=10,10,100,100,255", kBig.substr(0, 30000 - 10)},
       {},
       {},
       false,
       false},
  };
  // Each case starts its own editor, and those that expect "clipboard get none" rely on nothing
  // being left over from the case before. In the last case the limit counts the ten characters of
  // "ZEP_MULTI:" as well, so 30000 - 10 = 29990 bytes of the record arrive.
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("A.BLT", sheetOf({c.record}));
    auto run = edit(dir, c.input);
    EXPECT_EQ(run.exitCode, 0) << c.name << run.output;
    Lines one = only(run.trace, "sheet 1 ");
    ASSERT_FALSE(one.empty()) << c.name;
    EXPECT_EQ(one.back(), sheetLine(1, c.sheet1)) << c.name;
    Lines two = only(run.trace, "sheet 2 ");
    // Slot 2 is compared only if the case names contents for it. Paste-twice, for example, stays
    // on sheet 1 and leaves the list empty.
    if (!c.sheet2.empty()) {
      ASSERT_FALSE(two.empty()) << c.name;
      EXPECT_EQ(two.back(), sheetLine(2, c.sheet2)) << c.name;
    }
    for (const std::string& line : c.traced) EXPECT_TRUE(has(run.trace, line)) << c.name << line;
    EXPECT_EQ(has(run.trace, "beep"), c.beep) << c.name;
    // The check works in both directions: copying must write the clipboard, and a copy or cut
    // without a selection must not.
    EXPECT_EQ(!only(run.trace, "clipboard put ").empty(), c.copies) << c.name;
  }
}

// Another editor reads what this one put on the system clipboard, byte for byte. The offscreen
// platform keeps its clipboard inside the process, so this needs an X display:
//   xvfb-run -a sh -c 'MOBI_TEST_DISPLAY=$DISPLAY tests/apps_tests --gtest_filter=*AnotherEditor*'
TEST(ClipboardEndToEnd, AnotherEditorReadsWhatThisOneCopied) {
  const char* display = std::getenv("MOBI_TEST_DISPLAY");
  // An unset variable and an empty one both skip the test, before any directory or environment
  // variable is touched.
  if (!display || !*display) GTEST_SKIP() << "MOBI_TEST_DISPLAY names no X display";
  TempDir dir;
  // Each editor gets a directory of its own, so that the two running at once do not share a
  // settings file.
  std::filesystem::create_directories(dir.path() / "first");
  std::filesystem::create_directories(dir.path() / "second");
  std::filesystem::create_directories(dir.path() / "tmp");
  // The environment is set before the thread starts, because setenv must not run while another
  // thread may be reading the environment. Both editors inherit these values.
  setenv("DISPLAY", display, 1);
  setenv("TEMP", (dir.path() / "tmp").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  // The codec bytes, letters of the code page and two bytes it leaves undefined.
  const std::string record =
      "TEXT2=10,10,100,100,0,Arial,-17,0,400,0,0,0,a\x1b"
      "b\x1c"
      "c\xE4\x81\x9D\xFF";
  dir.write("first/A.BLT", sheetOf({record}));
  // Both threads call this lambda. It captures by reference but only reads the directory, so the
  // calls do not disturb each other.
  auto run = [&](const char* where, const std::string& input, const Lines& files) {
    Lines args = {"--settings", (dir.path() / where / "MOBIEDIT.CFG").string()};
    args.insert(args.end(), files.begin(), files.end());
    return mobi::test::runProgram("MOBIEDIT.EXE", (dir.path() / where).string(), args, input, true,
                                  "xcb");
  };
  // The first editor copies and keeps the clipboard (X11 hands it out while its owner runs)
  // until the second has pasted.
  mobi::test::ProgramRun first;
  // The call returns only when its editor has ended, so the first one needs a thread of its own to
  // stay alive during the paste. The thread writes first, which must not be read before the join.
  std::thread owner([&] {
    // The wait of 8000 after copying spans the wait of 4000 in the second editor, so the paste
    // falls while the owner still runs. Changing one of the numbers means checking the other.
    first = run("first",
                "mouse 10 50 right\npopup cancel\nmenu \"&Bearbeiten|Kopieren\"\nsleep 8000\n"
                "hover \"_Neu\"\n",
                {"A.BLT"});
  });
  // No file is given, so the new sheet takes slot 1 in this editor and the paste is looked for
  // there.
  auto second = run("second",
                    "sleep 4000\nmenu \"&Datei|&Neues &Blatt...\"\n"
                    "menu \"&Bearbeiten|Einf\xC3\xBCgen\"\n",
                    {});
  // After this the result of the first run is complete and no second thread uses the environment,
  // so reading and unsetting may follow.
  owner.join();
  unsetenv("TEMP");
  EXPECT_TRUE(has(first.trace, "clipboard put " + Trace::quote("ZEP_MULTI:" + record)))
      << first.output;
  EXPECT_TRUE(has(second.trace, "clipboard get " + Trace::quote("ZEP_MULTI:" + record)))
      << second.output;
  // The traced clipboard text alone would not show that the paste kept the bytes, so the record in
  // the sheet is compared as well.
  EXPECT_EQ(only(second.trace, "sheet 1 ").back(), sheetLine(1, {record}));
}
