/*
 * Checks the expander for SZDD files, both from file to file with lzCopy and in memory with
 * lzExpandBytes. Input comes from the real mscompress tool, from a helper that stores literals
 * without matches, or from headers built by hand. Sources without the SZDD signature are copied as
 * they are, while damaged ones give an error code. The tests compare the returned byte count and
 * the content, and after failures also look at what is left at the target.
 */
#include "platform/lzexpand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/dospath.h"
#include "support/old_formats.h"
#include "support/temp_dir.h"

using namespace mobi;
using namespace mobi::platform;
using mobi::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Builds the 14 bytes that precede the packed data, so that a test can choose the promised length
// and the mode freely.
std::string header(uint32_t length, char mode = 'A') {
  std::string h = "SZDD\x88\xF0\x27\x33";
  h += mode;
  h += 'T';  // the missing last character of the name
  // The length is stored lowest byte first: 5 becomes 05 00 00 00, and 1000 would become E8 03 00
  // 00.
  for (int i = 0; i < 4; ++i) h += static_cast<char>((length >> (8 * i)) & 0xFF);
  return h;
}

std::string allLiteral(std::string_view data) { return mobi::test::szddAllLiteral(data); }

std::string sampleText(size_t size) {
  // Few words repeated often give the compressor many matches, the opposite of randomBytes. The
  // fixed seed keeps the text the same on each run.
  static const char* words[] = {"Kurs ", "Bild ", "Hallo Welt ", "Übung ", "\r\n", "Seite 12 "};
  std::mt19937 rng(7);
  std::string s;
  while (s.size() < size) s += words[rng() % 6];
  // The loop stops at or past the size, so the last word may be cut, even inside the two bytes of
  // an umlaut.
  s.resize(size);
  return s;
}

