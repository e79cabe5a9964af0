// MOBIEDIT.EXE's sheet settings, flow and project dialogs, played through its menu, and a
// presentation built with them from an empty project that MOBIPLAY.EXE then plays.

#include <gtest/gtest.h>

#include "apps/editor_run.h"
#include "apps/program_runner.h"
#include "apps/sheet_records.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

namespace mobi::test {
namespace {

using Lines = std::vector<std::string>;

const char* const kNewSheet = "menu \"&Datei|&Neues &Blatt...\"\n";
const char* const kEinfuegen = "click \"&Einf\xC3\xBCgen\"\n";

// The last trace line of slot n's records.
std::string lastSheet(const Lines& trace, int n) {
  std::string prefix = "sheet " + std::to_string(n) + " ";
  Lines lines = linesStartingWith(trace, {prefix});
  return lines.empty() ? std::string() : lines.back().substr(prefix.size());
}

// A record string as the trace quotes it.
std::string quoted(const Lines& list) {
  std::string out = "\"";
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "\\x03" : "") + list[i];
  return out + "\"";
}

TEST(SheetDialogsEndToEnd, TheMenuEntriesWriteTheirRecords) {
  const std::string wait = "menu \"Aktionen|&Warten...\"\n";
  const std::string label = "menu \"Aktionen|Mar&ke einf\xC3\xBCgen...\"\n";
  auto typed = [](const std::string& entry, const std::string& text) {
    return entry + "type \"\" \"" + text + "\"\nclick \"&OK\"\n";
  };
  struct Case {
    const char* name;
    std::string input;  // after a new sheet
    Lines records;      // of sheet 1 at the end
  } cases[] = {
      {"the new sheet's background confirmed unchanged",
       "menu \"&Formular|&Hintergrund...\"\nclick \"&OK\"\n",
       {"Hintergrund=1,16777215,0,0,", kMain}},
      {"tiled, then a colour",
       "menu \"&Formular|&Hintergrund...\"\nclick \"&definieren\"\nfile \"A.BMP\"\n"
       "click \"&kacheln\"\nclick \"&OK\"\nmenu \"&Formular|&Hintergrund...\"\n"
       "click \"Fa&rbe\"\ncolour 255\nclick \"&OK\"\n",
       {"Hintergrund=1,255,0,0,A.BMP", kMain}},
      {"the window properties confirmed twice",
       "menu \"&Formular|&Fenstereigenschaften...\"\nclick \"&Unterfenster\"\nclick \"&OK\"\n"
       "menu \"&Formular|&Fenstereigenschaften...\"\nclick \"&OK\"\n",
       {kWhite, "WINEIGENSCHAFTEN=1,0"}},
      {"the waits -1, 2.5 and 0",
       typed(wait, "-1") + typed(wait, "2.5") + typed(wait, "0") + typed(wait, "abc"),
       {kWhite, kMain, "WAIT_TIME(-1)", "WAIT_TIME(2.5)"}},
      {"the refused labels and Intro",
       typed(label, "start") + typed(label, "Ende") + typed(label, "  ENDE  ") +
           typed(label, "   ") + typed(label, "Intro"),
       {kWhite, kMain, "[Intro]"}},
      {"a jump to a label and to ENDE",
       typed(label, "Intro") + "menu \"Aktionen|&Sprung einf\xC3\xBCgen...\"\n" +
           "choose \"Sprungmarke\" \"[Intro]\"\n" + kEinfuegen +
           "menu \"Aktionen|&Sprung einf\xC3\xBCgen...\"\nchoose \"Sprungmarke\" #1\n" + kEinfuegen,
       {kWhite, kMain, "[Intro]", "GOTO(Intro)", "GOTO(ENDE)"}},
      {"a label of 10 000 characters and a jump to it",
       typed(label, std::string(10000, 'x')) + "menu \"Aktionen|&Sprung einf\xC3\xBCgen...\"\n" +
           "choose \"Sprungmarke\" #2\n" + kEinfuegen,
       {kWhite, kMain, "[" + std::string(10000, 'x') + "]",
        "GOTO(" + std::string(10000, 'x') + ")"}},
      {"F\xC3\xA4"
       "cher with red after an earlier transition",
       "menu \"Aktionen|&Ausblendung...\"\nchoose \"Effekt\" \"Farbverlauf\"\n" +
           std::string(kEinfuegen) + "colour 100\ncolour 200\n" +
           "menu \"Aktionen|&Ausblendung...\"\nchoose \"Effekt\" #9\n" + kEinfuegen +
           "colour 255\n",
       {kWhite, kMain, "AUSBLENDEN(2,.02,100,200,10)", "AUSBLENDEN(8,.02,255,200,10)"}},
      {"the run order",
       typed(label, "A") + typed(label, "B") +
           "menu \"&Formular|&Ablaufreihenfolge...\"\nchoose \"Objekte\" \"[B]\"\n"
           "click \"&erste Pos.\"\nchoose \"Objekte\" \"[A]\"\nclick \"&l\xC3\xB6schen\"\n"
           "click \"&OK\"\n",
       {"[B]", kWhite, kMain, ""}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto run = runEditorIn(dir, kNewSheet + c.input);
    EXPECT_EQ(lastSheet(run.trace, 1), quoted(c.records)) << c.name << "\n" << run.output;
    EXPECT_EQ(linesStartingWith(run.trace, {"ignored"}), Lines{}) << c.name;
  }
}

TEST(SheetDialogsEndToEnd, AWaitClearsTheSelectionEvenWhenItInsertsNothing) {
  TempDir dir;
  // The confirmed window properties are the selection; the wait of 0 inserts nothing.
  auto run = runEditorIn(dir, std::string(kNewSheet) +
                                  "menu \"&Formular|&Fenstereigenschaften...\"\nclick \"&OK\"\n"
                                  "menu \"Aktionen|&Warten...\"\ntype \"\" \"0\"\nclick \"&OK\"\n");
  EXPECT_EQ(linesStartingWith(run.trace, {"selection"}),
            (Lines{"selection 1 \"WINEIGENSCHAFTEN=0,0\"", "selection 1 \"\""}));
}

TEST(SheetDialogsEndToEnd, TheGridIsSavedInTheSettings) {
  TempDir dir;
  // The colour is taken at once: the cancelled second dialog keeps it.
  auto run = runEditorIn(dir, std::string(kNewSheet) +
                                  "menu \"&Bearbeiten|&Gitter...\"\nclick \"Raster &10x10\"\n"
                                  "click \"&OK\"\nmenu \"&Bearbeiten|&Gitter...\"\n"
                                  "click \"&Farbe\"\ncolour 255\nclick \"&Abbruch\"\n"
                                  "menu \"&Datei|&Ende\"\nanswer 1\n");
  EXPECT_EQ(linesStartingWith(run.trace, {"colour", "render"}),
            (Lines{"render 1 edit", "render 1 edit", "colour 8421504 -> 255", "render 1 edit"}));
  EXPECT_EQ(
      dir.read("MOBIEDIT.CFG"),
      "ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\nPROJEKT\r\n2\r\nNONAME.PRJ\r\n\r\nRASTER\r\n2\r\n"
      "255\r\n2\r\nEOF\r\n0\r\n");
}

TEST(SheetDialogsEndToEnd, TheProjectDialogsChangeTheProjectList) {
  TempDir dir;
  dir.write("A.BLT", records({kWhite, kMain}));
  dir.write("B.BLT", records({kWhite, kMain}));
  dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0", "A.BLT", "MENU=Eins{}|",
                                 "B.BLT", "MENU=Zwei{}|"}));
  // The properties record, stored last by its dialog, stays behind the sheets; the second menu
  // is no sheet and drops out.
  auto run = runEditorIn(
      dir,
      std::string(kNewSheet) +
          "menu \"&Projekt|Pro&jekteigenschaften...\"\n"
          "choose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" \"640 x 480\"\ntype \"Titel\" \"Kurs\"\n"
          "click \"&OK\"\n"
          "menu \"&Projekt|Projekt&fenster...\"\nchoose \"\" \"A.BLT\"\nclick \"&<  (eins hoch)\"\n"
          "choose \"\" \"B.BLT\"\nclick \"&> (eins runter)\"\nclick \"L&aden\"\nclick \"&OK\"\n",
      {"KURS.PRJ"});
  EXPECT_EQ(
      lastSheet(run.trace, 50),
      quoted({"A.BLT", "B.BLT", "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,0,0", "MENU=Eins{}|", ""}))
      << run.output;
  // "L&aden" opened the selected sheet in a window of its own.
  EXPECT_EQ(linesStartingWith(run.trace, {"sheetwindow 2 open"}),
            Lines{"sheetwindow 2 open title=\"B.BLT\""});
  EXPECT_EQ(linesStartingWith(run.trace, {"ignored"}), Lines{});
}

