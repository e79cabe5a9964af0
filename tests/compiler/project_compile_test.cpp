// Projects into scripts: the skeleton in its order, the menu, sub-window sheets, missing
// sheets, the link step with its options, the index and the files a compile cannot write.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "compiler/compile_paths.h"
#include "compiler/link_step.h"
#include "compiler/project_compiler.h"
#include "compiler/script_lines.h"
#include "editor/model/sheet_model.h"
#include "support/temp_dir.h"

using mobi::SheetModel;
using mobi::compiler::BuildOptions;
using mobi::compiler::CompileContext;
using mobi::compiler::CompileMessage;
using mobi::compiler::CompileResult;
using mobi::compiler::CompileStatus;
using mobi::test::Lines;
using mobi::test::records;
using mobi::test::scriptLines;
using mobi::test::TempDir;

namespace {

// Collects what a compile reports so that a test can check it afterwards. One object serves both
// as the feedback of the compiler and as the message sink of the sheet model, but only the compile
// side is recorded: progress texts, messages and busy changes each land in a vector in the order
// of the calls.
class RecordedFeedback : public mobi::compiler::CompileFeedback, public mobi::MessageSink {
 public:
  // The text arrives as a view, so a string is built from it here; the recorded entry stays valid
  // after the caller's buffer is gone.
  void progress(std::string_view text) override { progressTexts.emplace_back(text); }
  void message(const CompileMessage& m) override { messages.push_back(m); }
  void busy(bool on) override { busyCalls.push_back(on); }
  // Answers each message of the model at once with 1 and records nothing, so the counts checked on
  // messages cover compile messages alone.
  int showMessage(const mobi::Message&) override { return 1; }
  Lines progressTexts;
  std::vector<CompileMessage> messages;
  std::vector<bool> busyCalls;
};

const std::string kWhite = "Hintergrund=1,16777215,0,0";
const std::string kMain = "WINEIGENSCHAFTEN=0,0";
// The first value tells the two kinds of sheet apart: 0 as in kMain gives a [FENSTERnX] section, 1
// gives a sub-window section under [UFENSTER_X.path.X].
const std::string kSub = "WINEIGENSCHAFTEN=1,0";
const std::string kProperties = "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1";

// One project in a temporary directory: tests write sheets with sheet(), name them in the project
// records with list(), compile with build() and read the results with file(). The order of the
// fields matters, because members are built from top to bottom: model takes references to feedback
// and view, and out writes through dir.
struct Project {
  TempDir dir;
  RecordedFeedback feedback;
  mobi::SheetView view;
  SheetModel model{feedback, view};
  // Writing a file below out/ makes the directory exist before the first compile, which gets this
  // directory as its output place from context().
  std::string out = dir.write("out/.keep", "");

  std::string sheet(const std::string& name, const Lines& content) {
    return dir.write(name, records(content));
  }
  // Replaces the whole content of the project slot, so a second call does not add to the records
  // of the first.
  void list(const Lines& projectRecords) {
    model.setContent(mobi::kProjectSlot, records(projectRecords));
  }
  CompileContext context() { return {model, feedback, (dir.path() / "out").string()}; }
  // With the default options of 0 the linked files end up as bare names in the script. The project
  // name becomes the file name of the script and the index, here KURS.PRX and KURS.INX. The five
  // directories stand in the order images, sounds, videos, animations, help.
  CompileResult build(int options = 0, std::string name = "KURS") {
    CompileContext c = context();
    BuildOptions o;
    o.options = options;
    o.projectName = std::move(name);
    o.directories = {"BILDER\\", "SOUNDS\\", "VIDEOS\\", "ANIMAT\\", "HILFE\\"};
    return mobi::compiler::buildCompile(c, o);
  }
  Lines file(const std::string& name) { return scriptLines(dir.read("out/" + name)); }
};

}  // namespace

