// One sheet into script lines: the background, every row of the record table, buttons of all
// kinds, list entries and the action table.

#include <gtest/gtest.h>

#include "compiler/script_lines.h"
#include "compiler/sheet_translator.h"

using mobi::compiler::CompileCounters;
using mobi::compiler::JumpTargets;
using mobi::compiler::ScriptText;
using mobi::compiler::SheetTranslator;
using mobi::test::Lines;
using mobi::test::records;
using mobi::test::scriptLines;

namespace {

constexpr std::string_view kWhiteSheet = "Hintergrund=1,16777215,0,0";

// Three main sheets; the sheet under test is number 2 unless said otherwise.
JumpTargets threeMainSheets() {
  return JumpTargets({"A.BLT", "B.BLT", "C.BLT"}, {false, false, false});
}

Lines translate(const Lines& sheet, int number = 2, bool sections = false,
                const JumpTargets& targets = threeMainSheets()) {
  ScriptText out;
  CompileCounters counters;
  SheetTranslator translator(out, targets, counters);
  translator.translateSheet(records(sheet), number);
  if (sections) translator.emitActionSections(number);
  return scriptLines(out.text());
}

// The lines of one record on a white sheet, without the background line.
Lines recordLines(const std::string& record) {
  Lines lines = translate({std::string(kWhiteSheet), "WINEIGENSCHAFTEN=0,0", record});
  EXPECT_EQ(lines.front(), "CLR(16777215)");
  lines.erase(lines.begin());
  return lines;
}

}  // namespace

TEST(Background, EachModeWritesItsLines) {
  EXPECT_EQ(translate({"Hintergrund=1,16777215,0,0"}), (Lines{"CLR(16777215)"}));
  EXPECT_EQ(translate({"Hintergrund=3,0,0,0,BILDER\\A.BMP"}),
            (Lines{"CLR(0)", "GRAFIKHINT(2,BILDER\\A.BMP)"}));
  EXPECT_EQ(translate({"Hintergrund=2,255,0,0,  MITTE.BMP  "}),
            (Lines{"CLR(255)", "GRAFIKHINT(1,MITTE.BMP)"}));
  EXPECT_EQ(translate({"Hintergrund=0,0,255,16711680"}), (Lines{"Farbverlauf(255,0,0,0,0,255,3)"}));
  // The background record need not be first; a missing one reads as a black gradient.
  EXPECT_EQ(translate({"LINE=1,2,3,4,0", "Hintergrund=1,65280,0,0"}),
            (Lines{"CLR(65280)", "COLOR(0,65280)", "LINE(1,2,3,4)"}));
  EXPECT_EQ(translate({"WINEIGENSCHAFTEN=0,0"}), (Lines{"Farbverlauf(0,0,0,0,0,0,3)"}));
}

