/*
 * Checks how a sheet travels between disk and memory: reading strips blanks at both ends, writing
 * puts the bytes down unaltered, and a failed read or write leaves the open sheets or the old file
 * as they were. Some tests call the record file functions directly on files in a temporary
 * directory, while others go through a SheetModel with fake messages and a fake view. Several of
 * them also count leftover temporary files, because a write must clean up after itself whether it
 * succeeds or fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "editor/model/object_record.h"
#include "editor/model/safe_file_write.h"
#include "editor/model/sheet_file.h"
#include "editor/model/sheet_model.h"
#include "fakes.h"
#include "support/temp_dir.h"

namespace mobi {
namespace {

namespace fs = std::filesystem;

// Leftover temporary files of the safe writer in a directory.
int strayFiles(const fs::path& dir) {
  // A name counts when ".~" occurs anywhere in it. If the writer's temporary names change, this
  // mark has to change too, or the checks for 0 would pass without testing anything.
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".~") != std::string::npos) ++n;
  return n;
}

TEST(SheetFile, BlanksAtBothEndsAreStripped) {
  test::TempDir dir;
  // Some literals break after \x03 because a hex escape takes in the hex digits that follow:
  // "\x03BOX" would read as the single character 0x3B and then "OX".
  struct Case {
    const char* bytes;
    const char* content;
  } cases[] = {
      {"  LINE=1,2,3,4,5\x03"
       "BOX=1,2,3,4,5   ",
       "LINE=1,2,3,4,5\x03"
       "BOX=1,2,3,4,5"},
      {"", ""},
      {"     ", ""},
      {"\x03"
       "A=1\x03",
       "\x03"
       "A=1\x03"},          // separators at the ends stay in the content
      {"\tA=1 ", "\tA=1"},  // only blanks count
  };
  for (const Case& c : cases) {
    std::string path = dir.write("S.BLT", c.bytes);
    auto content = readRecordFile(path, dosfs::FileKind::Sheet);
    // An empty or blank file still yields a value, the empty string; only a failed read yields
    // nullopt, so the two can be told apart.
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(*content, c.content) << c.bytes;
  }
  EXPECT_FALSE(readRecordFile(dir.str() + "/MISSING.BLT", dosfs::FileKind::Sheet).has_value());
  EXPECT_FALSE(
      readRecordFile(dir.str(), dosfs::FileKind::Sheet).has_value());  // a directory is no sheet
}

TEST(SheetFile, ReadingAndWritingAgainGivesIdenticalBytes) {
  test::TempDir dir;
  test::FakeMessages messages;
  test::FakeView view;
  SheetModel model(messages, view);
  int slot = model.newSheet();
  model.appendRecord(slot,
                     "TEXT=10,10,200,50,0,Arial,-17,0,400,0,0,0,Gr\xfc\xdf"
                     "e\x1b Welt\x1c");
  model.appendRecord(slot, makeNewButton(RecordKind::ListBox, {1, 2, 3, 4}));
  // The raw bytes 1, 2 and 255 must reach the file and come back unaltered, so no step may convert
  // the text or drop this record.
  model.appendRecord(slot, "UNBEKANNT=\x01\x02\xff");
  std::string first = dir.str() + "/A.BLT";
  ASSERT_EQ(model.writeSheet(slot, first), FileResult::Ok);
  std::string written = dir.read("A.BLT");
  EXPECT_EQ(written, model.content(slot));  // no line end added

  LoadResult loaded = model.loadSheet(first);
  ASSERT_EQ(loaded.result, FileResult::Ok);
  EXPECT_EQ(model.slot(loaded.slot).title, first);
  EXPECT_FALSE(model.isChanged(loaded.slot));
  ASSERT_EQ(model.writeSheet(loaded.slot, dir.str() + "/B.BLT"), FileResult::Ok);
  EXPECT_EQ(dir.read("B.BLT"), written);
  EXPECT_EQ(strayFiles(dir.path()), 0);
}

TEST(SheetFile, AnUnreadableFileLeavesTheSheetsUnchanged) {
  test::TempDir dir;
  test::FakeMessages messages;
  test::FakeView view;
  SheetModel model(messages, view);
  model.newSheet();
  LoadResult r = model.loadSheet(dir.str() + "/FEHLT.BLT");
  EXPECT_EQ(r.result, FileResult::ReadFailed);
  // Slot 0 means that no sheet was loaded. The count and the current slot show that the failed
  // load neither took a slot nor moved the focus.
  EXPECT_EQ(r.slot, 0);
  EXPECT_EQ(model.openSheetCount(), 1);
  EXPECT_EQ(model.currentSlot(), 1);
  // The slot is filled first, since an empty one could not show whether the failed load had
  // cleared it.
  model.setContent(25, "ALT");
  EXPECT_EQ(model.loadScratch(dir.str() + "/FEHLT.BLT"), FileResult::ReadFailed);
  EXPECT_EQ(model.content(25), "ALT");
}

TEST(SafeWrite, AFailedWriteLeavesTheOldFileAsItWas) {
  test::TempDir dir;
  std::string path = dir.write("A.BLT", "OLD CONTENT");
  for (long long failAfter : {0LL, 3LL}) {
    detail::setWriteFailureAfter(failAfter);
    EXPECT_FALSE(writeRecordFile(path, "NEW CONTENT THAT IS LONGER"));
    // The limit outlasts the call, so -1 has to lift it before anything else is written, including
    // the successful write at the end of this test.
    detail::setWriteFailureAfter(-1);
    EXPECT_EQ(dir.read("A.BLT"), "OLD CONTENT");
    EXPECT_EQ(strayFiles(dir.path()), 0);
  }
  // A target that is a directory, or lies in a missing one, is refused.
  fs::create_directory(dir.path() / "D.BLT");
  EXPECT_FALSE(writeRecordFile(dir.str() + "/D.BLT", "X"));
  EXPECT_FALSE(writeRecordFile(dir.str() + "/NO/X.BLT", "X"));
  EXPECT_EQ(strayFiles(dir.path()), 0);
  EXPECT_TRUE(writeRecordFile(path, "NEW"));
  EXPECT_EQ(dir.read("A.BLT"), "NEW");
}

TEST(SafeWrite, ALinkKeepsPointingAtTheRewrittenFile) {
  test::TempDir dir;
  dir.write("REAL.BLT", "OLD");
  fs::create_symlink(dir.path() / "REAL.BLT", dir.path() / "LINK.BLT");
  ASSERT_TRUE(writeRecordFile(dir.str() + "/LINK.BLT", "NEW"));
  // Renaming a temporary file over the link itself would turn it into a plain file and leave
  // REAL.BLT old, so both the link and its target are checked.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.BLT"));
  EXPECT_EQ(dir.read("REAL.BLT"), "NEW");
}

TEST(SheetFile, HostileFilesReadWithoutHarm) {
  test::TempDir dir;
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::string noise(2 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string big;
  while (big.size() < (2u << 20)) big += "LINE=1,2,3,4,5\x03UNBEKANNT=,,\x03\x03,=(,\x03TEXT=";
  const std::string files[] = {
      noise,
      big,
      ",,,,",
      "\x03\x03\x03",
      "BUTTON4=,,,,,,,,,,,,,,,,,",
      "GRAFIK(",
      "[",
      "TEXT2=",
      "LAUFSCHRIFT=a,b,c",
      "AKTION=",
      "Hintergrund=",
      "MENU=}|}|{",
      std::string(100000, ','),
  };
  for (const std::string& bytes : files) {
    std::string path = dir.write("X.BLT", bytes);
    auto content = readRecordFile(path, dosfs::FileKind::Sheet);
    ASSERT_TRUE(content.has_value());
    std::vector<ObjectRecord> records = readRecordList(*content);
    // Unknown records come back as they were.
    std::vector<std::string_view> pieces = splitRecords(*content);
    // Both functions must cut the content at the same places, because the loop pairs them by
    // index; the assertion also keeps pieces[i] in range.
    ASSERT_EQ(records.size(), pieces.size());
    for (size_t i = 0; i < records.size(); ++i) {
      if (auto* u = std::get_if<UnknownRecord>(&records[i])) {
        EXPECT_EQ(u->text, pieces[i]);
      }
    }
    ASSERT_TRUE(writeRecordFile(dir.str() + "/Y.BLT", *content));
    // The comparison is with content, not bytes: the outer blanks went in the first read, so the
    // second has nothing left to strip.
    EXPECT_EQ(readRecordFile(dir.str() + "/Y.BLT", dosfs::FileKind::Sheet), content);
  }
}

}  // namespace
}  // namespace mobi