TEST(ProjectCompile, SkeletonOfOneSheetWithoutMenu) {
  Project p;
  // The record holds two corners, the script a corner and a size: 20,40,120,70 becomes 20,40 with
  // width 120-20=100 and height 70-40=30. The 6 near the end is the action and becomes GOTO(ENDE).
  std::string a = p.sheet("A.BLT", {kWhite, kMain, "BUTTON0=20,40,120,70,Ende,system,,,,,,,,6,"});
  p.list({kProperties, a});
  CompileResult r = p.build();
  ASSERT_EQ(r.status, CompileStatus::Done);
  Lines expected = {kProperties + "\x03",
                    "BEGINN()",
                    "GOTO(START)",
                    "[UNTERFESTER_WARTEN]",
                    "WAIT()",
                    "GOTO(UNTERFESTER_WARTEN)",
                    "[START]",
                    "[FENSTER1X]",
                    "WINDOW_SET(1)",
                    "CLOSEWINDOW()",
                    "PAINT_START()",
                    "CLR(16777215)",
                    "BUTTON(0,20,40,100,30,301,AKTION_X1X,Ende)",
                    "PAINT_END()",
                    "[WARTEN1X]",
                    "WAIT()",
                    "[AKTION_X1X]",
                    "GOTO(ENDE)",
                    "GOTO(WARTEN1X)",
                    "[ENDE]",
                    "End()"};
  // The intermediate script keeps the separator that follows the properties record; the link
  // step reads lines as the player does and drops it.
  EXPECT_EQ(p.file("PROJEKT.TMP"), expected);
  expected[0] = kProperties;
  EXPECT_EQ(p.file("KURS.PRX"), expected);
  EXPECT_EQ(r.scriptPath, (p.dir.path() / "out" / "KURS.PRX").string());
  // The texts are single-byte characters written as hex escapes. A hex escape takes in as many hex
  // digits as follow it, so the literals are split after \xFC where the next letter is a b;
  // joined, the b and e would be read as part of the number.
  EXPECT_EQ(p.feedback.progressTexts,
            (Lines{"Bl\xE4tter (Fenster) werden gesucht ...",
                   "Unterfenster werden \xFC"
                   "bersetzt ...",
                   "Hauptfenster werden \xFC"
                   "bersetzt ...",
                   "Verkn\xFCpfungen werden erstellt ...", "Index wird erstellt ..."}));
  // Busy is switched on once and off once over the whole build, not once for each step.
  EXPECT_EQ(p.feedback.busyCalls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(p.feedback.messages.empty());
}

// Sub-window sheets are written ahead of [START], yet keep their place in the count of sheets. B
// is the second sheet, so the main sheets are numbered 1 and 3, and stepping forward or back
// between them passes over 2.
TEST(ProjectCompile, SubWindowSheetBetweenTwoMainSheets) {
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain, "BUTTON0=0,0,10,10,Vor,system,,,,,,,,1,",
                                    "BUTTON0=0,0,10,10,Letztes,system,,,,,,,,4,"});
  // Action 1 in a sub-window steps on from that sheet's own place in the project: B is number 2,
  // so the target is FENSTER3X.
  std::string b = p.sheet("B.BLT", {kSub, kWhite, "BUTTON0=0,0,10,10,Vor,system,,,,,,,,1,"});
  std::string c = p.sheet("C.BLT", {kWhite, kMain, "AKTION=16," + b,
                                    "BUTTON0=0,0,10,10,Zur\xFC"
                                    "ck,system,,,,,,,,2,"});
  // The properties record stands last here and is still the first line of the script, so its
  // position among the records does not matter.
  p.list({a, b, c, kProperties});
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  // Button numbers and action labels run on through the script in the order of writing, not in
  // project order: the sub-window comes first and takes 301 and AKTION_X1X, A takes 302 and 303, C
  // takes 304. After its action a sub-window goes back to the common waiting loop, a main sheet to
  // its own.
  EXPECT_EQ(p.file("KURS.PRX"), (Lines{kProperties,
                                       "BEGINN()",
                                       "GOTO(START)",
                                       "[UNTERFESTER_WARTEN]",
                                       "WAIT()",
                                       "GOTO(UNTERFESTER_WARTEN)",
                                       "[UFENSTER_X." + b + ".X]",
                                       "CLR(16777215)",
                                       "BUTTON(0,0,0,10,10,301,AKTION_X1X,Vor)",
                                       "[UFENSTEREND1X]",
                                       "UFENSTEND()",
                                       "[AKTION_X1X]",
                                       "GOTO(FENSTER3X)",
                                       "GOTO(UNTERFESTER_WARTEN)",
                                       "[START]",
                                       "[FENSTER1X]",
                                       "WINDOW_SET(1)",
                                       "CLOSEWINDOW()",
                                       "PAINT_START()",
                                       "CLR(16777215)",
                                       "BUTTON(0,0,0,10,10,302,AKTION_X2X,Vor)",
                                       "BUTTON(0,0,0,10,10,303,AKTION_X3X,Letztes)",
                                       "PAINT_END()",
                                       "[WARTEN1X]",
                                       "WAIT()",
                                       "[AKTION_X2X]",
                                       "GOTO(FENSTER3X)",
                                       "GOTO(WARTEN1X)",
                                       "[AKTION_X3X]",
                                       "GOTO(FENSTER3X)",
                                       "GOTO(WARTEN1X)",
                                       "[FENSTER3X]",
                                       "WINDOW_SET(3)",
                                       "CLOSEWINDOW()",
                                       "PAINT_START()",
                                       "CLR(16777215)",
                                       "UFENSTER(" + b + ")",
                                       "BUTTON(0,0,0,10,10,304,AKTION_X4X,Zur\xFC"
                                       "ck)",
                                       "PAINT_END()",
                                       "[WARTEN3X]",
                                       "WAIT()",
                                       "[AKTION_X4X]",
                                       "GOTO(FENSTER1X)",
                                       "GOTO(WARTEN3X)",
                                       "[ENDE]",
                                       "End()"}));
}

