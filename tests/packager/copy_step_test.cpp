// The copy step: a hard-disk directory with its writability test, a target that is a file, a
// package on two small diskettes with the change prompt, and a medium that stays full.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/dospath.h"
#include "packager/copy_step.h"
#include "packager_fixture.h"

using mobi::DriveTable;
using mobi::packager::CopyOutcome;
using mobi::packager::CopyRequest;
using mobi::packager::CopyTarget;
using mobi::test::AskedBox;
using mobi::test::PackageFixture;

namespace {

// Packs a script-only package whose one picture has the given size.
CopyRequest packed(PackageFixture& f, size_t pictureBytes, bool complete = false) {
  // The final list in the request refers to files below the fixture's directory, so the fixture
  // has to stay alive until the copy step has run. Options 0 packs the complete project; options 1
  // drops INSTALL.INI but still lists the picture.
  std::string picture = f.dir.write("media/BILD.BMP", std::string(pictureBytes, 'b'));
  f.project("Kurs", {f.sheetWith("A.BLT", picture)});
  f.values.options = complete ? 0 : 1;
  f.values.projectName = "KURS";
  CopyRequest request;
  request.completeProject = complete;
  request.places = f.places;
  request.finalList = f.pack().finalList;
  return request;
}

// The drive table is shared by the whole process, so the destructor takes the mapping and the
// capacity back for the tests that follow. Declared after the fixture, the object is destroyed
// before it, while the owner of the mapped directory still exists.
struct DriveA {
  explicit DriveA(const std::string& dir, uint64_t capacity) {
    DriveTable::inUse().map('A', dir);
    DriveTable::inUse().setCapacity('A', capacity);
  }
  ~DriveA() {
    DriveTable::inUse().unmap('A');
    DriveTable::inUse().setCapacity('A', 0);
  }
};

}  // namespace

TEST(CopyStep, HardDiskGetsEveryFileInItsTopDirectoryAndTheInstaller) {
  PackageFixture f;
  CopyRequest request = packed(f, 5000, true);
  request.directory = f.dir.str() + "/ziel";  // made, as it does not exist
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Done);
  for (const char* name : {"INSTALL.EXE", "INSTALL.INI", "BILD.BMP", "KURS.PRX", "KURS.INX",
                           "MOBIPLAY.EXE", "FERTIG.TXT"})
    EXPECT_TRUE(std::filesystem::exists(f.dir.path() / "ziel" / name)) << name;
  // The fixture stores these 500 bytes as MOBISET.EXE in the program directory; the copy step has
  // to bring them over under the name INSTALL.EXE.
  EXPECT_EQ(f.dir.read("ziel/INSTALL.EXE"), std::string(500, 'S'));
  EXPECT_EQ(f.dir.read("ziel/BILD.BMP").size(), 5000u);
  // The writability test must leave no trial file behind in the target.
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "ziel" / "TESTV.TMP"));
}

TEST(CopyStep, TargetThatIsAFileOrEmptyIsRefused) {
  PackageFixture f;
  CopyRequest request = packed(f, 10);
  // A plain file already holds the name, so no directory can be made there and the outcome is
  // NotWritable.
  request.directory = f.dir.write("datei", "x");
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::NotWritable);
  ASSERT_FALSE(f.feedback.boxes.empty());
  EXPECT_EQ(f.feedback.boxes.back().text,
            "Verzeichnis kann nicht erstellt werden!|Noch einmal mit anderen Namen|(max. 8 "
            "Zeichen) Versuchen!");
  EXPECT_EQ(f.feedback.boxes.back().buttons, " OK ");
  // Blanks alone count as no directory at all, which ends the step as Cancelled instead of
  // NotWritable.
  request.directory = "   ";
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Cancelled);
}

