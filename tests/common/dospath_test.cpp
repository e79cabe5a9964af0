#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "common/dospath.h"
#include "common/file_locator.h"
#include "support/temp_dir.h"

using namespace mobi;
using mobi::test::TempDir;

namespace {

// Maps letters onto folders of a temporary directory and puts the table back afterwards.
class DriveFixture : public ::testing::Test {
 protected:
  void SetUp() override { saved = DriveTable::inUse(); }
  void TearDown() override { DriveTable::inUse() = saved; }
  void mapDrive(char letter, const std::string& sub) {
    std::filesystem::create_directories(tmp.path() / sub);
    DriveTable::inUse().map(letter, tmp.path() / sub);
  }
  TempDir tmp;
  DriveTable saved;
};

}  // namespace

TEST_F(DriveFixture, ResolvesDriveLettersAndCase) {
  mapDrive('D', "d");
  tmp.write("d/Kurs/Bilder/Logo.bmp", "x");
  auto p = resolvePath("D:\\KURS\\BILDER\\LOGO.BMP");
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, tmp.path() / "d/Kurs/Bilder/Logo.bmp");
  EXPECT_TRUE(dosfs::fileExists("d:/kurs/bilder/logo.bmp"));
  EXPECT_FALSE(dosfs::fileExists("D:\\KURS\\BILDER"));
  EXPECT_TRUE(dosfs::directoryExists("D:\\KURS\\BILDER"));
  // A missing component is kept as written so that the file can be created.
  EXPECT_EQ(*resolvePath("D:\\KURS\\NEU.TXT"), tmp.path() / "d/Kurs/NEU.TXT");
  EXPECT_FALSE(resolvePath("Q:\\X"));  // not in the table
}

TEST_F(DriveFixture, RelativeAndNativePaths) {
  tmp.write("Sub/Datei.Txt", "abc");
  mobi::test::ScopedCwd cwd(tmp.path());
  EXPECT_EQ(dosfs::readFile("SUB\\DATEI.TXT").value_or(""), "abc");
  EXPECT_EQ(dosfs::readFile((tmp.path() / "Sub/Datei.Txt").string()).value_or(""), "abc");
  EXPECT_EQ(dosfs::findEntries(".", "*.PRX").size(), 0u);
  tmp.write("a.prx", "");
  EXPECT_EQ(dosfs::findEntries(".", "*.PRX"), std::vector<std::string>{"a.prx"});
}

TEST(DosPattern, Wildcards) {
  EXPECT_TRUE(matchesPattern("kurs.prx", "*.PRX"));
  EXPECT_TRUE(matchesPattern("A.B.PRX", "*.PRX"));
  EXPECT_FALSE(matchesPattern("kurs.prx.bak", "*.PRX"));
  EXPECT_TRUE(matchesPattern("AB", "A?"));
  EXPECT_FALSE(matchesPattern("A", "A?"));
}

TEST_F(DriveFixture, LocatorTriesOtherDrivesInOrder) {
  mapDrive('D', "d");  // holds nothing but a marker, so it counts as usable
  tmp.write("d/marker", "");
  mapDrive('E', "e");  // empty: marked unusable
  mapDrive('F', "f");
  tmp.write("f/PRES/START.PRX", "x");
  FileLocator locator;
  EXPECT_EQ(locator.locate("  D:\\PRES\\START.PRX "), "F:\\PRES\\START.PRX");
  EXPECT_TRUE(locator.isMarkedUnusable('E'));
  EXPECT_FALSE(locator.isMarkedUnusable('D'));
  EXPECT_FALSE(locator.isMarkedUnusable('G'));  // the search stopped at F:
  EXPECT_EQ(DriveTable::inUse().currentDrive(), saved.currentDrive());
  // The marks last: a file that appears on E: later is not found there.
  tmp.write("e/PRES/ZWEI.PRX", "x");
  EXPECT_EQ(locator.locate("D:\\PRES\\ZWEI.PRX"), "D:\\PRES\\ZWEI.PRX");
}