// Entries of the menu record are divided by a bar; those beginning with "- " belong to the heading
// before them. The braces hold the action number and its parameter. Headings, items and the empty
// slot between two drop-down menus share one count, and that number ties MENU(n,...) to its
// handler [MENU_n_].
TEST(ProjectCompile, MenuLinesAndHandlers) {
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain});
  std::string b = p.sheet("B.BLT", {kWhite, kMain});
  std::string u = p.sheet("U.BLT", {kWhite, kSub});
  // Sheets a, b and u are numbers 1, 2 and 3. As u is a sub-window sheet, actions 4 (last) and 17
  // (named sheet b) both have to arrive at FENSTER2X.
  p.list({kProperties, a, b, u,
          "MENU=Datei{}|- Ende{6,}|Gehe zu{}|- Anfang{3,}|- Schluss{4,}|- Info{12,Hallo}|"
          "- Zweites{17," +
              b + "}|- Fenster{16," + u + "}|- Ruhe{15,}|- Vor{1,}|- Ton{8,A.WAV,X}|"});
  ASSERT_EQ(p.build(2).status, CompileStatus::Done);
  Lines lines = p.file("KURS.PRX");
  // Fifteen lines: the properties, BEGINN(), the twelve slots 0 to 11 and MENUINIT(). The empty
  // slot 2 closes "Datei"; the last drop-down menu gets no such slot.
  Lines head(lines.begin(), lines.begin() + 15);
  EXPECT_EQ(head, (Lines{kProperties, "BEGINN()", "MENU(0,Datei)", "MENU(1,Ende)", "MENU(2,)",
                         "MENU(3,Gehe zu)", "MENU(4,Anfang)", "MENU(5,Schluss)", "MENU(6,Info)",
                         "MENU(7,Zweites)", "MENU(8,Fenster)", "MENU(9,Ruhe)", "MENU(10,Vor)",
                         "MENU(11,Ton)", "MENUINIT()"}));
  // GOTO(START) comes before the handlers so that the program start jumps over them. Each handler
  // ends with a jump to the waiting loop, even one without an action such as a heading; otherwise
  // it would run on into the next handler.
  Lines handlers(lines.begin() + 15, lines.begin() + 48);
  EXPECT_EQ(
      handlers,
      (Lines{"GOTO(START)", "[MENU_0_]", "GOTO(UNTERFESTER_WARTEN)", "[MENU_1_]", "GOTO(ENDE)",
             "GOTO(UNTERFESTER_WARTEN)",
             // The empty slot that closes the first drop-down menu.
             "[MENU_2_]", "GOTO(UNTERFESTER_WARTEN)", "[MENU_3_]", "GOTO(UNTERFESTER_WARTEN)",
             "[MENU_4_]", "GOTO(FENSTER1X)", "GOTO(UNTERFESTER_WARTEN)",
             // "letztes Blatt" goes to the last main sheet, not to the sub-window sheet.
             "[MENU_5_]", "GOTO(FENSTER2X)", "GOTO(UNTERFESTER_WARTEN)", "[MENU_6_]",
             "ALERT(1,Hallo,1, &OK )", "GOTO(UNTERFESTER_WARTEN)", "[MENU_7_]", "GOTO(FENSTER2X)",
             "GOTO(UNTERFESTER_WARTEN)", "[MENU_8_]", "UFENSTER(" + u + ")",
             "GOTO(UNTERFESTER_WARTEN)", "[MENU_9_]", "KILLEVENT()", "GOTO(UNTERFESTER_WARTEN)",
             // Menu items have no sheet of their own to step from.
             "[MENU_10_]", "GOTO(UNTERFESTER_WARTEN)", "[MENU_11_]", "PLAYSOUND(0,A.WAV)",
             "GOTO(UNTERFESTER_WARTEN)"}));
  EXPECT_EQ(lines[48], "[UNTERFESTER_WARTEN]");
}

