// MOBIEDIT.EXE's sheet windows under the mouse, played by an input file: point setting in its
// modes with the grid, the insert commands, selecting by a click, moving and resizing, the
// right button cancelling, the text dialogs placing their objects, and bad records and drags.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/editor_run.h"
#include "apps/sheet_records.h"
#include "support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;
using mobi::test::kMain;
using mobi::test::kWhite;
using mobi::test::records;
using mobi::test::TempDir;

const std::string kNewSheet = "menu \"&Datei|&Neues &Blatt...\"\n";

// The settings file with the grid index (step = 5 x index).
std::string settingsWithGrid(int index) {
  // The index is the last value of the RASTER block, behind the grid colour 8421504 (0x808080, a
  // grey). Index 2 therefore gives a step of 10, and index 0 leaves the mouse positions as they
  // are.
  return "ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\nPROJEKT\r\n2\r\nNONAME.PRJ\r\n\r\nRASTER\r\n2\r\n"
         "8421504\r\n" +
         std::to_string(index) + "\r\nEOF\r\n0\r\n";
}

// A 24-bit picture file of 4 x 3 red pixels.
std::string smallBitmap() {
  // Writes the low byte first, as the bitmap format wants its numbers: 90 in four bytes becomes 5A
  // 00 00 00.
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  std::string pixels;
  // The length is given because the literal starts with a zero byte, where a plain C string would
  // end. The order is blue, green, red.
  for (int i = 0; i < 12; ++i) pixels += std::string("\x00\x00\xFF", 3);
  // The pixels start at byte 54, behind a file header of 14 bytes and an info header of 40. A row
  // of 4 pixels takes 12 bytes, already a multiple of 4, so the rows need no padding and 3 of them
  // make 36 bytes.
  return "BM" + le(54 + 36, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(4, 4) + le(3, 4) + le(1, 2) +
         le(24, 2) + le(0, 4) + le(36, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4) +
         pixels;
}

// A record as the trace quotes it: backslashes doubled.
std::string quoted(const std::string& record) {
  // Only backslashes change: C:\B\A.BMP becomes C:\\B\\A.BMP.
  std::string out;
  for (char c : record) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return out;
}

// The records as the trace writes a sheet: the separator as \x03.
std::string sheetLine(const Lines& list, int slot = 1) {
  std::string out;
  // The separator is the four visible characters of the escape, not the control byte. It is joined
  // on after quoting, so its own backslash is not doubled. The first record must not be empty, or
  // the separator behind it would be left out.
  for (const std::string& r : list) out += (out.empty() ? "" : "\\x03") + quoted(r);
  return "sheet " + std::to_string(slot) + " \"" + out + "\"";
}

std::string selectionLine(const std::string& record) {
  return "selection 1 \"" + quoted(record) + "\"";
}

// Keeps the matching lines in trace order, each once even if several prefixes fit. Comparing the
// result with a full list therefore also checks the order of events and that no further line of
// these kinds was written.
Lines only(const Lines& trace, const Lines& prefixes) {
  Lines out;
  for (const std::string& l : trace)
    if (std::any_of(prefixes.begin(), prefixes.end(),
                    [&](const std::string& p) { return l.starts_with(p); }))
      out.push_back(l);
  return out;
}

// Compares whole lines, unlike only(), which looks at their beginnings; it says nothing about when
// or how often the line appears.
bool has(const Lines& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

// The last sheet line of slot 1: the sheet as it stands at the end of the run.
std::string finalSheet(const Lines& trace) {
  // The blank after the 1 keeps out the lines of slots 10 and up. Without any sheet line the
  // result is empty, so a comparison with sheetLine() fails instead of reading past the list.
  Lines sheets = only(trace, {"sheet 1 "});
  return sheets.empty() ? std::string() : sheets.back();
}

// A sheet file A.BLT of the two records of a new sheet and the given objects, opened at start.
mobi::test::ProgramRun editSheet(const TempDir& dir, const Lines& objects,
                                 const std::string& input) {
  // The objects follow the two standard records, so they are the third record onwards in each
  // sheet line. Loading the file writes the first "sheet 1" line of the trace, before any input
  // acts on it.
  Lines all = {kWhite, kMain};
  all.insert(all.end(), objects.begin(), objects.end());
  dir.write("A.BLT", records(all));
  return mobi::test::runEditorIn(dir, input, {"A.BLT"});
}

// Draws one object per case on a new sheet and follows it through three traces: the finished
// points, the record on the sheet and the selection, which must be the new object.
TEST(SheetMouse, PointSettingPostProcessesAndSnapsThePointsOfEachMode) {
  struct Case {
    const char* what;
    // The grid index for settingsWithGrid(). With index 2 the step is 10 and halves go to the even
    // multiple: 15 is 1.5 steps and becomes 20, 25 is 2.5 steps and becomes 20 too, 35 and 45 both
    // become 40.
    int grid;
    std::string input;
    // The number after "points" is the mode: 0 orders the corners, 1 keeps start and end as
    // clicked, 2 turns the second point into distances from the first. On the step of 5 the clicks
    // 102,98 and 133,84 snap to 100,100 and 135,85, which gives the radii 35 and 15.
    std::string points;
    // The record holds sheet coordinates, not window ones: in the scrolled case the window stands
    // at 2,20, so the clicks at 10,10 and 50,50 are stored as 12,30 and 52,70.
    std::string record;
  } cases[] = {
      {"a rectangle drawn from bottom right to top left", 0,
       "menu \"&Objekte|&Rechteck\"\nmouse 200 150\nmove 90 80\nmove 20 30\nmouse 20 30\n",
       "points 0 20 30 200 150 done", "BOX=20,30,200,150,0"},
      {"the ellipse from its centre: radii 30 and 20", 0,
       "menu \"&Objekte|Elli&pse\"\nmouse 100 100\nmove 130 80\nmouse 130 80\n",
       "points 2 100 100 30 20 done", "CIRCLE=100,100,30,20,0"},
      {"a line keeps its direction", 0, "menu \"&Objekte|L&inie\"\nmouse 200 150\nmouse 20 30\n",
       "points 1 200 150 20 30 done", "LINE=200,150,20,30,0"},
      {"a mouse movement from start to end", 0,
       "menu \"Aktionen|&Mausbewegung\"\nmouse 5 6\nmouse 70 80\n", "points 1 5 6 70 80 done",
       "MOUSE=5,6,70,80"},
      {"step 10: (14,25) gives (10,20)", 2,
       "menu \"&Objekte|&Rechteck\"\nmouse 14 25\nmouse 36 44\n", "points 0 10 20 40 40 done",
       "BOX=10,20,40,40,0"},
      {"step 10: exact halves go to the even step", 2,
       "menu \"&Objekte|L&inie\"\nmouse 15 25\nmouse 35 45\n", "points 1 20 20 40 40 done",
       "LINE=20,20,40,40,0"},
      {"step 5 on the filled ellipse", 1,
       "menu \"&Objekte|Ellipse gef&\xC3\xBCllt\"\nmouse 102 98\nmouse 133 84\n",
       "points 2 100 100 35 15 done", "PCIRCLE=100,100,35,15,0"},
      {"the toolbar's rectangle is the menu's", 0, "toolbar \"_box\"\nmouse 30 40\nmouse 10 20\n",
       "points 0 10 20 30 40 done", "BOX=10,20,30,40,0"},
      {"a scrolled window adds its offsets", 0,
       "scroll 1 v thumb=10\nscroll 1 h line+\nmenu \"&Objekte|&Rechteck\"\nmouse 10 10\n"
       "mouse 50 50\n",
       "points 0 12 30 52 70 done", "BOX=12,30,52,70,0"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The settings have to be in place before the editor starts in this directory.
    dir.write("MOBIEDIT.CFG", settingsWithGrid(c.grid));
    auto run = mobi::test::runEditorIn(dir, kNewSheet + c.input);
    EXPECT_EQ(run.exitCode, 0) << c.what << run.output;
    // Exactly one points line is expected: the first click and the moves in between report
    // nothing.
    EXPECT_EQ(only(run.trace, {"points"}), Lines{c.points}) << c.what;
    EXPECT_EQ(finalSheet(run.trace), sheetLine({kWhite, kMain, c.record})) << c.what;
    EXPECT_TRUE(has(run.trace, selectionLine(c.record))) << c.what;
  }
}

TEST(SheetMouse, ThePromptsOfTheStepsShowInTheStatusLine) {
  TempDir dir;
  auto run = mobi::test::runEditorIn(dir, kNewSheet +
                                              "menu \"&Objekte|Elli&pse\"\nmouse 10 10\n"
                                              "mouse 20 20\nmenu \"&Objekte|L&inie\"\n"
                                              "mouse 10 10\nmouse 20 20\n");
  // The prefixes pick out the numbered prompts and leave other status lines aside. Each first
  // prompt must come before its second one, and the points only after both. The ellipse's 10 10 at
  // the end are its radii, 20 - 10 each way, while the line keeps its end point 20 20.
  EXPECT_EQ(only(run.trace, {"status \"1", "status \"2", "points"}),
            (Lines{"status \"1.) Mittelpunkt setzen\"", "status \"2.) Radius setzen\"",
                   "points 2 10 10 10 10 done", "status \"1.) Anfangspunkt setzen\"",
                   "status \"2.) Endpunkt setzen\"", "points 1 10 10 20 20 done"}));
}

TEST(SheetMouse, EveryInsertCommandAppendsTheRecordOfItsTable) {
  // What every button record carries behind its four coordinates; only the digit in BUTTON0 to
  // BUTTON6 tells the kinds apart.
  const std::string kTail = ",Schalter,system,,,,,,,,,,";
  const std::string kRect = "mouse 20 40\nmouse 120 70\n";
  struct Case {
    std::string menu;
    std::string file;  // the file dialog's answer; empty: the command asks none
    // One click is enough for a graphic in its original size, because the picture gives the other
    // corner: 15,25 plus 4 x 3 pixels is 19,28. The other commands need the two clicks of kRect.
    std::string points;
    std::string record;
  } cases[] = {
      {"&Objekte|&Grafik (Orginalgr\xC3\xB6\xC3\x9F\x65)...", "A.BMP", "mouse 15 25\n",
       "GRAFIKSET(A.BMP,15,25,19,28)"},
      {"&Objekte|Grafi&k (freie  Gr\xC3\xB6\xC3\x9F\x65)...", "A.BMP", kRect,
       "GRAFIK(A.BMP,20,40,120,70)"},
      // A picture that does not load keeps the size 0 x 0.
      {"&Objekte|&Grafik (Orginalgr\xC3\xB6\xC3\x9F\x65)...", "FEHLT.BMP", "mouse 15 25\n",
       "GRAFIKSET(FEHLT.BMP,15,25,15,25)"},
      {"&Objekte|&Video...", "FILM.AVI", kRect, "MCI_1=20,40,120,70,FILM.AVI"},
      {"&Objekte|&Animation...", "TANZ.FLI", kRect, "MCI_2=20,40,120,70,TANZ.FLI"},
      {"&Objekte|Sound s&pielen...", "TON.WAV", kRect, "MCI_3=20,40,120,70,TON.WAV"},
      {"&Objekte|R&echteck gef\xC3\xBCllt", "", kRect, "PBOX=20,40,120,70,0"},
      {"&Formular|&Unterfensterbereich", "", kRect, "UWIN=20,40,120,70,0"},
      {"&Schalter|&Button", "", kRect, "BUTTON0=20,40,120,70" + kTail},
      {"&Schalter|&Checkbutton", "", kRect, "BUTTON1=20,40,120,70" + kTail},
      {"&Schalter|&Radiobutton", "", kRect, "BUTTON2=20,40,120,70" + kTail},
      {"&Schalter|&Listbox", "", kRect, "BUTTON4=20,40,120,70" + kTail},
      {"&Schalter|&Combobox", "", kRect, "BUTTON5=20,40,120,70" + kTail},
      {"&Schalter|&Aktionsfeld", "", kRect, "BUTTON6=20,40,120,70" + kTail},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("A.BMP", smallBitmap());
    std::string input = kNewSheet + "menu \"" + c.menu + "\"\n";
    // The dialog's answer must stand between the menu entry and the clicks, since the points are
    // set only after a file has been chosen.
    if (!c.file.empty()) input += "file \"" + c.file + "\"\n";
    auto run = mobi::test::runEditorIn(dir, input + c.points);
    EXPECT_EQ(finalSheet(run.trace), sheetLine({kWhite, kMain, c.record})) << c.menu;
    EXPECT_TRUE(has(run.trace, selectionLine(c.record))) << c.menu;
    // Checks both directions: the loading message must appear for GRAFIK and GRAFIKSET, which
    // share the prefix, and must be absent for all other records.
    EXPECT_EQ(has(run.trace, "status \"Bitte warten: Grafik wird geladen!\""),
              c.record.starts_with("GRAFIK"))
        << c.menu;
  }
  // A cancelled file dialog asks for no points and inserts nothing.
  TempDir dir;
  // The two clicks would complete a rectangle if point setting had started in spite of the
  // cancelled dialog, so a points line or a new record would give it away.
  auto run = mobi::test::runEditorIn(
      dir, kNewSheet + "menu \"&Objekte|&Video...\"\nfile \"\"\nmouse 10 10\nmouse 20 20\n");
  EXPECT_EQ(only(run.trace, {"points", "file"}), Lines{"file \"*.AVI\" -> \"\""});
  EXPECT_EQ(finalSheet(run.trace), sheetLine({kWhite, kMain}));
}

// Clicks at chosen distances from the outlines of four objects and checks which one becomes the
// selection. An outline close by wins even inside another object; only when none is near does the
// object around the click count.
TEST(SheetMouse, AClickSelectsTheNearestOutlineElseTheObjectAroundIt) {
  TempDir dir;
  // The filled rectangle lies wholly inside the big one, so 150,150 is in both, 50 pixels from the
  // nearest inner edge, and must give the inner one. At 96,150 only the big one surrounds the
  // click, yet the inner edge is 4 pixels away and the outer one 46.
  const std::string big = "BOX=50,50,300,300,0", inner = "PBOX=100,100,200,200,255";
  const std::string ellipse = "CIRCLE=450,100,30,20,0", line = "LINE=400,300,500,300,0";
  struct Step {
    const char* what;
    std::string click;
    std::string selected;
  } steps[] = {
      {"inside the filled rectangle, far from its edges", "150 150", inner},
      {"5 pixels inside the enclosing rectangle's edge", "55 150", big},
      {"far from every outline and inside nothing", "600 450", ""},
      {"on the ellipse's outline", "480 100", ellipse},
      {"inside the ellipse, far from its outline", "450 100", ellipse},
      {"4 pixels from the line", "450 304", line},
      {"between the two rectangles' edges, nearer the inner one", "96 150", inner},
  };
  std::string input;
  // The second click hits nothing and clears the selection, so that each step starts from none.
  // Otherwise the two ellipse steps, which follow one another, could not be told apart in the
  // trace.
  for (const Step& s : steps) input += "mouse " + s.click + "\nmouse 600 450\n";
  auto run = editSheet(dir, {big, inner, ellipse, line}, input);
  Lines expected;
  for (const Step& s : steps) {
    if (!s.selected.empty()) expected.push_back(selectionLine(s.selected));
    // A selection line is expected only when the selection changes. The step that selects nothing
    // follows an empty selection and so adds no line, which leaves 12 lines for the 7 steps.
    if (expected.empty() || expected.back() != "selection 1 \"\"")
      expected.push_back("selection 1 \"\"");
  }
  EXPECT_EQ(only(run.trace, {"selection"}), expected);
  // A click changes nothing on the sheet.
  EXPECT_EQ(finalSheet(run.trace), sheetLine({kWhite, kMain, big, inner, ellipse, line}));
}

// Each case drags one object of a loaded sheet and then undoes it. Whether the press lands on a
// handle decides between resizing and moving.
TEST(SheetMouse, DraggingResizesAtAHandleAndMovesElsewhere) {
  struct Case {
    const char* what;
    int grid;
    std::string record;
    // A move applies the difference between the snapped press and the snapped release, not the
    // snapped result: on step 10, 150,101 to 166,124 counts as 150,100 to 170,120, so the box
    // shifts by 20,20.
    std::string drag;  // press, moves and release
    // A resize takes the release point itself and orders the corners again: 200,180 dragged to
    // 50,60 against the fixed corner 100,100 gives 50,60,100,100. For an ellipse the radii are the
    // distances from the centre: 340,310 from 300,300 gives 40 and 10.
    std::string result;
  } cases[] = {
      {"a corner within 3 pixels resizes, the opposite corner stays", 0, "BOX=100,100,200,180,0",
       "press 102 98\nmove 90 85\nmove 80 70\nrelease 80 70\n", "BOX=80,70,200,180,0"},
      {"dragging a corner past the opposite one orders the corners", 0, "BOX=100,100,200,180,0",
       "press 200 180\nmove 50 60\nrelease 50 60\n", "BOX=50,60,100,100,0"},
      {"an edge moves without resizing", 0, "BOX=100,100,200,180,0",
       "press 150 100\nmove 160 110\nmove 170 120\nrelease 170 120\n", "BOX=120,120,220,200,0"},
      {"a move follows the snapped difference", 2, "BOX=100,100,200,180,0",
       "press 150 101\nmove 166 124\nrelease 166 124\n", "BOX=120,120,220,200,0"},
      {"a resize snaps the grabbed corner", 2, "BOX=100,100,200,180,0",
       "press 199 181\nmove 233 247\nrelease 233 247\n", "BOX=100,100,230,250,0"},
      {"an ellipse's handle gives new radii around the kept centre", 0, "CIRCLE=300,300,30,20,0",
       "press 330 301\nmove 340 310\nrelease 340 310\n", "CIRCLE=300,300,40,10,0"},
      {"an ellipse moves by its centre", 0, "CIRCLE=300,300,30,20,0",
       "press 300 300\nmove 310 305\nrelease 310 305\n", "CIRCLE=310,305,30,20,0"},
      {"a line's end point", 0, "LINE=400,100,500,150,0",
       "press 500 150\nmove 520 170\nrelease 520 170\n", "LINE=400,100,520,170,0"},
      {"a graphic keeps its file", 0, "GRAFIK(C:\\B\\A.BMP,10,10,60,40)",
       "press 35 10\nmove 45 30\nrelease 45 30\n", "GRAFIK(C:\\B\\A.BMP,20,30,70,60)"},
      {"a scrolling text's coordinates stand in fields 3 to 6", 0,
       "LAUFSCHRIFT=0,0.02,10,10,200,40,0,Arial,-17,0,400,0,0,Hallo",
       "press 100 10\nmove 100 30\nrelease 100 30\n",
       "LAUFSCHRIFT=0,0.02,10,30,200,60,0,Arial,-17,0,400,0,0,Hallo"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("MOBIEDIT.CFG", settingsWithGrid(c.grid));
    // The undo follows the release in the same run, so one step back must take away the whole
    // drag.
    auto run =
        editSheet(dir, {c.record}, c.drag + "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n");
    Lines sheets = only(run.trace, {"sheet 1 "});
    // Loaded, changed, and back as it was after the undo.
    ASSERT_EQ(sheets.size(), 3u) << c.what;
    // The steps of a drag write no sheet line of their own, so the line after the loaded one is
    // already the final result.
    EXPECT_EQ(sheets[1], sheetLine({kWhite, kMain, c.result})) << c.what;
    EXPECT_EQ(sheets[2], sheets[0]) << c.what;
    EXPECT_TRUE(has(run.trace, selectionLine(c.result))) << c.what;
  }
}

TEST(SheetMouse, AMoveShowsItsPromptAndAClickWithoutMovingChangesNothing) {
  TempDir dir;
  auto run = editSheet(dir, {"BOX=100,100,200,180,0"},
                       "mouse 150 100\npress 100 100\nrelease 100 100\npress 150 100\n"
                       "move 160 100\nrelease 160 100\n");
  // Mode 4 is the move, with the press point and the release point as its numbers. The first click
  // reports a move of no distance and writes no sheet line. The press and release on the corner at
  // 100,100 leave no trace here at all, and the last drag shifts the box by 10,0.
  EXPECT_EQ(only(run.trace, {"points", "status \"Objekt", "sheet 1"}),
            (Lines{sheetLine({kWhite, kMain, "BOX=100,100,200,180,0"}),
                   "status \"Objekt verschieben: Punkt setzen\"", "points 4 150 100 150 100 done",
                   "status \"Objekt verschieben: Punkt setzen\"", "points 4 150 100 160 100 done",
                   sheetLine({kWhite, kMain, "BOX=110,100,210,180,0"})}));
}

TEST(SheetMouse, AnyButtonButTheLeftCancelsPointSetting) {
  TempDir dir;
  const std::string box = "BOX=100,100,200,180,0";
  // The first click selects the box, so that there is a selection which the cancelled commands
  // could lose. The three cancellations then come after one point, before any point, and after a
  // text dialog.
  auto run = editSheet(dir, {box},
                       "mouse 150 100\n"
                       "menu \"&Objekte|&Rechteck\"\nmouse 10 10\nmove 40 40\n"
                       "press 40 40 right\nrelease 40 40 right\n"
                       "menu \"&Objekte|L&inie\"\npress 10 10 right\nrelease 10 10 right\n"
                       "menu \"&Objekte|&Text...\"\ntype \"Textinhalt\" \"A\"\n"
                       "click \"&Setzten\"\nmouse 20 20 right\n");
  // A cancelled command reports the points as far as they had come: 10 10 from the click and 40 40
  // from the last move. The next one starts from zeros again instead of keeping those values.
  EXPECT_EQ(only(run.trace, {"points"}),
            (Lines{"points 4 150 100 150 100 done", "points 0 10 10 40 40 cancelled",
                   "points 1 0 0 0 0 cancelled", "points 0 0 0 0 0 cancelled"}));
  // Nothing was inserted and the selection stayed.
  EXPECT_EQ(only(run.trace, {"sheet 1", "selection"}),
            (Lines{sheetLine({kWhite, kMain, box}), selectionLine(box)}));
}

TEST(SheetMouse, ActivatingAnotherSheetWindowEndsPointSettingThere) {
  TempDir dir;
  // The second new sheet is the active one, so the rectangle is begun there with one of its two
  // points set when window 1 is activated.
  auto run = mobi::test::runEditorIn(dir, kNewSheet + kNewSheet +
                                              "menu \"&Objekte|&Rechteck\"\nmouse 10 10\n"
                                              "activate 1\nmouse 30 30\nmouse 60 60\n");
  // The cancellation comes after the activation. Both points read 10 10 because the mouse had not
  // moved since the first click. A "done" line from the later clicks would show that the command
  // had survived the change of window.
  EXPECT_EQ(only(run.trace, {"points", "sheetwindow 1 active"}),
            (Lines{"sheetwindow 1 active", "points 0 10 10 10 10 cancelled"}));
  // The click in the other window is that window's own: it selects nothing there, and neither
  // sheet gains a record.
  EXPECT_EQ(only(run.trace, {"sheet 1", "sheet 2"}),
            (Lines{sheetLine({kWhite, kMain}), sheetLine({kWhite, kMain}, 2)}));
}

// Places a text, a text box and two scrolling texts with a plain rectangle in between, and reads
// the sheet after every step.
TEST(SheetMouse, TheTextDialogsPlaceTheirObjectsWithPointSetting) {
  TempDir dir;
  const std::string text = "TEXT=20,40,120,70,0,Arial,-17,0,400,0,0,0,Hallo";
  const std::string first = "LAUFSCHRIFT=0,0.02,10,200,300,230,0,Arial,-17,0,400,0,0,Eins";
  const std::string second = "LAUFSCHRIFT=0,0.02,10,250,300,280,0,Arial,-17,0,400,0,0,Zwei";
  // The text's corners are clicked from bottom right to top left, yet its record must hold them
  // ordered as 20,40,120,70. The rectangle keeps the first scrolling text from being the text's
  // direct neighbour in the sheet.
  auto run = mobi::test::runEditorIn(
      dir, kNewSheet +
               "menu \"&Objekte|&Text...\"\ntype \"Textinhalt\" \"Hallo\"\nclick \"&Setzten\"\n"
               "mouse 120 70\nmouse 20 40\n"
               "menu \"&Objekte|&Rechteck\"\nmouse 300 300\nmouse 350 350\n"
               "menu \"&Objekte|Tex&tbox..\"\ntype \"Textinhalt\" \"Kasten\"\n"
               "click \"&Setzten\"\nmouse 400 10\nmouse 500 60\n"
               "menu \"&Objekte|Laufte&xt...\"\ntype \"Text der Laufschrift\" \"Eins\"\n"
               "click \"&Setzten\"\nmouse 10 200\nmouse 300 230\n"
               "menu \"&Objekte|Laufte&xt...\"\ntype \"Text der Laufschrift\" \"Zwei\"\n"
               "click \"&Setzten\"\nmouse 10 250\nmouse 300 280\n"
               "menu \"&Bearbeiten|&R\xC3\xBC\x63kg\xC3\xA4ngig\"\n");
  const std::string box = "BOX=300,300,350,350,0";
  const std::string textBox = "TEXT2=400,10,500,60,0,Arial,-17,0,400,0,0,0,Kasten";
  Lines sheets = only(run.trace, {"sheet 1 "});
  // One line for the new sheet, five for the insertions and one for the undo. The check has to
  // stop the test, because the lines are read by index below.
  ASSERT_EQ(sheets.size(), 7u);
  EXPECT_EQ(sheets[1], sheetLine({kWhite, kMain, text}));
  EXPECT_EQ(sheets[2], sheetLine({kWhite, kMain, text, box}));
  EXPECT_EQ(sheets[3], sheetLine({kWhite, kMain, text, box, textBox}));
  EXPECT_EQ(sheets[4], sheetLine({kWhite, kMain, text, box, textBox, first}));
  // The second scrolling text takes the first one's place; undo brings the first one back.
  EXPECT_EQ(sheets[5], sheetLine({kWhite, kMain, text, box, textBox, second}));
  EXPECT_EQ(sheets[6], sheets[4]);
  EXPECT_TRUE(has(run.trace, selectionLine(text)));
  EXPECT_TRUE(has(run.trace, selectionLine(second)));
}

// Feeds the mouse code records with missing, wordy, zero and huge coordinates, then drags far
// beyond the window. Broken records must stay on the sheet as they were, and results too large for
// 32 bits must stop at the limits.
TEST(SheetMouse, BadRecordsAndFarDragsNeverBreakTheSheet) {
  TempDir dir;
  const std::string noComma = "BOX=10";
  const std::string shortBox = "BOX=10,20";
  const std::string words = "PBOX=abc,def,ghi,jkl,0";
  const std::string flat = "CIRCLE=300,300,0,0,0";
  const std::string huge = "BOX=-1000000000,-1000000000,1000000000,1000000000,0";
  auto run = editSheet(dir, {noComma, shortBox, words, flat, huge},
                       // Near the short box, whose missing numbers read as zeros; the record
                       // without a comma is skipped.
                       "mouse 3 3\n"
                       // On the flat ellipse, then dragging far outside the window.
                       "mouse 300 300\npress 300 300\nmove 90000 -90000\nmove -2000000 5\n"
                       "release -2000000 5\n"
                       // Inside the huge rectangle only; its corners lie far outside.
                       "mouse 500 100\npress 500 100\nmove 2147483647 -2147483647\n"
                       "release 2147483647 -2147483647\n"
                       "menu \"&Objekte|Elli&pse\"\nmouse 100 100\nmouse 100 100\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Read with zeros for what is missing, the short box spans 0,0 to 10,20, and the click at 3,3
  // lies 3 pixels from its edges.
  EXPECT_TRUE(has(run.trace, selectionLine(shortBox)));
  // A press on an ellipse of radius 0 grabs its handles, which all stand on the centre.
  EXPECT_TRUE(has(run.trace, selectionLine("CIRCLE=300,300,2000300,295,0")));
  // Shows that the huge box was selected by the click, before the drag changed its record.
  EXPECT_TRUE(has(run.trace, selectionLine(huge)));
  // The drag from 500,100 shifts the box by 2147483147 and -2147483747. The second number is
  // already below the 32-bit range, so it needs wider arithmetic. The left edge becomes
  // -1000000000 + 2147483147 = 1147483147, while the right edge would be 3147483147 and stops at
  // 2147483647. The top stops at -2147483648 in the same way. The last ellipse, clicked twice on
  // one spot, is stored with radii of 0.
  EXPECT_EQ(
      finalSheet(run.trace),
      sheetLine({kWhite, kMain, noComma, shortBox, words, "CIRCLE=300,300,2000300,295,0",
                 "BOX=1147483147,-2147483648,2147483647,-1147483747,0", "CIRCLE=100,100,0,0,0"}));
}

}  // namespace
