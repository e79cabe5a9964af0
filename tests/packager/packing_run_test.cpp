// The packing run: the final list of a script-only and of a complete package, archives per
// base name, files packed once, missing files, the abort between two files, INSTALL.INI and the
// size text.

#include <gtest/gtest.h>

#include "packager/install_ini.h"
#include "packager/link_records.h"
#include "packager_fixture.h"
#include "platform/archive.h"

using mobi::packager::LinkRecord;
using mobi::test::Lines;
using mobi::test::PackageFixture;

namespace {

// Type and file name of each record, as "10 KURS.PRX".
Lines listed(const std::vector<LinkRecord>& list) {
  Lines out;
  for (const LinkRecord& r : list)
    out.push_back(std::to_string(r.type) + " " + mobi::fileNameOf(r.file));
  return out;
}

}  // namespace

// Both option values leave the linked picture out, so the four fixed entries remain. With the
// lowest bit clear, as in 2, INSTALL.INI goes in front of them.
TEST(PackingRun, ScriptOnlyWithoutLinkedFilesListsScriptIndexPlayerAndMarker) {
  for (int options : {2, 3}) {
    PackageFixture f;
    std::string picture = f.dir.write("media/A.BMP", std::string(300, 'a'));
    f.project("Kurs", {f.sheetWith("A.BLT", picture)});
    f.values.options = options;
    f.values.projectName = "KURS";
    mobi::packager::PackingResult r = f.pack();
    ASSERT_FALSE(r.aborted);
    Lines want = {"10 KURS.PRX", "10 KURS.INX", "10 MOBIPLAY.EXE", "10 FERTIG.TXT"};
    if (!(options & 1)) want.insert(want.begin(), "10 INSTALL.INI");
    EXPECT_EQ(listed(r.finalList), want) << "options " << options;
    // The final list file holds the same records with the running total.
    auto text = mobi::dosfs::readFile(f.places.inTemporary("PROJEKT.VER"));
    ASSERT_TRUE(text);
    auto reread = mobi::packager::readFinalRecords(*text);
    ASSERT_EQ(reread.size(), r.finalList.size());
    // The marker closes the list file with a total of 100 instead of a byte sum, so the sum of the
    // run has to be taken from the record before it.
    EXPECT_EQ(reread.back().total, 100u);
    EXPECT_EQ(reread[reread.size() - 2].total, r.total);
  }
}

TEST(PackingRun, PictureOfThreeSheetsIsPackedOnceAndTotalsRun) {
  PackageFixture f;
  std::string picture = f.dir.write("media/LOGO.BMP", std::string(4000, 'x'));
  // Three sheets link the same path. The list must hold one record for it, and its 4000 bytes must
  // enter the total once.
  f.project("Kurs", {f.sheetWith("A.BLT", picture), f.sheetWith("B.BLT", picture),
                     f.sheetWith("C.BLT", picture)});
  f.values.options = 1;  // script only, linked files copied, no compression
  mobi::packager::PackingResult r = f.pack();
  Lines names = listed(r.finalList);
  EXPECT_EQ(std::count(names.begin(), names.end(), "2 LOGO.BMP"), 1);
  ASSERT_EQ(names.front(), "2 LOGO.BMP");
  EXPECT_EQ(r.finalList.front().total, 4000u);
  EXPECT_EQ(r.finalList.front().newPath, "LOGO.BMP");
  uint64_t previous = 0;
  // Totals may not fall from one record to the next. The bound i + 1 leaves out the last record,
  // the marker, whose total does not continue the sum.
  for (size_t i = 0; i + 1 < r.finalList.size(); ++i) {
    EXPECT_GE(r.finalList[i].total, previous);
    previous = r.finalList[i].total;
  }
}

TEST(PackingRun, CompressedScriptArchiveIsListedTwiceForKursOnceForProjekt) {
  for (std::string name : {"KURS", "PROJEKT"}) {
    PackageFixture f;
    std::string picture = f.dir.write("media/A.BMP", std::string(3000, 'a'));
    f.project("Kurs", {f.sheetWith("A.BLT", picture)});
    f.values.options = 8;  // complete, copied, compressed
    f.values.projectName = name;
    mobi::packager::PackingResult r = f.pack();
    Lines names = listed(r.finalList);
    // Script and index share a base name and therefore one archive, yet the list names that
    // archive twice for KURS and once for PROJEKT. Counting the entries pins this down, where a
    // mere test for presence would not.
    long archives = std::count(names.begin(), names.end(), "10 " + name + ".LZH");
    EXPECT_EQ(archives, name == "KURS" ? 2 : 1) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), "2 A.LZH"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "10 MOBIPLAY.LZH"), 1);
    // The archive holds script and index, and expands to them.
    mobi::test::TempDir out;
    auto report = mobi::platform::expandArchive(f.places.inTemporary(name + ".LZH"), out.str());
    EXPECT_TRUE(report.complete());
    // The comparison includes the order: the script went into the archive before the index.
    EXPECT_EQ(report.written, (Lines{name + ".PRX", name + ".INX"}));
    EXPECT_TRUE(f.feedback.boxes.empty());
  }
}