// A menu record without a value, or with spaces only, counts as no menu: BEGINN() is followed
// directly by GOTO(START), with neither MENUINIT() nor handlers between them.
TEST(ProjectCompile, BlankMenuWritesNoMenuLines) {
  for (const std::string& menu : {std::string("MENU="), std::string("MENU=   ")}) {
    Project p;
    std::string a = p.sheet("A.BLT", {kWhite, kMain});
    p.list({kProperties, menu, a});
    ASSERT_EQ(p.build().status, CompileStatus::Done);
    Lines lines = p.file("KURS.PRX");
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4),
              (Lines{"BEGINN()", "GOTO(START)", "[UNTERFESTER_WARTEN]"}));
  }
}

// A sheet that is not found costs one message but does not stop the compile, and it uses up no
// number: B stands second in the list and still becomes FENSTER1X. The record of three spaces is
// passed over without a message.
TEST(ProjectCompile, MissingSheetsAreReportedAndTheNextTakesTheirNumber) {
  Project p;
  std::string b = p.sheet("B.BLT", {kWhite, kMain});
  std::string missing = (p.dir.path() / "FEHLT.BLT").string();
  p.list({kProperties, missing, b, "   "});
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  ASSERT_EQ(p.feedback.messages.size(), 1u);
  EXPECT_EQ(p.feedback.messages[0].text, "folgendes Blatt wurde nicht gefunden:|" + missing);
  EXPECT_EQ(p.feedback.messages[0].buttons, " &Weiter ");
  Lines lines = p.file("KURS.PRX");
  EXPECT_EQ(lines[7], "[FENSTER1X]");
}

// When no sheet can be read, the message about the missing file is followed by message 20. The
// compile then ends before it writes, so neither the intermediate script nor the final one
// appears.
TEST(ProjectCompile, NoSheetShowsMessage20AndWritesNothing) {
  Project p;
  p.list({kProperties, (p.dir.path() / "FEHLT.BLT").string()});
  EXPECT_EQ(p.build().status, CompileStatus::NoSheet);
  ASSERT_EQ(p.feedback.messages.size(), 2u);
  EXPECT_EQ(p.feedback.messages[1].code, 20);
  EXPECT_EQ(p.feedback.messages[1].text,
            "Es geh\xF6rt noch kein Blatt zum aktuellen Projekt!|Speichern Sie das aktuelle Blatt "
            "erst ab!");
  EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "out" / "PROJEKT.TMP"));
  EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "out" / "KURS.PRX"));
}

TEST(ProjectCompile, OpenSheetsAreReadFromTheirSlotWithUnsavedEdits) {
  Project p;
  // The file on disk holds only the line. The box is added in memory further down, so finding BOX
  // in the script proves that the slot was read and not the file.
  std::string a = p.sheet("A.BLT", {kWhite, kMain, "LINE=1,2,3,4,0"});
  p.list({kProperties, a});
  mobi::LoadResult loaded = p.model.loadSheet(a);
  ASSERT_EQ(loaded.result, mobi::FileResult::Ok);
  p.model.appendRecord(loaded.slot, "BOX=5,6,7,8,255");
  // Taken before the build to show that compiling leaves the open sheet as it is.
  std::string before = p.model.content(loaded.slot);
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  Lines lines = p.file("KURS.PRX");
  // The last value of each record is its colour and is written as a COLOR line ahead of the shape,
  // together with the background colour 16777215.
  EXPECT_EQ(Lines(lines.begin() + 11, lines.begin() + 16),
            (Lines{"CLR(16777215)", "COLOR(0,16777215)", "LINE(1,2,3,4)", "COLOR(255,16777215)",
                   "BOX(5,6,7,8)"}));
  EXPECT_EQ(p.model.content(loaded.slot), before);
}

