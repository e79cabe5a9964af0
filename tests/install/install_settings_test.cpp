// Reading INSTALL.INI and deriving the installation directory.

#include "install/install_settings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/dospath.h"
#include "install/install_paths.h"

using namespace mobi;
using namespace mobi::install;

namespace {

// The last line gets its line end too; the conversion loop further down relies on that.
std::string crlf(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The file the packager writes for the project "Mein Kurs", named KURS, group LERNEN.
const std::string kExample =
    crlf({"TITEL", "2", "Mein Kurs", "Version 1.0", "DDE", "2", "Mein Kurs",
          "MOBIPLAY.EXE KURS.PRX", "VERZEICHNIS", "1", "KURS", "GRUPPE", "1", "LERNEN"});

}  // namespace

TEST(InstallSettings, DefaultsWithoutAFile) {
  InstallSettings s;
  // A file that cannot be opened returns false and leaves the defaults of the fresh object in
  // place.
  EXPECT_FALSE(readInstallSettings(s, "/nowhere/INSTALL.INI"));
  EXPECT_EQ(s.titleLine1, "ZEP-Mobilix");
  EXPECT_EQ(s.titleLine2, "Installierung");
  EXPECT_EQ(s.defaultDirectory, "MOBIEDIT");
  EXPECT_EQ(s.group, "Multimedia");
  EXPECT_EQ(s.items[0].name, "Multimedia Runtime");
  EXPECT_EQ(s.items[0].command, "MOBIPLAY.EXE");
  for (int k = 1; k < kProgramItemCount; ++k) EXPECT_TRUE(s.items[k].command.empty());
}

TEST(InstallSettings, ThePackagersFileReadsWithAnyLineEnds) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string converted;
    // The step of 2 passes over the CR LF at which the body leaves i: "TITEL" ends at 5, so the
    // next line starts at 7. As the text ends in CR LF, find succeeds for each line.
    for (size_t i = 0; i < kExample.size(); i += 2) {
      size_t lineEnd = kExample.find("\r\n", i);
      converted += kExample.substr(i, lineEnd - i) + end;
      i = lineEnd;
    }
    InstallSettings s;
    // The line end is printed as the code of its first character, 13 or 10, because the character
    // itself would break up the message.
    ASSERT_TRUE(readInstallSettingsText(s, converted)) << "line end " << int(end[0]);
    EXPECT_EQ(s.titleLine1, "Mein Kurs");
    EXPECT_EQ(s.titleLine2, "Version 1.0");
    EXPECT_EQ(s.items[0].name, "Mein Kurs");
    EXPECT_EQ(s.items[0].command, "MOBIPLAY.EXE KURS.PRX");
    EXPECT_EQ(s.defaultDirectory, "KURS");
    EXPECT_EQ(s.group, "LERNEN");
  }
}

TEST(InstallSettings, SectionsAreReadByTheirExactKeyAndCount) {
  InstallSettings s;
  // An unknown key skips its three lines; VERZEICHNIS takes one value whatever its count says,
  // so its second line is read as the next key; keys in lower case are unknown keys.
  EXPECT_TRUE(readInstallSettingsText(
      s, crlf({"FARBE", "3", "GRUPPE", "1", "FALSCH", "VERZEICHNIS", "2", "KURS", "GRUPPE", "1",
               "LERNEN", "gruppe", "1", "klein", "TITEL", "7", "Eins", "Zwei"})));
  // FARBE swallows GRUPPE, 1 and FALSCH, so the group is neither FALSCH nor klein. TITEL takes its
  // two lines although its count says 7.
  EXPECT_EQ(s.defaultDirectory, "KURS");
  EXPECT_EQ(s.group, "LERNEN");
  EXPECT_EQ(s.titleLine1, "Eins");
  EXPECT_EQ(s.titleLine2, "Zwei");
}

