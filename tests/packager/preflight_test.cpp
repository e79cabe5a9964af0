// The check before packing: jump targets, linked files that are missing, unreadable or a
// directory, a sheet listed twice, two files of one name, names beyond 8.3.

#include <gtest/gtest.h>

#include "packager/preflight.h"
#include "packager_fixture.h"
#include "support/test_context.h"

using mobi::packager::fitsShortName;
using mobi::packager::LinkRecord;
using mobi::packager::PreflightInput;
using mobi::packager::runPreflight;

TEST(Preflight, NothingFoundInASoundProject) {
  mobi::test::PackageFixture f;
  std::string picture = f.dir.write("media/A.BMP", "");
  f.project("Kurs", {f.sheetWith("A.BLT", picture)});
  f.values.projectName = "KURS";
  // Compiling writes tmp/KURS.PRX, which is read below as the script, so it has to come first.
  auto compiled = f.compile();
  PreflightInput in;
  std::string list = f.model.content(mobi::kProjectSlot);
  std::string script = f.dir.read("tmp/KURS.PRX");
  in.projectList = list;
  in.script = script;
  in.projectName = "KURS";
  EXPECT_EQ(runPreflight(mobi::test::context().media(), in), std::vector<std::string>{});
}

TEST(Preflight, FindsWhatWouldBreak) {
  mobi::test::TempDir dir;
  std::string bmp = dir.write("a/LOGO.BMP", "not a picture");
  std::string twin = dir.write("b/LOGO.BMP", "not a picture either");
  dir.write("c/ORDNER.WAV/x", "");
  PreflightInput in;
  // FENSTER9X and AKTION_X7X have no section of their own and must be reported, while AKTION_X1X
  // has one. UFENSTER with a path jumps to a label built around that path, which is missing as
  // well.
  std::string script =
      "[START]\r\nGOTO(FENSTER9X)\r\nBUTTON(0,10,10,50,20,301,AKTION_X1X,Los)\r\nBUTTON(1,1,1,5,5,"
      "302,0,x)\r\nBUTTON(3,1,1,5,5,303,AKTION_X7X,1,1)\r\n"
      "[AKTION_X1X]\r\nGOTO(START)\r\nUFENSTER(C:\\S.BLT)\r\n";
  in.script = script;
  // The list is split into pieces after each \x03 because a hex escape takes in all hex digits
  // that follow: \x03 directly before A.BLT would be read as \x03A. The last entry repeats the
  // first in lower case and must count as the same sheet.
  std::string list =
      "PROJEKTEIGENSCHAFTEN=1,1,1,T,0,1,1\x03"
      "A.BLT\x03"
      "B.BLT\x03"
      "a.blt\x03";
  in.projectList = list;
  // The two pictures lie in different directories but would meet under one name in the package.
  // The third path is a directory, the fourth does not exist.
  in.links = {LinkRecord{2, bmp, "LOGO.BMP"}, LinkRecord{2, twin, "LOGO.BMP"},
              LinkRecord{3, dir.str() + "/c/ORDNER.WAV", "ORDNER.WAV"},
              LinkRecord{6, dir.str() + "/weg/LANGER_NAME.HLP", "LANGER_NAME.HLP"}};
  in.projectName = "KURS";
  std::vector<std::string> found = runPreflight(mobi::test::context().media(), in);
  auto has = [&](const std::string& part) {
    for (const std::string& line : found)
      if (line.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Sprungziel [FENSTER9X] fehlt"));
  EXPECT_TRUE(has("Sprungziel [UFENSTER_X.C:\\S.BLT.X] fehlt"));
  EXPECT_FALSE(has("AKTION_X1X"));
  // A button with target 0 has no jump, so it must not be reported as a missing label.
  EXPECT_FALSE(has("[0]"));
  EXPECT_TRUE(has("Sprungziel [AKTION_X7X] fehlt"));
  EXPECT_TRUE(has(mobi::fromUtf8("lässt sich nicht öffnen: ") + bmp));
  EXPECT_TRUE(has("zwei Dateien mit dem Namen LOGO.BMP"));
  EXPECT_TRUE(has("ist ein Verzeichnis: " + dir.str() + "/c/ORDNER.WAV"));
  EXPECT_TRUE(has("fehlt: " + dir.str() + "/weg/LANGER_NAME.HLP"));
  EXPECT_TRUE(has("Blatt steht zweimal im Projekt: a.blt"));
  std::string message = mobi::packager::preflightMessage(found);
  // The question is 17 characters long, bar included, so this places it at the very end of the
  // message.
  EXPECT_EQ(message.rfind("|Trotzdem weiter?"), message.size() - 17);
}

// A name has one to eight characters, then at most one dot with one to three characters after it.
// Blanks, a second dot, an empty base name and a dot with nothing behind it are refused.
TEST(Preflight, ShortNames) {
  for (const char* ok : {"A.BMP", "KURS.PRX", "ABCDEFGH.ABC", "README", "A_1-2.WAV"})
    EXPECT_TRUE(fitsShortName(ok)) << ok;
  for (const char* bad :
       {"", "ABCDEFGHI.BMP", "A.BMPX", "A B.BMP", "A.B.C", ".BMP", "A.", "libQt6Core.so.6"})
    EXPECT_FALSE(fitsShortName(bad)) << bad;
}