// Feeds the link step one line of each kind, with names given as full path, relative path, bare
// name and path with forward slashes. Keywords are found in either case, behind leading spaces and
// behind a prefix as in Befehl_PlayAVI. The last line has no line end and is still handled.
TEST(LinkStep, OwnDirectoriesRewriteEveryKindOfReference) {
  const std::string script =
      "PLAYGRAFIK(0,C:\\PICS\\A.BMP)\r\n"
      "GRAFIK(C:\\PICS\\A.BMP,10,20,30,40)\r\n"
      "  grafikset(bilder\\b.bmp,1,2,3,4)\r\n"
      "GRAFIKLOAD(K.BMP,0)\r\n"
      "GRAFIKHINT(2,D:\\HG.BMP)\r\n"
      "PLAYSOUND(0,C:\\TON\\GONG.WAV)\r\n"
      "Befehl_PlayAVI(1,C:\\FILM\\F.AVI,0,0)\r\n"
      "PLAYANI(0,T.FLC,1,2,3,4)\r\n"
      "HILFE(C:\\H\\KURS.HLP)\r\n"
      "PRINTTEXT(C:\\F\\BRIEF.FOR)\r\n"
      "\r\n"
      "   \r\n"
      "PLAYSOUND(0,)\r\n"
      "TEXT(Hallo,1,2,3,4,0)\r\n"
      "PLAYGRAFIK(0,/home/kurs/bilder/d.bmp)";
  mobi::compiler::MediaDirectories dirs = {"BILDER\\", "SOUNDS\\", "VIDEOS\\", "ANIMAT\\",
                                           "HILFE\\"};
  // Option 6 is 4 (own directories) plus 2 (files not copied). The directory is taken off each
  // name, the rest is put in upper case, and the directory of its kind goes in front: bilder\b.bmp
  // becomes BILDER\B.BMP. A form for PRINTTEXT has no such directory and keeps its bare name.
  mobi::compiler::LinkResult r = mobi::compiler::linkScript(script, 6, dirs);
  EXPECT_EQ(
      scriptLines(r.script),
      (Lines{"PLAYGRAFIK(0,BILDER\\A.BMP)", "GRAFIK(BILDER\\A.BMP,10,20,30,40)",
             "  grafikset(BILDER\\B.BMP,1,2,3,4)",
             // The name is replaced where it stands, not inside the keyword.
             "GRAFIKLOAD(BILDER\\K.BMP,0)", "GRAFIKHINT(2,BILDER\\HG.BMP)",
             "PLAYSOUND(0,SOUNDS\\GONG.WAV)", "Befehl_PlayAVI(1,VIDEOS\\F.AVI,0,0)",
             "PLAYANI(0,ANIMAT\\T.FLC,1,2,3,4)", "HILFE(HILFE\\KURS.HLP)", "PRINTTEXT(BRIEF.FOR)",
             "PLAYSOUND(0,)", "TEXT(Hallo,1,2,3,4,0)", "PLAYGRAFIK(0,BILDER\\D.BMP)"}));
  // The link list has three lines for each reference: kind, source in upper case, target. A file
  // used twice is listed twice, as A.BMP is here. The empty name in PLAYSOUND(0,) and the plain
  // TEXT line add nothing.
  EXPECT_EQ(scriptLines(r.linkList), (Lines{"2",
                                            "C:\\PICS\\A.BMP",
                                            "BILDER\\A.BMP",
                                            "2",
                                            "C:\\PICS\\A.BMP",
                                            "BILDER\\A.BMP",
                                            "2",
                                            "BILDER\\B.BMP",
                                            "BILDER\\B.BMP",
                                            "2",
                                            "K.BMP",
                                            "BILDER\\K.BMP",
                                            "2",
                                            "D:\\HG.BMP",
                                            "BILDER\\HG.BMP",
                                            "3",
                                            "C:\\TON\\GONG.WAV",
                                            "SOUNDS\\GONG.WAV",
                                            "4",
                                            "C:\\FILM\\F.AVI",
                                            "VIDEOS\\F.AVI",
                                            "5",
                                            "T.FLC",
                                            "ANIMAT\\T.FLC",
                                            "6",
                                            "C:\\H\\KURS.HLP",
                                            "HILFE\\KURS.HLP",
                                            "10",
                                            "C:\\F\\BRIEF.FOR",
                                            "BRIEF.FOR",
                                            "2",
                                            "/HOME/KURS/BILDER/D.BMP",
                                            "BILDER\\D.BMP"}));
  // Without bit 2 the lines stay as they are and the link list keeps the paths.
  mobi::compiler::LinkResult kept =
      mobi::compiler::linkScript("GRAFIK(c:\\a.bmp,1,2,3,4)", 0, dirs);
  EXPECT_EQ(scriptLines(kept.script), (Lines{"GRAFIK(c:\\a.bmp,1,2,3,4)"}));
  // Even when the script keeps c:\a.bmp as written, the list gives both paths in upper case.
  EXPECT_EQ(scriptLines(kept.linkList), (Lines{"2", "C:\\A.BMP", "C:\\A.BMP"}));
}