TEST(SheetDialogsEndToEnd, APresentationBuiltThroughTheDialogsPlays) {
  TempDir dir;
  const std::string wait = "menu \"Aktionen|&Warten...\"\n";
  const std::string label = "menu \"Aktionen|Mar&ke einf\xC3\xBCgen...\"\n";
  std::string input =
      // Sheet two first: a gradient, a jump label, a wait, the fan and the jump to the end,
      // saved as ZWEI.BLT and moved behind sheet one in the project window.
      std::string(kNewSheet) + "menu \"&Formular|&Hintergrund...\"\nclick \"&von\"\ncolour 255\n" +
      "click \"&nach\"\ncolour 16711680\nclick \"&OK\"\n" + label +
      "type \"\" \"Schluss\"\nclick \"&OK\"\n" + wait + "type \"\" \"1\"\nclick \"&OK\"\n" +
      "menu \"Aktionen|&Ausblendung...\"\nchoose \"Effekt\" \"F\xC3\xA4\x63her\"\n" + kEinfuegen +
      "colour 255\n" + "menu \"Aktionen|&Sprung einf\xC3\xBCgen...\"\nchoose \"\" \"ENDE\"\n" +
      kEinfuegen + "menu \"&Datei|Blatt speichern &unter...\"\nfile \"ZWEI.BLT\"\n" +
      // Sheet one: green, the main window confirmed, a wait for a key and on to the next sheet.
      kNewSheet + "menu \"&Formular|&Hintergrund...\"\nclick \"Fa&rbe\"\ncolour 65280\n" +
      "click \"&OK\"\nmenu \"&Formular|&Fenstereigenschaften...\"\nclick \"&OK\"\n" + wait +
      "type \"\" \"-1\"\nclick \"&OK\"\n" +
      "menu \"Aktionen|&Aktion einf\xC3\xBCgen...\"\nchoose \"Aktion definieren\" #2\n" +
      "click \"&OK\"\nmenu \"&Datei|Blatt speichern &unter...\"\nfile \"EINS.BLT\"\n" +
      // The project: 640 x 480 with a close box, EINS.BLT first, saved.
      "menu \"&Projekt|Pro&jekteigenschaften...\"\nchoose \"Fenstergr\xC3\xB6\xC3\x9F\x65\" #3\n" +
      "click \"&Schlie\xC3\x9F\x66\x65ld\"\ntype \"Titel\" \"Kurs\"\nclick \"&OK\"\n" +
      "menu \"&Projekt|Projekt&fenster...\"\nchoose \"\" \"EINS.BLT\"\nclick \"&erste Pos.\"\n" +
      "click \"&OK\"\nmenu \"&Datei|Projekt speichern unter...\"\nfile \"KURS.PRJ\"\n" +
      "menu \"&Datei|&Ende\"\nanswer 1\n";
  auto edit = runEditorIn(dir, input);
  ASSERT_EQ(edit.exitCode, 0) << edit.output;
  EXPECT_EQ(linesStartingWith(edit.trace, {"ignored", "input exhausted", "msgbox"}),
            Lines{"msgbox icon=1 default=1 buttons=\" &Ja | &Nein \" text=\"       Wollen Sie "
                  "wirklich den|ZEP - Mobilix V1.1|                   verlassen ?\" -> 1"});
  EXPECT_EQ(dir.read("KURS.PRJ"),
            records({"EINS.BLT", "ZWEI.BLT", "PROJEKTEIGENSCHAFTEN=640,480,2,Kurs,1,1,1", ""}));
  EXPECT_EQ(dir.read("EINS.BLT"),
            records({"Hintergrund=1,65280,0,0,", kMain, "WAIT_TIME(-1)", "AKTION=1,"}));
  EXPECT_EQ(dir.read("ZWEI.BLT"),
            records({"Hintergrund=0,16777215,255,16711680,", kMain, "[Schluss]", "WAIT_TIME(1)",
                     "AUSBLENDEN(8,.02,255,0,10)", "GOTO(ENDE)"}));

  auto build = runProgram("MOBIEDIT.EXE", dir.str(),
                          {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"}, "", false);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  // The key ends the wait of sheet one; sheet two fades out with the fan and the presentation
  // ends, asking whether to quit.
  auto play = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "out/KURS.PRX"},
                         "key a\nanswer 1\n");
  // The fan's step count depends on the window's size, which the effect's own tests check.
  Lines flow = linesStartingWith(play.trace, {"window 30 open", "jump", "effect", "msgbox", "end"});
  ASSERT_EQ(flow.size(), 7u) << play.output;
  EXPECT_TRUE(flow[0].starts_with("window 30 open x=")) << flow[0];
  EXPECT_NE(flow[0].find(" w=640 h=480 title=\"Kurs\" frame=caption scroll=1 close=1"),
            std::string::npos)
      << flow[0];
  EXPECT_TRUE(flow[3].starts_with("effect 8 steps=")) << flow[3];
  flow.erase(flow.begin() + 3);
  EXPECT_EQ(Lines(flow.begin() + 1, flow.end()),
            (Lines{"jump \"START\" found", "jump \"FENSTER2X\" found", "jump \"ENDE\" found",
                   quitQuestionTrace() + "1", "end"}));
}

}  // namespace
}  // namespace mobi::test