std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// Names in the directory apart from the ones given: a failed copy must leave nothing behind.
std::vector<std::string> entries(const fs::path& dir) {
  // Lists the bare name of every entry, leaving none out, in whatever order the directory gives
  // them.
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

// command -v exits with 0 when the shell finds the tool; its output is thrown away.
bool haveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

TEST(LzExpand, FileFromTheCompressToolExpandsByteIdentical) {
  if (!haveTool("mscompress"))
    GTEST_SKIP() << "mscompress, which writes the files to expand, is not installed "
                    "(scripts/install-deps installs it)";
  TempDir tmp;
  // The text exercises matches, the random tail long stretches of literals; together they make
  // 305000 bytes.
  std::string text = sampleText(300000) + randomBytes(5000, 3);
  tmp.write("kurs.txt", text);
  // The tool runs inside the temporary directory, so its output kurs.txt_ lands beside the source.
  ASSERT_EQ(std::system(("cd '" + tmp.str() + "' && mscompress kurs.txt").c_str()), 0);
  std::string packed = tmp.str() + "/kurs.txt_";
  ASSERT_TRUE(fs::exists(packed));
  EXPECT_TRUE(isCompressedFile(packed));
  EXPECT_FALSE(isCompressedFile(tmp.str() + "/kurs.txt"));

  EXPECT_EQ(lzCopy(packed, tmp.str() + "/out.txt"), static_cast<long>(text.size()));
  EXPECT_EQ(tmp.read("out.txt"), text);

  std::string memory;
  EXPECT_EQ(lzExpandBytes(tmp.read("kurs.txt_"), memory), static_cast<long>(text.size()));
  EXPECT_EQ(memory, text);
}

TEST(LzExpand, AllLiteralFilesOfEveryShortLength) {
  TempDir tmp;
  // One flag byte covers eight items, so 7, 8 and 9 literals fall just short of a group, fill it
  // and start the next. 4096 is the size of the format's ring, and 4111 runs past it.
  for (size_t n : {0u, 1u, 7u, 8u, 9u, 4096u, 4111u}) {
    std::string data = randomBytes(n, static_cast<unsigned>(n));
    tmp.write("a.bi_", allLiteral(data));
    EXPECT_EQ(lzCopy(tmp.str() + "/a.bi_", tmp.str() + "/a.bin"), static_cast<long>(n)) << n;
    EXPECT_EQ(tmp.read("a.bin"), data) << n;
  }
}

TEST(LzExpand, OtherFilesAreCopiedUnchanged) {
  TempDir tmp;
  // Cases with zero bytes give their length explicitly, as the string would otherwise end at the
  // first zero.
  const std::vector<std::string> cases = {
      "",
      "SZDD",                                                    // shorter than the magic
      std::string("SZ \x88\xF0\x27\x33\xD1\x05\0\0\0abc", 15),   // the QBasic variant
      std::string("KWAJ\x88\xF0\x27\xD1\0\0\x0E\0\0\0xyz", 17),  // another compressed format
      randomBytes(200000, 11),
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    tmp.write("src.dat", cases[i]);
    EXPECT_FALSE(isCompressedFile(tmp.str() + "/src.dat"));
    // A plain copy returns the number of bytes too, so the empty file gives 0, which is no error.
    EXPECT_EQ(lzCopy(tmp.str() + "/src.dat", tmp.str() + "/dst.dat"),
              static_cast<long>(cases[i].size()))
        << i;
    EXPECT_EQ(tmp.read("dst.dat"), cases[i]) << i;
  }
}

TEST(LzExpand, TruncatedOrUnknownSourcesFailAndLeaveTheTargetAlone) {
  TempDir tmp;
  std::string good = allLiteral(sampleText(1000));
  struct Case {
    std::string bytes;
    long expected;
  };
  // The 10-byte cut ends before the length field. The 500-byte cut lies within the data, since
  // 1000 literals need at least 1000 bytes after the header. The last case has its five literals
  // complete, so the mode 'B' alone causes the refusal.
  const std::vector<Case> cases = {
      {good.substr(0, 10), kLzErrorRead},   // the header itself is cut
      {good.substr(0, 14), kLzErrorRead},   // header only, data promised
      {good.substr(0, 500), kLzErrorRead},  // cut in the middle of the data
      {header(5, 'B') + "\xFF"
                        "abcde",
       kLzErrorUnknownAlg},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // The subfolder d holds nothing but this test's files, which lets the entries be counted
    // below.
    tmp.write("d/in.tx_", cases[i].bytes);
    // No target yet: none may appear.
    EXPECT_EQ(lzCopy(tmp.str() + "/d/in.tx_", tmp.str() + "/d/new.txt"), cases[i].expected) << i;
    EXPECT_FALSE(fs::exists(tmp.path() / "d/new.txt")) << i;
    // An existing target keeps its content.
    tmp.write("d/old.txt", "alter Inhalt");
    EXPECT_EQ(lzCopy(tmp.str() + "/d/in.tx_", tmp.str() + "/d/old.txt"), cases[i].expected) << i;
    EXPECT_EQ(tmp.read("d/old.txt"), "alter Inhalt") << i;
    // The two are in.tx_ and old.txt.
    EXPECT_EQ(entries(tmp.path() / "d").size(), 2u) << i;  // no temporary file left over

    // Starts non-empty, so that the check below proves a failed call clears the output.
    std::string memory = "x";
    EXPECT_EQ(lzExpandBytes(cases[i].bytes, memory), cases[i].expected) << i;
    EXPECT_TRUE(memory.empty());
  }
}

TEST(LzExpand, MissingSourceAndUnwritableTargets) {
  TempDir tmp;
  tmp.write("a.txt", "Inhalt");
  fs::create_directories(tmp.path() / "ordner");
  EXPECT_EQ(lzCopy(tmp.str() + "/fehlt.txt", tmp.str() + "/b.txt"), kLzErrorBadInHandle);
  EXPECT_FALSE(fs::exists(tmp.path() / "b.txt"));
  EXPECT_EQ(lzCopy(tmp.str() + "/ordner", tmp.str() + "/b.txt"), kLzErrorBadInHandle);
  // A missing target folder is an error and is not created.
  EXPECT_EQ(lzCopy(tmp.str() + "/a.txt", tmp.str() + "/nirgends/b.txt"), kLzErrorBadOutHandle);
  EXPECT_FALSE(fs::exists(tmp.path() / "nirgends"));
  EXPECT_EQ(lzCopy(tmp.str() + "/a.txt", tmp.str() + "/ordner"), kLzErrorBadOutHandle);
  EXPECT_TRUE(fs::is_directory(tmp.path() / "ordner"));
  EXPECT_EQ(lzCopy("", tmp.str() + "/b.txt"), kLzErrorBadInHandle);
  // A pipe without a writer and a device that never ends are no files to copy.
  ASSERT_EQ(::mkfifo((tmp.str() + "/rohr").c_str(), 0600), 0);
  // Opening a pipe for reading normally waits for a writer, so the refusal has to come before such
  // an open or this test would hang.
  EXPECT_EQ(lzCopy(tmp.str() + "/rohr", tmp.str() + "/b.txt"), kLzErrorBadInHandle);
  EXPECT_EQ(lzCopy("/dev/zero", tmp.str() + "/b.txt"), kLzErrorBadInHandle);
  EXPECT_FALSE(isCompressedFile(tmp.str() + "/rohr"));
  // One check covers all the refused sources above, since they share this target.
  EXPECT_FALSE(fs::exists(tmp.path() / "b.txt"));
  EXPECT_EQ(lzCopy(tmp.str() + "/a.txt", ""), kLzErrorBadOutHandle);
}

TEST(LzExpand, DosPathsAndALinkAtTheTarget) {
  TempDir tmp;
  // Paths on D: now lead into the temporary directory.
  DriveTable::inUse().map('D', tmp.path());
  tmp.write("Kurs/Daten.tx_", allLiteral("Hallo Welt"));
  tmp.write("geheim.txt", "nicht anfassen");
  fs::create_symlink(tmp.path() / "geheim.txt", tmp.path() / "Kurs/ziel.txt");

  // Letter case does not matter; a link at the target is replaced, not written through.
  EXPECT_EQ(lzCopy("D:\\KURS\\DATEN.TX_", "D:\\KURS\\ZIEL.TXT"), 10);
  EXPECT_FALSE(fs::is_symlink(tmp.path() / "Kurs/ziel.txt"));
  EXPECT_EQ(tmp.read("Kurs/ziel.txt"), "Hallo Welt");
  // Writing through the link would have changed this file.
  EXPECT_EQ(tmp.read("geheim.txt"), "nicht anfassen");
  // A source copied onto itself is expanded in place.
  EXPECT_EQ(lzCopy("d:/kurs/daten.tx_", "D:\\Kurs\\Daten.tx_"), 10);
  EXPECT_EQ(tmp.read("Kurs/Daten.tx_"), "Hallo Welt");
}