// The same sheet is built with different options, and only the paths in the script change. Calling
// linkScript with 0 keeps paths while build(0) shortens them, because a build first adjusts its
// options, as the checks at the end show.
TEST(LinkStep, BuildOptionsDecideWhereLinkedFilesGo) {
  Project p;
  std::string a =
      p.sheet("A.BLT", {"Hintergrund=3,0,0,0,C:\\PICS\\HG.BMP", kMain,
                        "GRAFIK(C:\\PICS\\A.BMP,10,20,30,40)", "MCI_3=0,0,1,1,C:\\T\\G.WAV"});
  p.list({kProperties, a});
  // Reads the script anew on each call, so it shows the latest build. Positions 11 to 14 are the
  // first four drawing lines of the only sheet.
  auto body = [&p]() {
    Lines l = p.file("KURS.PRX");
    return Lines(l.begin() + 11, l.begin() + 15);
  };
  // Copied files (bit 1 clear) all go next to the script: bare file names.
  ASSERT_EQ(p.build(0).status, CompileStatus::Done);
  EXPECT_EQ(body(), (Lines{"CLR(0)", "GRAFIKHINT(2,HG.BMP)", "GRAFIK(A.BMP,10,20,30,40)",
                           "PLAYSOUND(0,G.WAV)"}));
  // The list beside the script keeps the full source path even where the script has only the bare
  // name; source and target stand together.
  EXPECT_EQ(p.file("PROJEKT.VER"), (Lines{"2", "C:\\PICS\\HG.BMP", "HG.BMP", "2", "C:\\PICS\\A.BMP",
                                          "A.BMP", "3", "C:\\T\\G.WAV", "G.WAV"}));
  // Not copied, own directory structure: the directories of their kind.
  ASSERT_EQ(p.build(2 | 4).status, CompileStatus::Done);
  EXPECT_EQ(body(), (Lines{"CLR(0)", "GRAFIKHINT(2,BILDER\\HG.BMP)",
                           "GRAFIK(BILDER\\A.BMP,10,20,30,40)", "PLAYSOUND(0,SOUNDS\\G.WAV)"}));
  // Not copied, links kept: the paths as written.
  ASSERT_EQ(p.build(2).status, CompileStatus::Done);
  EXPECT_EQ(body(), (Lines{"CLR(0)", "GRAFIKHINT(2,C:\\PICS\\HG.BMP)",
                           "GRAFIK(C:\\PICS\\A.BMP,10,20,30,40)", "PLAYSOUND(0,C:\\T\\G.WAV)"}));
  BuildOptions o;
  // With 2 set, files are not copied: 8 is dropped, 11 becoming 3, and the directories stay.
  o.options = 1 | 2 | 8;
  o.directories = {"X\\", "", "", "", ""};
  EXPECT_EQ(mobi::compiler::adjustedOptions(o).options, 1 | 2);
  EXPECT_EQ(mobi::compiler::adjustedOptions(o).directories[0], "X\\");
  // Without 2 the files are copied: 4 is added, 8 becoming 12, and the directories are emptied, so
  // rewriting a path leaves just the file name.
  o.options = 8;
  EXPECT_EQ(mobi::compiler::adjustedOptions(o).options, 8 | 4);
  EXPECT_EQ(mobi::compiler::adjustedOptions(o).directories[0], "");
}