TEST(PackingRun, MissingOrDirectoryMediaIsReportedAndLeftOut) {
  PackageFixture f;
  std::string gone = f.dir.str() + "/media/GONE.BMP";
  // Writing a file below DIR.BMP makes that name a directory, so the path exists but cannot be
  // packed as a file.
  f.dir.write("media/DIR.BMP/x", "");
  std::string folder = f.dir.str() + "/media/DIR.BMP";
  f.project("Kurs", {f.sheetWith("A.BLT", gone), f.sheetWith("B.BLT", folder)});
  f.values.options = 1;
  mobi::packager::PackingResult r = f.pack();
  // One box for each of the two paths: the default answer to the first lets the run go on to the
  // second.
  ASSERT_EQ(f.feedback.boxes.size(), 2u);
  for (const auto& box : f.feedback.boxes) {
    EXPECT_EQ(box.buttons, " &Weiter ");
    EXPECT_EQ(box.icon, 3);
    EXPECT_EQ(box.text.find("ACHTUNG: Folgende Datei konnte nicht|gefunden werden : "), 0u);
  }
  EXPECT_EQ(r.leftOut.size(), 2u);
  // Type 2 is what a sheet's picture gets in the list, as in "2 LOGO.BMP". No such record means
  // that neither path was taken in.
  for (const LinkRecord& rec : r.finalList) EXPECT_NE(rec.type, 2);
}

TEST(PackingRun, AbortBetweenTwoFilesStopsAfterTheMarker) {
  PackageFixture f;
  std::string a = f.dir.write("media/A.BMP", "a");
  std::string b = f.dir.write("media/B.BMP", "b");
  f.project("Kurs", {f.sheetWith("A.BLT", a), f.sheetWith("B.BLT", b)});
  f.values.options = 1;
  // The first poll lets the run continue and the second stops it, which is why polls ends at 2.
  f.feedback.abortAfter = 1;  // "&Abbruch" while the first file is packed
  mobi::packager::PackingResult r = f.pack();
  EXPECT_TRUE(r.aborted);
  // An aborted run hands back no partial list, so there is nothing a copy step could take for a
  // package.
  EXPECT_TRUE(r.finalList.empty());
  EXPECT_EQ(f.feedback.polls, 2);
  // The marker stands in the program directory although the run was cut short, so it has to be
  // made before the point where the abort takes effect.
  EXPECT_TRUE(mobi::dosfs::fileExists(f.places.inProgram("FERTIG.TXT")));
  EXPECT_FALSE(mobi::dosfs::fileExists(f.places.inTemporary("INSTALL.INI")));
}

TEST(PackingRun, InstallIniOfMeinKursLineByLine) {
  PackageFixture f;
  f.project("Mein Kurs", {f.sheetWith("A.BLT", "")});
  // The defaults are filled in first and checked, then the test puts its own directory and group
  // over them. Done the other way round, the check for PROJEKT and MULTIMEDIA would meet the
  // test's texts.
  mobi::packager::initialiseInstallerTexts(f.values, f.model.content(mobi::kProjectSlot));
  EXPECT_EQ(f.values.installer.line2, "Version 1.0");
  EXPECT_EQ(f.values.installer.directory, "PROJEKT");
  EXPECT_EQ(f.values.installer.group, "MULTIMEDIA");
  f.values.projectName = "KURS";
  f.values.installer.directory = "KURS";
  f.values.installer.group = "LERNEN";
  // An even value is needed here, since an odd one leaves INSTALL.INI out of the package.
  f.values.options = 2;
  f.pack();
  // Each block is a keyword, the number of lines that follow and those lines: TITEL, 2, then the
  // two title lines; GRUPPE, 1, then the group. The player's command line carries the script name
  // built from projectName.
  EXPECT_EQ(f.dir.read("tmp/INSTALL.INI"),
            "TITEL\r\n2\r\nMein Kurs\r\nVersion 1.0\r\nDDE\r\n2\r\nMein Kurs\r\nMOBIPLAY.EXE "
            "KURS.PRX\r\nVERZEICHNIS\r\n1\r\nKURS\r\nGRUPPE\r\n1\r\nLERNEN\r\n");
  // Texts already entered stay when the assistant opens again.
  f.values.installer.line1 = "Anders";
  mobi::packager::initialiseInstallerTexts(f.values, f.model.content(mobi::kProjectSlot));
  // Filling the defaults in a second time would have put MULTIMEDIA back here.
  EXPECT_EQ(f.values.installer.group, "LERNEN");
}

// Sizes are divided by 1024000 and rounded to two places: 5120 / 1024000 is 0.005 and shows as
// 0.01, while 1536 gives 0.0015 and shows as 0.00. 3000000000 gives 2929.6875, shown as 2929.69.
TEST(PackingRun, SizeTextInMegabytesOfOneMillionTwentyFourThousand) {
  struct Case {
    uint64_t bytes;
    const char* mb;
  } cases[] = {{2048000, "2.00"},
               {0, "0.00"},
               {1024000 / 2, "0.50"},
               {1536, "0.00"},
               {5120, "0.01"},
               {3'000'000'000ull, "2929.69"},  // beyond 32 bits
               {2'147'483'648ull * 3, "6291.46"}};
  for (const Case& c : cases) EXPECT_EQ(mobi::packager::megabytes(c.bytes), c.mb) << c.bytes;
  EXPECT_NE(mobi::packager::sizeText(2048000).find("\n\r2.00 MB, wo soll"), std::string::npos);
}

// The directory is cut off at the last slash or backslash, and the part after the last dot gives
// way to LZH. README has no dot and gets the extension appended; of libQt6Core.so.6 just the .6 is
// replaced.
TEST(PackingRun, ArchiveNames) {
  EXPECT_EQ(mobi::packager::archiveNameFor("C:\\X\\KURS.PRX"), "KURS.LZH");
  EXPECT_EQ(mobi::packager::archiveNameFor("/a/b/README"), "README.LZH");
  EXPECT_EQ(mobi::packager::archiveNameFor("/a/libQt6Core.so.6"), "libQt6Core.so.LZH");
}