TEST(InstallSettings, AFailureKeepsWhatWasReadSoFar) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text starts with a complete GRUPPE section, which must survive the failure in the section
  // after it.
  const Case cases[] = {
      {"early end", crlf({"GRUPPE", "1", "LERNEN", "TITEL", "2", "Nur eine"})},
      {"count is no number", crlf({"GRUPPE", "1", "LERNEN", "TITEL", "zwei", "A", "B"})},
      {"skipped lines run out", crlf({"GRUPPE", "1", "LERNEN", "X", "2000000000", "a"})},
  };
  for (const Case& c : cases) {
    InstallSettings s;
    EXPECT_FALSE(readInstallSettingsText(s, c.text)) << c.what;
    EXPECT_EQ(s.group, "LERNEN") << c.what;
    EXPECT_EQ(s.titleLine2, "Installierung") << c.what;
  }
  InstallSettings s;
  // Values are stored line by line: the first title line stays although its section breaks off
  // before the second.
  EXPECT_FALSE(readInstallSettingsText(s, crlf({"TITEL", "2", "Nur eine"})));
  EXPECT_EQ(s.titleLine1, "Nur eine");
  EXPECT_EQ(s.titleLine2, "Installierung");
}

// The count after DDE is in lines, two for each item, hence 20000 for 10000 pairs. Reading returns
// false, yet the items stored before that remain, index 50 among them.
TEST(InstallSettings, TenThousandItemPairsFillTheTableAndFail) {
  std::string text = "DDE\r\n20000\r\n";
  for (int k = 0; k < 10000; ++k)
    text += "Punkt " + std::to_string(k) + "\r\nMOBIPLAY.EXE " + std::to_string(k) + ".PRX\r\n";
  InstallSettings s;
  EXPECT_FALSE(readInstallSettingsText(s, text));
  EXPECT_EQ(s.items[0].name, "Punkt 0");
  EXPECT_EQ(s.items[50].name, "Punkt 50");
  EXPECT_EQ(s.items[50].command, "MOBIPLAY.EXE 50.PRX");
}

TEST(InstallSettings, RandomBytesNeverCrash) {
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 rng(19);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(rng() % 400, '\0');
    // About a quarter of the bytes come from CR, LF, 1 and 2, so that line ends and counts turn up
    // often enough to get past the first line.
    for (char& c : bytes) c = static_cast<char>(rng() % 4 == 0 ? "\r\n12"[rng() % 4] : rng());
    InstallSettings s;
    readInstallSettingsText(s, bytes);
    // The title is either taken from the input or still the default "ZEP-Mobilix", which has 11
    // characters.
    EXPECT_LE(s.titleLine1.size(), bytes.size() + 11);
  }
}

TEST(InstallPaths, TheInstallationDirectoryFromTheField) {
  const struct {
    const char* field;
    const char* expected;
  } cases[] = {
      {"D:\\KURSE\\", "D:\\KURSE"},
      {"C:\\", "C:MOBIEDIT"},
      {"  C:\\KURS  ", "C:\\KURS"},
      {"C:\\WINDOWS\\KURS", "C:\\WINDOWS\\KURS"},
      {"", "MOBIEDIT"},
      {"A:", "A:MOBIEDIT"},
  };
  // A bare drive or its root gets the default directory appended without a backslash: "C:\" gives
  // "C:MOBIEDIT". Outer blanks and a closing backslash are dropped.
  for (auto& c : cases)
    EXPECT_EQ(installationDirectory(c.field, "MOBIEDIT"), c.expected) << c.field;
}

TEST(InstallPaths, NativeDirectoriesAreShownThroughTheDriveTable) {
  // The table is shared by the whole process, so drive A: must be unmapped again at the end. The
  // C: results need C: to stand for the root directory.
  DriveTable& drives = DriveTable::inUse();
  drives.map('A', "/media/disk/");
  EXPECT_EQ(dosDirectory("/media/disk"), "A:\\");
  EXPECT_EQ(dosDirectory("/media/disk/KURS"), "A:\\KURS\\");
  // A shared beginning is not enough: "/media/diskette" starts with "/media/disk" but is not below
  // it, so it falls to C:.
  EXPECT_EQ(dosDirectory("/media/diskette"), "C:\\media\\diskette\\");
  EXPECT_EQ(dosDirectory("/home/anna"), "C:\\home\\anna\\");
  drives.unmap('A');
}