// An index is a list of pairs, a label line and the offset of the first byte after that line,
// where reading goes on after a jump.
TEST(Index, LabelLinesWithTheOffsetAfterThem) {
  // Worked out: BEGINN() and its line end take 10 bytes, [START] takes 9 and gives 19, the
  // indented label takes 17 and gives 36. WAIT() leads to 44, and [ENDE] gives 50, the end of the
  // text, as no line end follows.
  std::string script = "BEGINN()\r\n[START]\r\n  [EINGERUECKT]\r\nWAIT()\r\n[ENDE]";
  EXPECT_EQ(scriptLines(mobi::compiler::indexText(script)),
            (Lines{"[START]", "19", "  [EINGERUECKT]", "36", "[ENDE]", "50"}));
  // The program's start and end are found first even where an earlier label holds their names.
  std::string caught =
      "[UFENSTER_X.NEUSTART.BLT.X]\r\n[START]\r\n[LEGENDE]\r\n[KALENDER]\r\n[ENDE]\r\n";
  // NEUSTART contains START, while LEGENDE and KALENDER both contain ENDE, so the exact labels are
  // moved ahead of them. Only the order of the pairs changes: [START] still has 38, behind the 29
  // bytes of the label line before it and its own 9.
  EXPECT_EQ(scriptLines(mobi::compiler::indexText(caught)),
            (Lines{"[START]", "38", "[UFENSTER_X.NEUSTART.BLT.X]", "29", "[ENDE]", "69",
                   "[LEGENDE]", "49", "[KALENDER]", "61"}));
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain});
  p.list({kProperties, a});
  CompileResult r = p.build();
  ASSERT_EQ(r.status, CompileStatus::Done);
  EXPECT_EQ(r.indexPath, (p.dir.path() / "out" / "KURS.INX").string());
  std::string prx = p.dir.read("out/KURS.PRX");
  Lines index = p.file("KURS.INX");
  // An odd count would mean a label without its offset, and the loop below reads index[i + 1] for
  // each label.
  ASSERT_EQ(index.size() % 2, 0u);
  for (size_t i = 0; i < index.size(); i += 2) {
    size_t offset = std::stoul(index[i + 1]);
    // Every offset is right after its label line.
    std::string before = prx.substr(0, offset);
    // Steps back over the label and the two bytes of its line end, which must be the last thing
    // before the offset.
    EXPECT_EQ(before.substr(before.size() - index[i].size() - 2), index[i] + "\r\n");
  }
  // The waiting loop stands before [START] in the script and its label does not contain that name,
  // so the order of the script is kept here.
  EXPECT_EQ(index[0], "[UNTERFESTER_WARTEN]");
  // Only the last extension of the file name is replaced. A dot in a directory, as in x.d, is no
  // extension; a name without one gets .INX added.
  EXPECT_EQ(mobi::compiler::indexPathFor("C:\\K\\A.B.PRX"), "C:\\K\\A.B.INX");
  EXPECT_EQ(mobi::compiler::indexPathFor("/tmp/x.d/PAINT"), "/tmp/x.d/PAINT.INX");
}

// Unlike the build, runCompile stops at PROJEKT.TMP and its index: it reports no progress texts
// and writes no link list.
TEST(RunCompile, WritesTheIntermediateScriptAndItsIndexWithLocatedSheets) {
  Project p;
  p.sheet("A.BLT", {kWhite, kMain});
  mobi::test::ScopedCwd cwd(p.dir.path());
  // A sheet compiled on another drive is found by its bare name in the current directory.
  p.list({kProperties, "Q:\\KURS\\A.BLT"});
  CompileContext c = p.context();
  CompileResult r = mobi::compiler::runCompile(c);
  ASSERT_EQ(r.status, CompileStatus::Done);
  EXPECT_TRUE(p.feedback.progressTexts.empty());
  EXPECT_EQ(p.file("PROJEKT.INX")[0], "[UNTERFESTER_WARTEN]");
  EXPECT_EQ(p.file("PROJEKT.TMP")[7], "[FENSTER1X]");
  EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "out" / "PROJEKT.VER"));
}

// Finding a sheet under another path must not rename it: labels, jumps and the search for open
// sheets go on using the path from the project record.
TEST(RunCompile, LocatedSheetsKeepTheirProjectPathsInLabelsAndJumps) {
  Project p;
  // The second button names b.blt in lower case while the project has it in upper case; reaching
  // FENSTER3X shows that the comparison ignores case.
  p.sheet("A.BLT", {kWhite, kMain, "BUTTON0=0,0,9,9,Info,system,,,,,,,,16,Q:\\KURS\\U.BLT",
                    "BUTTON0=0,0,9,9,Zwei,system,,,,,,,,17,q:\\kurs\\b.blt"});
  p.sheet("U.BLT", {kWhite, kSub});
  p.sheet("B.BLT", {kWhite, kMain});
  mobi::test::ScopedCwd cwd(p.dir.path());
  // The project was made on drive Q:; its sheets are found in the current directory. What the
  // author chose from the project still names them: the sub-window opens under its label, the
  // named sheet is reached, and an open sheet window under its project path is read from memory.
  p.list({kProperties, "Q:\\KURS\\A.BLT", "Q:\\KURS\\U.BLT", "Q:\\KURS\\B.BLT"});
  p.model.loadSheet("B.BLT");
  // Gives the open sheet the title it has in the project. The added LINE exists only in this slot,
  // so its appearance in the script shows that the title led to the memory copy.
  p.model.slot(1).title = "Q:\\KURS\\B.BLT";
  p.model.appendRecord(1, "LINE=1,2,3,4,0");
  CompileContext c = p.context();
  ASSERT_EQ(mobi::compiler::runCompile(c).status, CompileStatus::Done);
  Lines lines = p.file("PROJEKT.TMP");
  auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("[UFENSTER_X.Q:\\KURS\\U.BLT.X]"));
  EXPECT_TRUE(has("UFENSTER(Q:\\KURS\\U.BLT)"));
  EXPECT_TRUE(has("GOTO(FENSTER3X)"));
  EXPECT_TRUE(has("LINE(1,2,3,4)"));
}