TEST(CopyStep, TwoDiskettesWithTheChangePrompt) {
  PackageFixture f;
  CopyRequest request = packed(f, 6000);
  request.target = CopyTarget::DriveA;
  std::string first = f.dir.write("disk1/.keep", ""), second = f.dir.write("disk2/.keep", "");
  // The picture takes 6000 of the 6500 bytes and the player needs 1000 more. 7000 passes the
  // limit, so the step has to ask for a second diskette.
  DriveA drive(f.dir.str() + "/disk1", 6500);  // the player no longer fits next to the picture
  int prompts = 0;
  // Answer 1 is the first button, &Ja. The count rises only when the box holds the prompt text. On
  // the second prompt the letter A is pointed at another directory before the answer goes back, so
  // copying continues on a changed diskette.
  f.feedback.answer = [&](const AskedBox& box) {
    if (box.text.find("Diskette in Laufwerk A:") != std::string::npos && ++prompts == 2)
      DriveTable::inUse().map('A', f.dir.str() + "/disk2");  // the next diskette
    return 1;
  };
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Done);
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(f.feedback.boxes.front().text,
            "Legen Sie bitte eine formatierte|Diskette in Laufwerk A:");
  EXPECT_EQ(f.feedback.boxes.front().buttons, " &Ja | &Nein ");
  // The file that did not fit left nothing on the first diskette and is whole on the second,
  // with everything after it; FERTIG.TXT is on the last one.
  EXPECT_EQ(f.dir.read("disk1/BILD.BMP").size(), 6000u);
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "disk1" / "MOBIPLAY.EXE"));
  EXPECT_EQ(f.dir.read("disk2/MOBIPLAY.EXE").size(), 1000u);
  EXPECT_TRUE(std::filesystem::exists(f.dir.path() / "disk2" / "FERTIG.TXT"));
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "disk1" / "FERTIG.TXT"));
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "disk2" / "BILD.BMP"));
}

TEST(CopyStep, FullDisketteAgainEndsWithMessage18) {
  PackageFixture f;
  CopyRequest request = packed(f, 6000);
  request.target = CopyTarget::DriveA;
  f.dir.write("disk1/.keep", "");
  // A picture of 6000 bytes cannot fit into 4000, however often the prompt is confirmed. No answer
  // function is set, so the boxes get their default button.
  DriveA drive(f.dir.str() + "/disk1", 4000);
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Incomplete);
  ASSERT_GE(f.feedback.boxes.size(), 4u);
  // The box naming the file comes just before the closing message. The size check above keeps this
  // iterator inside the vector.
  auto last = f.feedback.boxes.end() - 2;
  EXPECT_NE(last->text.find("BILD.BMP"), std::string::npos);
  EXPECT_EQ(last->buttons, "OK");
  EXPECT_EQ(
      f.feedback.boxes.back().text,
      mobi::fromUtf8("Projekt ist nicht vollständig!|Fehler beim kopieren (Datenträger voll?)"));
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "disk1" / "BILD.BMP"));
}

TEST(CopyStep, NoToTheFirstDisketteCopiesNothing) {
  PackageFixture f;
  CopyRequest request = packed(f, 10);
  request.target = CopyTarget::DriveB;
  // 2 is the second button, &Nein. The step ends at this first prompt, so the test maps no drive
  // B.
  f.feedback.answer = [](const AskedBox&) { return 2; };
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Cancelled);
  EXPECT_EQ(f.feedback.boxes.size(), 1u);
}

TEST(CopyStep, FileThatVanishedAfterPackingLeavesThePackageIncomplete) {
  PackageFixture f;
  CopyRequest request = packed(f, 10);
  // The final list was built while the picture still existed. The copy step reads the source again
  // and has to notice that it is gone.
  std::filesystem::remove(f.dir.path() / "media" / "BILD.BMP");
  request.directory = f.dir.str() + "/ziel";
  EXPECT_EQ(mobi::packager::runCopyStep(request, f.feedback), CopyOutcome::Incomplete);
  ASSERT_GE(f.feedback.boxes.size(), 2u);
  EXPECT_NE(f.feedback.boxes[f.feedback.boxes.size() - 2].text.find("BILD.BMP"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "ziel" / "BILD.BMP"));
  // A target that lacks a listed file must lack the marker too, so FERTIG.TXT never appears beside
  // an incomplete package.
  EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "ziel" / "FERTIG.TXT"));
}