TEST_F(DriveFixture, LocatorFallsBackToDroppedDriveAndBareName) {
  tmp.write("work/BILD.BMP", "x");
  tmp.write("work/SUB/ANDERS.BMP", "x");
  mobi::test::ScopedCwd cwd(tmp.path() / "work");
  FileLocator locator;
  EXPECT_EQ(locator.locate("Z:\\IRGENDWO\\BILD.BMP"), "BILD.BMP");
  EXPECT_EQ(locator.locate("Z:SUB\\ANDERS.BMP"), "SUB\\ANDERS.BMP");
  EXPECT_EQ(locator.locate("FEHLT.BMP"), "FEHLT.BMP");
  EXPECT_EQ(locator.locate("   "), "");
}

TEST(DosPath, NamesFoundByScanningFollowTheDirectory) {
  TempDir tmp;
  tmp.write("Bild.bmp", "1");
  std::string dir = tmp.str() + "/";
  EXPECT_TRUE(dosfs::fileExists(dir + "BILD.BMP"));
  // Made, renamed and removed right after a scan, within the directory's time granularity.
  tmp.write("Neu.bmp", "2");
  EXPECT_TRUE(dosfs::fileExists(dir + "NEU.BMP"));
  std::filesystem::rename(tmp.path() / "Bild.bmp", tmp.path() / "Anders.bmp");
  EXPECT_FALSE(dosfs::fileExists(dir + "BILD.BMP"));
  EXPECT_TRUE(dosfs::fileExists(dir + "ANDERS.BMP"));
  std::filesystem::remove(tmp.path() / "Neu.bmp");
  EXPECT_FALSE(dosfs::fileExists(dir + "NEU.BMP"));
}