TEST(ProjectCompile, AFileThatCannotBeWrittenEndsTheCompile) {
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain});
  p.list({kProperties, a});
  // The output directory does not exist, so writing the very first file, PROJEKT.TMP, fails. The
  // message names it in its detail, and no second message follows.
  CompileContext c{p.model, p.feedback, (p.dir.path() / "nicht" / "da").string()};
  BuildOptions o;
  EXPECT_EQ(mobi::compiler::buildCompile(c, o).status, CompileStatus::FileFailed);
  ASSERT_EQ(p.feedback.messages.size(), 1u);
  EXPECT_EQ(p.feedback.messages[0].code, 0);
  EXPECT_EQ(p.feedback.messages[0].text, "Systemfehler Nr.:75|0|ist Aufgetreten!");
  EXPECT_NE(p.feedback.messages[0].detail.find("PROJEKT.TMP"), std::string::npos);
}

// A script and its index change together: when the index cannot take its name, the script
// keeps its old content too, so that the player never meets a new script beside an old index.
TEST(ProjectCompile, ScriptAndIndexAreReplacedTogetherOrNotAtAll) {
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain, "AKTION=12,Eins"});
  p.list({kProperties, a});
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  std::string oldScript = p.dir.read("out/KURS.PRX");
  std::string oldIndex = p.dir.read("out/KURS.INX");

  // Eins and Zwei have the same length, so the new text alone would move no offset. The added
  // [NEU] line makes the index differ as well, which the last comparison relies on.
  p.sheet("A.BLT", {kWhite, kMain, "[NEU]", "AKTION=12,Zwei"});
  // A directory where the index belongs cannot be replaced by a file.
  std::filesystem::remove(p.dir.path() / "out/KURS.INX");
  std::filesystem::create_directory(p.dir.path() / "out/KURS.INX");
  CompileResult failed = p.build();
  EXPECT_EQ(failed.status, CompileStatus::FileFailed);
  ASSERT_FALSE(p.feedback.messages.empty());
  EXPECT_NE(p.feedback.messages.back().detail.find("KURS.INX"), std::string::npos);
  // The failure concerns the index, but the script, which could have been written, must still hold
  // the bytes of the first build.
  EXPECT_EQ(p.dir.read("out/KURS.PRX"), oldScript);

  // Once the empty directory is gone the same sheet compiles, so the failed attempt has left
  // nothing behind that blocks a later one.
  std::filesystem::remove(p.dir.path() / "out/KURS.INX");
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  EXPECT_NE(p.dir.read("out/KURS.PRX"), oldScript);
  EXPECT_NE(p.dir.read("out/KURS.INX"), oldIndex);
  // Nothing of the writes is left beside the files.
  for (auto& entry : std::filesystem::directory_iterator(p.dir.path() / "out"))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A compile that was killed while writing left its new files beside the targets; the next
// compile removes them, and leaves alone those of a writer that still runs.
TEST(ProjectCompile, TemporaryFilesOfKilledRunsAreRemoved) {
  Project p;
  std::string a = p.sheet("A.BLT", {kWhite, kMain});
  p.list({kProperties, a});
  // No process has the number 2^22 + 1 (above the kernel's highest), so its writer is gone.
  Lines stale = {"KURS.PRX.~4194305.17.tmp", "KURS.INX.~4194305.18.tmp",
                 "PROJEKT.TMP.~123456789.tmp", "PROJEKT.VER.~4194305.1.tmp"};
  std::string live = "KURS.PRX.~" + std::to_string(::getpid()) + ".5.tmp";
  // Three reasons to stay: the writer is this very process and still runs, the part after the
  // tilde is not a number, or the target belongs to another project.
  Lines kept = {live, "KURS.PRX.~ANDERS.tmp", "FREMD.PRX.~4194305.1.tmp"};
  for (const std::string& name : stale) p.dir.write("out/" + name, std::string(1000, 'x'));
  for (const std::string& name : kept) p.dir.write("out/" + name, "x");
  ASSERT_EQ(p.build().status, CompileStatus::Done);
  for (const std::string& name : stale)
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() / "out" / name)) << name;
  for (const std::string& name : kept)
    EXPECT_TRUE(std::filesystem::exists(p.dir.path() / "out" / name)) << name;
}