TEST(RecordTable, EveryRowWritesItsLines) {
  struct Case {
    std::string record;
    Lines lines;
  };
  const Case cases[] = {
      {"LAUFSCHRIFT=0,0.02,10,20,300,60,255,Arial,-17,0,400,0,0,Hallo\x1B Welt",
       {"COLOR(255,16777215)", "SCHRIFT(Arial,-17,0,400,0,0)",
        "LAUFTEXT(0,0.02,10,20,300,60,Hallo\x1B Welt)"}},
      {"TEXT=10,20,200,80,0,Arial,-17,0,700,1,0,1,Zeile\x1C"
       "zwei",
       {"COLOR(0,16777215)", "SCHRIFT(Arial,-17,0,700,1,0)",
        "TEXT(Zeile\x1C"
        "zwei,10,20,200,80,1)"}},
      {"TEXT2=10,20,110,50,0,Arial,-17,0,400,0,0,0,Eingabe",
       {"BUTTON(7,10,20,100,30,301,0,Eingabe)"}},
      // The text box's alignment in the words of the player's edit control.
      {"TEXT2=10,20,110,50,0,Arial,-17,0,400,0,0,1,Mitte",
       {"BUTTON(7,10,20,100,30,301,CENTER,Mitte)"}},
      {"TEXT2=10,20,110,50,0,Arial,-17,0,400,0,0,2,Rechts",
       {"BUTTON(7,10,20,100,30,301,RIGHT,Rechts)"}},
      {"LINE=10,20,110,70,255", {"COLOR(255,16777215)", "LINE(10,20,110,70)"}},
      {"UWIN=20,30,220,130,0", {"UNTERFENSTER(20,30,220,130)"}},
      {"BOX=1,2,3,4,255", {"COLOR(255,16777215)", "BOX(1,2,3,4)"}},
      {"PBOX=1,2,3,4,65280", {"COLOR(65280,16777215)", "PBOX(1,2,3,4)"}},
      {"CIRCLE=100,80,30,20,255", {"COLOR(255,16777215)", "CIRCLE(100,80,30,20)"}},
      {"PCIRCLE=100,80,30,20,0", {"COLOR(0,16777215)", "PCIRCLE(100,80,30,20)"}},
      {"MCI_1=10,20,330,260,FILM.AVI", {"PLAYAVI(0,FILM.AVI,10,20,330,260)"}},
      {"MCI_2=10,20,330,260,TRICK.FLC", {"PLAYANI(0,TRICK.FLC,10,20,330,260)"}},
      {"MCI_3=10,20,42,52,GONG.WAV", {"PLAYSOUND(0,GONG.WAV)"}},
      {"MCI_7=10,20,42,52,X.WAV", {}},
      {"MOUSE=1,2,3,4", {"MOUSEMOVE(1,2)", "MOUSEMOVE(3,4)"}},
      {"WINEIGENSCHAFTEN=1,0", {}},
      {"AKTION=6,", {"GOTO(ENDE)"}},
      {"AKTION=12,Hallo\x1B Welt", {"ALERT(1,Hallo\x1B Welt,1, &OK )"}},
      {"GRAFIK(BILDER\\A.BMP,10,20,30,40)", {"GRAFIK(BILDER\\A.BMP,10,20,30,40)"}},
      {"GRAFIKSET(B.BMP,5,5,69,37)", {"GRAFIKSET(B.BMP,5,5,69,37)"}},
      {"WAIT_TIME(-1)", {"WAIT_TIME(-1)"}},
      {"AUSBLENDEN(4,.02,0,0,10)", {"AUSBLENDEN(4,.02,0,0,10)"}},
      {"[Mein Ziel]", {"[Mein Ziel]"}},
      {"GOTO(mein ziel)", {"GOTO(mein ziel)"}},
      // A label whose name begins with "Text" is no text box.
      {"[Text1]", {"[Text1]"}},
      {" [TEXTE]", {" [TEXTE]"}},
      // Unknown records and records with missing fields go through unchanged or as empty
      // fields; nothing is refused.
      {"UNBEKANNT=1,2", {"UNBEKANNT=1,2"}},
      {"LINE=", {"COLOR(LINE=,16777215)", "LINE(LINE=)"}},
      {"CIRCLE=5", {"COLOR(CIRCLE=5,16777215)", "CIRCLE(CIRCLE=5)"}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(recordLines(c.record), c.lines) << c.record;
}

TEST(RecordTable, KeysCompareOnTheirOwnLengthInUpperCase) {
  // "PBOX=" is not "BOX="; lower-case keys match; "BUTTON" takes any kind.
  EXPECT_EQ(recordLines("pbox=1,2,3,4,0"), (Lines{"COLOR(0,16777215)", "PBOX(1,2,3,4)"}));
  EXPECT_EQ(recordLines("line=1,2,3,4,0"), (Lines{"COLOR(0,16777215)", "LINE(1,2,3,4)"}));
  EXPECT_EQ(recordLines("BUTTON9=0,0,10,10,X,system,,,,,,,,,,"),
            (Lines{"BUTTON(9,0,0,10,10,301,AKTION_X1X,X)"}));
}

TEST(Buttons, PushCheckRadioAndActionFieldsCarryIdLabelAndCaption) {
  Lines lines = translate(
      {std::string(kWhiteSheet), "BUTTON0=20,40,120,70,Weiter,system,,,,,,,,1,",
       "BUTTON1=20,80,120,100,Ton an,system,,,,,", "BUTTON2=20,110,120,130,Laut,system,,,,,",
       "BUTTON6=200,40,100,90,Feld,system,,,,,,,,12,Hallo"},
      2, true);
  EXPECT_EQ(lines, (Lines{"CLR(16777215)", "BUTTON(0,20,40,100,30,301,AKTION_X1X,Weiter)",
                          "BUTTON(1,20,80,100,20,302,AKTION_X2X,Ton an)",
                          "BUTTON(2,20,110,100,20,303,AKTION_X3X,Laut)",
                          // The width is the distance, whichever corner comes first.
                          "BUTTON(6,200,40,100,50,304,AKTION_X4X,Feld)", "[AKTION_X1X]",
                          "GOTO(FENSTER3X)", "GOTO(WARTEN2X)",
                          // Check and radio buttons have no action: only the closing line.
                          "[AKTION_X2X]", "GOTO(WARTEN2X)", "[AKTION_X3X]", "GOTO(WARTEN2X)",
                          "[AKTION_X4X]", "ALERT(1,Hallo,1, &OK )", "GOTO(WARTEN2X)"}));
}

TEST(Buttons, GraphicButtonsLoadTheirPictures) {
  ScriptText out;
  CompileCounters counters;
  JumpTargets targets = threeMainSheets();
  SheetTranslator translator(out, targets, counters);
  translator.translateSheet(
      records({std::string(kWhiteSheet), "BUTTON3=0,0,64,32,Bild,system,,,,,,AUF.BMP,AB.BMP,6,",
               "BUTTON3=0,40,64,72,Bild,system,,,,,, NUR1.BMP ,,1,",
               "BUTTON3=0,80,64,112,Bild,system,,,,,,,NUR2.BMP,2,",
               "BUTTON3=0,120,64,152,Leer,system,,,,,,,,0,"}),
      1);
  EXPECT_EQ(scriptLines(out.text()),
            (Lines{"CLR(16777215)", "GRAFIKLOAD(AUF.BMP,0)", "GRAFIKLOAD(AB.BMP,1)",
                   "BUTTON(3,0,0,64,32,301,AKTION_X1X,0,1)", "GRAFIKLOAD(NUR1.BMP,2)",
                   "BUTTON(3,0,40,64,32,302,AKTION_X2X,2,2)",
                   // Only the second picture: its slot serves for both.
                   "GRAFIKLOAD(NUR2.BMP,3)", "BUTTON(3,0,80,64,32,303,AKTION_X3X,3,3)",
                   "BUTTON(3,0,120,64,32,304,AKTION_X4X,0,0)"}));
  EXPECT_EQ(counters.pictures, 4);
  EXPECT_EQ(counters.controls, 4);
}

TEST(Buttons, ListAndComboEntriesGetTheirOwnSections) {
  Lines lines = translate(
      {std::string(kWhiteSheet),
       "BUTTON4=10,10,110,90,Liste,system,,,,,,A{8\x1BX.WAV},B,  ,C{12\x1BGuten\x1BTag},Rest",
       "BUTTON5=10,100,110,200,Combo,system,,,,,,"},
      2, true);
  EXPECT_EQ(lines, (Lines{"CLR(16777215)", "BUTTON(4,10,10,100,80,301,,)", "ADDLIST(301,A)",
                          "ADDLIST(301,B)", "ADDLIST(301,C)", "BUTTON(5,10,100,100,100,302,,)",
                          "[AKTION_L301_A0X]", "PLAYSOUND(0,X.WAV)", "GOTO(WARTEN2X)",
                          "[AKTION_L301_A1X]", "GOTO(WARTEN2X)", "[AKTION_L301_A2X]",
                          "ALERT(1,Guten\x1BTag,1, &OK )", "GOTO(WARTEN2X)"}));
  ScriptText out;
  CompileCounters counters;
  JumpTargets targets = threeMainSheets();
  SheetTranslator translator(out, targets, counters);
  translator.translateSheet(
      records({std::string(kWhiteSheet), "BUTTON5=1,2,3,4,C,system,,,,,,Eins{1\x1B},"}), 1);
  translator.emitActionSections(1);
  EXPECT_EQ(scriptLines(out.text()),
            (Lines{"CLR(16777215)", "BUTTON(5,1,2,2,2,301,,)", "ADDCOMBO(301,Eins)",
                   "[AKTION_L301_A0X]", "GOTO(FENSTER2X)", "GOTO(WARTEN1X)"}));
}

TEST(Buttons, CountersRunOnAcrossSheets) {
  ScriptText out;
  CompileCounters counters;
  JumpTargets targets = threeMainSheets();
  SheetTranslator translator(out, targets, counters);
  translator.translateSheet(records({std::string(kWhiteSheet), "BUTTON0=0,0,1,1,A,system,,,,,,,,0,",
                                     "TEXT2=0,0,1,1,0,Arial,-17,0,400,0,0,0,T"}),
                            1);
  translator.emitActionSections(1);
  translator.translateSheet(
      records({std::string(kWhiteSheet), "BUTTON0=0,0,1,1,B,system,,,,,,,,0,"}), 2);
  translator.emitActionSections(2);
  // The third control of the compile gets 303 on whichever sheet it stands; the second sheet's
  // sections hold only its own buttons.
  EXPECT_EQ(scriptLines(out.text()),
            (Lines{"CLR(16777215)", "BUTTON(0,0,0,1,1,301,AKTION_X1X,A)",
                   "BUTTON(7,0,0,1,1,302,0,T)", "[AKTION_X1X]", "GOTO(WARTEN1X)", "CLR(16777215)",
                   "BUTTON(0,0,0,1,1,303,AKTION_X3X,B)", "[AKTION_X3X]", "GOTO(WARTEN2X)"}));
}

TEST(ActionTable, EveryActionOnAMainSheet) {
  struct Case {
    std::string action;
    Lines lines;
  };
  const Case cases[] = {
      {"0,", {}},
      {"1,", {"GOTO(FENSTER3X)"}},
      {"2,", {"GOTO(FENSTER1X)"}},
      {"3,", {"GOTO(FENSTER1X)"}},
      {"4,", {"GOTO(FENSTER3X)"}},
      {"5,", {"HARDCOPY()"}},
      {"6,", {"GOTO(ENDE)"}},
      {"7,1", {"GOTO(FENSTER3X)"}},
      {"7,-1", {"GOTO(FENSTER1X)"}},
      {"8,GONG.WAV", {"PLAYSOUND(0,GONG.WAV)"}},
      {"9,C:\\BILDER\\LOGO.BMP", {"PLAYGRAFIK(0,C:\\BILDER\\LOGO.BMP)"}},
      {"10,FILM.AVI", {"Befehl_PlayAVI(1,FILM.AVI,0,0)"}},
      {"11,TRICK.FLC", {"Befehl_PlayANI(1,TRICK.FLC,0,0)"}},
      {"12,Hallo\x1B Welt", {"ALERT(1,Hallo\x1B Welt,1, &OK )"}},
      {"13,NOTEPAD.EXE README.TXT", {"EXEC(NOTEPAD.EXE README.TXT)"}},
      {"14,KURS.HLP", {"HILFE(KURS.HLP)"}},
      {"15,", {"KILLEVENT()"}},
      {"16,C:\\KURS\\INFO.BLT", {"UFENSTER(C:\\KURS\\INFO.BLT)"}},
      {"17, c.blt ", {"GOTO(FENSTER3X)"}},
      {"17,FEHLT.BLT", {}},
      {"18,BRIEF.FOR", {"PRINTTEXT(BRIEF.FOR)"}},
      {"19,", {}},
      {"-3,", {}},
      {"keine", {}},
  };
  for (const Case& c : cases) {
    Lines lines = recordLines("AKTION=" + c.action);
    EXPECT_EQ(lines, c.lines) << c.action;
  }
}

TEST(ActionTable, SheetNumbersAtTheEdgesAndInSubWindows) {
  auto action = [](const std::string& a, int number, bool sub, const JumpTargets& targets) {
    Lines sheet = {std::string(kWhiteSheet), sub ? "WINEIGENSCHAFTEN=1,0" : "WINEIGENSCHAFTEN=0,0",
                   "AKTION=" + a};
    Lines lines = translate(sheet, number, false, targets);
    lines.erase(lines.begin());
    if (sub) lines.pop_back();  // the sub-window's end label
    return lines;
  };
  JumpTargets three = threeMainSheets();
  // "ein Blatt vor" on the last sheet stays there; "ein Blatt zurück" on the first, too.
  EXPECT_EQ(action("1,", 3, false, three), (Lines{"GOTO(FENSTER3X)"}));
  EXPECT_EQ(action("2,", 1, false, three), (Lines{"GOTO(FENSTER1X)"}));
  // Jumps by x sheets are written as the sum; beyond the last sheet they stop at it.
  EXPECT_EQ(action("7,1", 1, false, three), (Lines{"GOTO(FENSTER2X)"}));
  EXPECT_EQ(action("7,5", 2, false, three), (Lines{"GOTO(FENSTER3X)"}));
  // Commas beyond the parameter's third are cut.
  EXPECT_EQ(action("13,A.EXE,B,C,D", 1, false, three), (Lines{"EXEC(A.EXE,B,C)"}));
  EXPECT_EQ(action("8,A.WAV,B", 1, false, three), (Lines{"PLAYSOUND(0,A.WAV)"}));
  // On a sub-window sheet the number is the sub-window counter; a jump by x writes nothing.
  EXPECT_EQ(action("7,1", 1, true, three), (Lines{}));
  EXPECT_EQ(action("1,", 1, true, three), (Lines{"GOTO(FENSTER2X)"}));

  // Main sheets A (1), C (3), E (5) with sub-window sheets between them: every jump lands on
  // a main sheet's label.
  JumpTargets gaps({"A", "B", "C", "D", "E"}, {false, true, false, true, false});
  EXPECT_EQ(gaps.mainCount(), 3);
  EXPECT_EQ(action("1,", 1, false, gaps), (Lines{"GOTO(FENSTER3X)"}));
  EXPECT_EQ(action("1,", 5, false, gaps), (Lines{"GOTO(FENSTER5X)"}));
  EXPECT_EQ(action("2,", 5, false, gaps), (Lines{"GOTO(FENSTER3X)"}));
  EXPECT_EQ(action("4,", 1, false, gaps), (Lines{"GOTO(FENSTER5X)"}));
  EXPECT_EQ(action("7,2", 1, false, gaps), (Lines{"GOTO(FENSTER5X)"}));
  // "springe zu Fenster" names main sheets only; a sub-window sheet has no window label.
  EXPECT_EQ(action("17,c", 1, false, gaps), (Lines{"GOTO(FENSTER3X)"}));
  EXPECT_EQ(action("17,D", 1, false, gaps), (Lines{}));
  // Sub-window sheets first: the first sheet is the first main sheet.
  JumpTargets subFirst({"U", "A", "B"}, {true, false, false});
  EXPECT_EQ(action("3,", 2, false, subFirst), (Lines{"GOTO(FENSTER2X)"}));
  // Without any main sheet no jump is written.
  JumpTargets none({"U"}, {true});
  EXPECT_EQ(action("1,", 1, true, none), (Lines{}));
  EXPECT_EQ(action("4,", 1, true, none), (Lines{}));
}

TEST(Translation, SubWindowSheetEndsWithItsEndLabelAndWaitsInTheLoop) {
  Lines lines = translate(
      {"WINEIGENSCHAFTEN=1,0", std::string(kWhiteSheet), "BUTTON0=0,0,10,10,Zu,system,,,,,,,,6,"},
      4, true);
  EXPECT_EQ(lines,
            (Lines{"CLR(16777215)", "BUTTON(0,0,0,10,10,301,AKTION_X1X,Zu)", "[UFENSTEREND4X]",
                   "[AKTION_X1X]", "GOTO(ENDE)", "GOTO(UNTERFESTER_WARTEN)"}));
}

TEST(Translation, DamagedSheetsTranslateWithoutFault) {
  // Pieces of records cut and joined at random: every translation finishes, and the action
  // sections only name labels the translation wrote.
  const std::string pieces[] = {"BUTTON",
                                "BUTTON4=",
                                "BUTTON3=",
                                "TEXT",
                                "TEXT2=",
                                "MCI_",
                                "LAUFSCHRIFT=",
                                "AKTION=",
                                "MOUSE=",
                                "Hintergrund=",
                                "{",
                                "}",
                                ",",
                                ",,",
                                "\x1B",
                                "7",
                                "-1",
                                "99999999999",
                                "17",
                                "16",
                                "WINEIGENSCHAFTEN=",
                                "(",
                                ")",
                                "[",
                                " ",
                                "A.BMP",
                                "\x03"};
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  JumpTargets targets = threeMainSheets();
  for (int round = 0; round < 2000; ++round) {
    std::string sheet;
    for (unsigned i = 0, n = next() % 40; i < n; ++i) sheet += pieces[next() % std::size(pieces)];
    ScriptText out;
    CompileCounters counters;
    SheetTranslator translator(out, targets, counters);
    translator.translateSheet(sheet, 1 + static_cast<int>(next() % 3));
    translator.emitActionSections(1);
    for (const std::string& line : scriptLines(out.text()))
      if (line.rfind("GOTO(FENSTER", 0) == 0) {
        EXPECT_TRUE(line == "GOTO(FENSTER1X)" || line == "GOTO(FENSTER2X)" ||
                    line == "GOTO(FENSTER3X)")
            << line;
      }
  }
}