TEST(DosPath, ASettledScanStillSeesEveryLaterChange) {
  TempDir tmp;
  tmp.write("Bild.bmp", "1");
  // Unchanged for an hour: a miss is answered from the kept names without a fresh scan.
  std::filesystem::last_write_time(
      tmp.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  std::string dir = tmp.str() + "/";
  EXPECT_FALSE(dosfs::fileExists(dir + "NEU.BMP"));
  EXPECT_FALSE(dosfs::fileExists(dir + "NEU.BMP"));
  tmp.write("Neu.bmp", "2");
  EXPECT_TRUE(dosfs::fileExists(dir + "NEU.BMP"));
  std::filesystem::remove(tmp.path() / "Neu.bmp");
  EXPECT_FALSE(dosfs::fileExists(dir + "NEU.BMP"));
  EXPECT_TRUE(dosfs::fileExists(dir + "BILD.BMP"));
}

TEST(DosPath, TheCurrentDriveIsTheRootThatHoldsTheWorkingDirectory) {
  TempDir tmp;
  tmp.write("cdrom/x", "");
  tmp.write("cd/x", "");
  mobi::test::ScopedCwd cwd(tmp.path() / "cdrom");
  const char* saved = std::getenv("MOBI_DRIVES");
  std::string keep = saved ? saved : "";
  // D: is a name prefix of the working directory but not above it; E: holds it.
  std::string drives = "D=" + tmp.str() + "/cd;E=" + tmp.str();
  setenv("MOBI_DRIVES", drives.c_str(), 1);
  EXPECT_EQ(DriveTable::fromEnvironment().currentDrive(), 'E');
  drives = "D=" + tmp.str() + "/cdrom;E=" + tmp.str();
  setenv("MOBI_DRIVES", drives.c_str(), 1);
  EXPECT_EQ(DriveTable::fromEnvironment().currentDrive(), 'D');
  if (saved)
    setenv("MOBI_DRIVES", keep.c_str(), 1);
  else
    unsetenv("MOBI_DRIVES");
}

TEST(DriveCapacity, DriveWithCapacityFailsWritesBeyondIt) {
  mobi::test::TempDir dir;
  setenv("MOBI_DRIVES", ("A=" + dir.str() + ":1000;D=/media/cd").c_str(), 1);
  mobi::DriveTable table = mobi::DriveTable::fromEnvironment();
  unsetenv("MOBI_DRIVES");
  EXPECT_EQ(table.root('A'), std::filesystem::path(dir.str()));
  EXPECT_EQ(table.capacity('A'), 1000u);
  EXPECT_FALSE(table.capacity('D'));

  mobi::DriveTable& current = mobi::DriveTable::inUse();
  current.map('A', dir.path());
  current.setCapacity('A', 1000);
  EXPECT_TRUE(mobi::dosfs::writeFile("A:\\EINS.DAT", std::string(600, 'x')));
  // 600 are taken: 500 more do not fit and leave no file, 400 do.
  EXPECT_FALSE(mobi::dosfs::writeFile("A:\\ZWEI.DAT", std::string(500, 'y')));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ZWEI.DAT"));
  mobi::dosfs::FileWriter out;
  ASSERT_TRUE(out.create("A:\\ZWEI.DAT"));
  EXPECT_TRUE(out.write(std::string(300, 'y')));
  EXPECT_FALSE(out.write(std::string(101, 'y')));
  EXPECT_TRUE(out.write(std::string(100, 'y')));
  EXPECT_TRUE(out.close());
  EXPECT_EQ(current.spaceLeft(dir.path() / "X"), 0u);
  // Replacing a file frees what it took.
  EXPECT_TRUE(mobi::dosfs::writeFile("A:\\EINS.DAT", std::string(600, 'z')));
  // The next diskette in the same drive has the same capacity.
  mobi::test::TempDir next;
  current.map('A', next.path());
  EXPECT_EQ(current.spaceLeft(next.path() / "X"), 1000u);
  current.unmap('A');
  current.setCapacity('A', 0);
}

// Every read by name refuses what is not a regular file, and a file beyond the bound of its
// kind, at once: a pipe without a writer would block the open, a device would never end.
TEST(ReadRule, RefusesPipesDevicesDirectoriesAndOversizedFiles) {
  TempDir tmp;
  std::string pipe = (tmp.path() / "PIPE").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string big = tmp.write("GROSS.INI", "");
  ASSERT_EQ(::truncate(big.c_str(), off_t(dosfs::maxFileBytes(dosfs::FileKind::Settings)) + 1), 0);
  std::string fits = tmp.write("PASST.INI", "");
  ASSERT_EQ(::truncate(fits.c_str(), off_t(dosfs::maxFileBytes(dosfs::FileKind::Settings))), 0);
  struct Case {
    std::string path;
    bool readable;
  };
  for (const Case& c :
       {Case{pipe, false}, Case{"/dev/zero", false}, Case{tmp.str(), false}, Case{big, false},
        Case{tmp.str() + "/FEHLT.INI", false}, Case{fits, true}}) {
    EXPECT_EQ(dosfs::isReadableFile(c.path, dosfs::FileKind::Settings), c.readable) << c.path;
    std::optional<std::string> bytes = dosfs::readFile(c.path, dosfs::FileKind::Settings);
    EXPECT_EQ(bytes.has_value(), c.readable) << c.path;
    if (bytes) {
      EXPECT_EQ(bytes->size(), dosfs::maxFileBytes(dosfs::FileKind::Settings));
    }
  }
  // Each kind has its own bound: what is too big for the settings is a fine picture.
  EXPECT_TRUE(dosfs::isReadableFile(big, dosfs::FileKind::Picture));
  std::optional<dosfs::ReadableFile> file =
      dosfs::ReadableFile::open(tmp.write("KOPF.BMP", "BMkopf"), dosfs::FileKind::Picture);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 6u);
  EXPECT_EQ(file->readHead(2), "BM");
  EXPECT_EQ(file->readHead(100), "BMkopf");
}
