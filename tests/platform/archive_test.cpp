/*
 * Checks the writing and unpacking of LZH archives from both sides. Archives written here are read
 * back by liblhasa, by the project's own expander and, where installed, by command-line tools;
 * archives made by the lha tool go the other way. Further tests put members together in memory,
 * with odd names, damaged data or link entries, and compare the expander's report with what lies
 * on disk. The helpers generate their data from fixed seeds, so a failure can be repeated.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>
#include <lhasa.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/lh5_encoder.h"
#include "platform/lzh_crc16.h"
#include "platform/lzh_header.h"
#include "support/old_formats.h"
#include "support/temp_dir.h"

using namespace mobi;
using namespace mobi::platform;
using mobi::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Repeats a few words in pseudo-random order, which gives text that compresses well. The seed is
// fixed, so a shorter text is the beginning of a longer one. The loop runs past the size and the
// rest is cut off, perhaps in the middle of a word.
std::string sampleText(size_t size) {
  static const char* words[] = {"Kurs ",  "Bild ",   "Hallo Welt ", "Übung ", "\r\n",
                                "Seite ", "Grafik ", "Sound ",      "0123 ",  "Projekt "};
  std::mt19937 rng(7);
  std::string s;
  while (s.size() < size) s += words[rng() % 10];
  s.resize(size);
  return s;
}

// Bytes without repeating patterns, which an encoder cannot shorten. Different seeds keep two
// blocks from being copies of each other.
std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}

// The shell's command -v ends with 0 when the tool is found, so the tests can leave out what is
// not installed.
bool haveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

struct Member {
  std::string method;
  std::string data;
  bool checked = false;
};

// Every member as liblhasa decodes it, with the library's own CRC check in a second pass.
std::map<std::string, Member> readWithLhasa(const std::string& path) {
  std::map<std::string, Member> members;
  // The first pass reads the data and thereby uses the member up, so the check needs a fresh
  // stream and reader. Both passes look up the same name in the map, and the second adds its
  // result to the entry of the first.
  for (int pass = 0; pass < 2; ++pass) {
    LHAInputStream* stream = lha_input_stream_from(const_cast<char*>(path.c_str()));
    // An archive that cannot be opened gives an empty map, which the callers notice by the number
    // of members.
    if (!stream) return members;
    LHAReader* reader = lha_reader_new(stream);
    while (LHAFileHeader* h = lha_reader_next_file(reader)) {
      // A header without a file name is kept under "?", as a null pointer cannot serve as a key.
      Member& m = members[h->filename ? h->filename : "?"];
      if (pass == 0) {
        m.method = h->compress_method;
        char buf[4096];
        while (size_t n = lha_reader_read(reader, buf, sizeof buf)) m.data.append(buf, n);
      } else {
        m.checked = lha_reader_check(reader, nullptr, nullptr) != 0;
      }
    }
    // The reader works on the stream, so it is released first.
    lha_reader_free(reader);
    lha_input_stream_free(stream);
  }
  return members;
}

// A file of the directory found without regard to letter case (readers differ in what they do
// with upper-case DOS names).
std::string readIgnoringCase(const fs::path& dir, const std::string& name) {
  for (auto& e : fs::directory_iterator(dir))
    if (equalsIgnoreCase(e.path().filename().string(), name)) {
      std::ifstream in(e.path(), std::ios::binary);
      return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  // This text is not the content of any test file, so a missing file fails the comparison and
  // shows up in its message.
  return "<missing>";
}

std::string member(std::string_view name, std::string_view data, bool compress = true) {
  return mobi::test::lzhMember(name, data, compress);
}

// A level 1 directory entry carrying Unix permissions: with the link bits set and a name
// "name|target", readers take it for a symbolic link.
std::string symlinkMember(std::string_view nameAndTarget) {
  LzhMember m;
  m.name = std::string(nameAndTarget);
  m.level = 1;
  m.method = "-lhd-";
  // The extended header has five bytes: its type, two for the mode and two for the size of the
  // next one. The mode is stored low byte first, so FF A1 is 0xA1FF, octal 0120777.
  std::string ext = "\x50";           // Unix permissions
  ext += std::string("\xFF\xA1", 2);  // 0120777
  // The length is given because a plain literal would end at its first zero byte and add nothing.
  ext += std::string("\0\0", 2);      // no further extended header
  // In level 1 the size field of the base header also covers the extended headers. The link has no
  // data of its own, so the five bytes are all there is.
  m.compressedSize = static_cast<uint32_t>(ext.size());
  std::string h = lzhHeader(m);
  // Point the base header at the extended header and fix the checksum.
  size_t next = h.size() - 2;
  h[next] = static_cast<char>(ext.size());
  // The checksum is the sum of the bytes from index 2 on, cut to eight bits and kept in byte 1. It
  // has to be formed after the size above was changed, or readers would reject the header.
  unsigned sum = 0;
  for (size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
  h[1] = static_cast<char>(sum & 0xFF);
  return h + ext;
}

}  // namespace

TEST(Archive, WrittenArchivesReadBackByteIdenticalEverywhere) {
  TempDir tmp;
  const std::map<std::string, std::string> files = {
      {"LEER.DAT", ""},
      {"KLEIN.TXT", "Hallo"},
      {"ZUFALL.BIN", randomBytes(200000, 5)},
      {"KURS.PRX", sampleText(3 * 1024 * 1024)},
  };
  // Both header levels get the same four files, each in an archive of its own. The first append
  // has to create the archive, the later ones add to it.
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    std::string archive = tmp.str() + "/L" + std::to_string(level) + ".LZH";
    for (auto& [name, data] : files) {
      tmp.write("src/" + name, data);
      ASSERT_EQ(appendToArchive(archive, tmp.str() + "/src/" + name, level), AppendResult::Ok);
    }
    auto members = readWithLhasa(archive);
    ASSERT_EQ(members.size(), files.size());
    for (auto& [name, data] : files) {
      // liblhasa shows all-caps DOS names in lower case.
      std::string lower = name;
      // The cast to unsigned char is needed because tolower is not defined for negative values,
      // which a plain char may have.
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // A name that is not there creates an empty member here, whose checked flag is false, so the
      // expectation below still fails.
      const Member& m = members[lower];
      EXPECT_EQ(m.data, data) << name;
      EXPECT_TRUE(m.checked) << name;
    }
    EXPECT_EQ(members["kurs.prx"].method, "-lh5-");
    EXPECT_EQ(members["zufall.bin"].method, "-lh0-");  // stored: compression would not help
    // The random file is stored with its 200000 bytes, and 10000 more are allowed for headers and
    // the small files. What remains demands that the text of 3145728 bytes shrinks to about half
    // or less.
    EXPECT_LT(fs::file_size(archive), files.at("KURS.PRX").size() / 2 + 210000);

    std::string out = "ours" + std::to_string(level);
    fs::create_directories(tmp.path() / out);
    ExpandReport report = expandArchive(archive, tmp.str() + "/" + out);
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(report.written.size(), files.size());
    for (auto& [name, data] : files) EXPECT_EQ(tmp.read(out + "/" + name), data) << name;

    for (const char* tool : {"lha", "bsdtar"}) {
      // A missing tool shortens the test without failing it; liblhasa and the expander have
      // already checked the archive by then.
      if (!haveTool(tool)) continue;
      fs::path dir = tmp.path() / (std::string(tool) + std::to_string(level));
      fs::create_directories(dir);
      // bsdtar takes its archive after -f and lha after x, so both commands can end with the
      // quoted path.
      std::string command = std::string(tool) == "lha" ? "lha x " : "bsdtar -xf ";
      ASSERT_EQ(run("cd '" + dir.string() + "' && " + command + "'" + archive + "'"), 0) << tool;
      for (auto& [name, data] : files)
        EXPECT_EQ(readIgnoringCase(dir, name), data) << tool << " " << name;
    }
  }
}

TEST(Archive, ArchivesOfTheLhaToolExpandAndTakeMoreMembers) {
  if (!haveTool("lha"))
    GTEST_SKIP() << "lha, which reads the archives back, is not installed "
                    "(scripts/install-deps installs it)";
  TempDir tmp;
  tmp.write("in/TEXT.TXT", sampleText(100000));
  tmp.write("in/LEER.DAT", "");
  tmp.write("in/BILD.BMP", randomBytes(30000, 9));
  // The three modes make lha write different headers, and appending must cope with an archive
  // begun by another program in each of them.
  for (const char* mode : {"a0", "a1", "a"}) {  // header levels 0, 1 and the default 2
    SCOPED_TRACE(mode);
    std::string archive = tmp.str() + "/" + mode + ".lzh";
    ASSERT_EQ(run("cd '" + tmp.str() + "/in' && lha " + mode + " '" + archive +
                  "' TEXT.TXT LEER.DAT BILD.BMP"),
              0);
    // The content names the mode, so a file left from the round before cannot pass for the new
    // one.
    tmp.write("in/NEU.TXT", std::string(mode) + " angehängt");
    ASSERT_EQ(appendToArchive(archive, tmp.str() + "/in/NEU.TXT"), AppendResult::Ok);
    fs::path out = tmp.path() / (std::string("out-") + mode);
    fs::create_directories(out);
    ExpandReport report = expandArchive(archive, out.string());
    EXPECT_TRUE(report.complete());
    for (const char* name : {"TEXT.TXT", "LEER.DAT", "BILD.BMP", "NEU.TXT"})
      EXPECT_EQ(readIgnoringCase(out, name), tmp.read(std::string("in/") + name)) << name;
    // The tool still reads the archive with our member added.
    fs::path again = tmp.path() / (std::string("lha-") + mode);
    fs::create_directories(again);
    // The expander could accept a member that others do not, so the tool that made the archive has
    // to read the addition as well.
    ASSERT_EQ(run("cd '" + again.string() + "' && lha x '" + archive + "'"), 0);
    EXPECT_EQ(readIgnoringCase(again, "NEU.TXT"), tmp.read("in/NEU.TXT"));
  }
}

TEST(Archive, EncoderCornerCasesDecodeThroughLhasa) {
  TempDir tmp;
  // Each of the 256 byte values comes once before anything repeats, so the first stretch offers no
  // match and needs a code for every literal.
  std::string allBytes;
  for (int i = 0; i < 256; ++i) allBytes += static_cast<char>(i);
  // Begins with b, as i is 0 there, and then repeats with a period of two. Matches therefore
  // overlap the text they copy from.
  std::string alternating;
  for (int i = 0; i < 100000; ++i) alternating += (i % 2) ? 'a' : 'b';
  std::string farRepeat = randomBytes(8190, 1) + randomBytes(300, 2);
  farRepeat += farRepeat.substr(0, 8300);  // matches right at the far end of the window
  const std::vector<std::string> cases = {
      "x",
      "xy",
      std::string(1000000, '\0'),  // one literal, then matches of one length and one offset
      alternating,
      allBytes + allBytes + allBytes,
      farRepeat,
      sampleText(70000) + randomBytes(70000, 4),  // several blocks of different character
  };
  std::string archive;
  // All cases go into one archive as F0.DAT, F1.DAT and so on, so an encoder that leaves bits over
  // at the end of one member would upset those after it.
  for (size_t i = 0; i < cases.size(); ++i)
    archive += member("F" + std::to_string(i) + ".DAT", cases[i]);
  // A zero byte where the next header would begin marks the end of the archive.
  archive += '\0';
  ExpandReport report = expandArchiveBytes(archive, tmp.str());
  EXPECT_TRUE(report.complete());
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(tmp.read("F" + std::to_string(i) + ".DAT"), cases[i]) << i;
}

TEST(Archive, HostileNamesAreRefusedAndNothingLeavesTheTarget) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "ziel");
  fs::create_directories(tmp.path() / "draussen");
  // A link inside the target that points outside must not be followed.
  fs::create_directory_symlink(tmp.path() / "draussen", tmp.path() / "ziel/LINK");
  // The names try to leave the target through parent steps, a root, a drive letter or the link
  // made above. The last one has a zero byte inside; its length of 7 is given since the literal
  // would otherwise end after A.
  const std::vector<std::string> hostile = {
      "../BOESE.TXT",        "..\\BOESE.TXT",
      "SUB/../../BOESE.TXT", "/tmp/BOESE.TXT",
      "\\BOESE.TXT",         "C:BOESE.TXT",
      "C:\\BOESE.TXT",       "..",
      "LINK/BOESE.TXT",      std::string("A\0B.TXT", 7),
  };
  std::string archive;
  for (const std::string& name : hostile) archive += member(name, "boese");
  // This entry has a harmless name and is a link pointing outside. It comes after the names above,
  // so it must be the last one refused.
  archive += symlinkMember("LINK2|" + (tmp.path() / "draussen").string());
  // A backslash inside a name separates directories, so this member is to land in SUB, which the
  // expander has to create. The two good members stand last to show that refusals do not end the
  // run.
  archive += member("SUB\\GUT.TXT", "gut");
  archive += member("OK.TXT", "auch gut");
  archive += '\0';

  ExpandReport report = expandArchiveBytes(archive, tmp.str() + "/ziel");
  // One more than the list, for the link entry.
  EXPECT_EQ(report.refused.size(), hostile.size() + 1);
  ASSERT_FALSE(report.refused.empty());
  EXPECT_EQ(report.refused.back().substr(0, 6), "LINK2|");  // refused as a link, not for its name
  // Written names are reported in archive order, with a forward slash in place of the backslash.
  EXPECT_EQ(report.written, (std::vector<std::string>{"SUB/GUT.TXT", "OK.TXT"}));
  EXPECT_TRUE(report.damaged.empty());
  // Refused members alone, with none damaged, are enough to make the report incomplete.
  EXPECT_FALSE(report.complete());
  EXPECT_EQ(tmp.read("ziel/SUB/GUT.TXT"), "gut");
  EXPECT_EQ(tmp.read("ziel/OK.TXT"), "auch gut");
  EXPECT_TRUE(fs::is_empty(tmp.path() / "draussen"));
  EXPECT_FALSE(fs::exists(tmp.path() / "BOESE.TXT"));
  EXPECT_FALSE(fs::exists("/tmp/BOESE.TXT"));
  EXPECT_FALSE(fs::exists(tmp.path() / "ziel/LINK2"));
}

TEST(Archive, DamagedMembersLeaveNoFileBehind) {
  TempDir tmp;
  std::string text = sampleText(50000);
  std::string good = member("GUT.TXT", "gut");
  std::string bad = member("KAPUTT.TXT", text);
  // The exclusive or with 0x55 changes four bits of one byte. The middle of the member lies well
  // behind its header, so the name can still be read and reported.
  bad[bad.size() / 2] ^= 0x55;  // inside the compressed data
  std::string stored = member("FALSCH.TXT", "abc", false);
  // The data of a stored member comes last, so this turns abc into abx while the header keeps the
  // CRC of abc.
  stored[stored.size() - 1] = 'x';  // CRC no longer fits
  std::string archive = good + bad + stored + '\0';
  ExpandReport report = expandArchiveBytes(archive, tmp.str());
  EXPECT_EQ(report.written, (std::vector<std::string>{"GUT.TXT"}));
  EXPECT_EQ(report.damaged, (std::vector<std::string>{"KAPUTT.TXT", "FALSCH.TXT"}));
  // Truncated in the middle of a member.
  report = expandArchiveBytes(good + member("KURZ.TXT", text).substr(0, 300), tmp.str());
  EXPECT_EQ(report.damaged, (std::vector<std::string>{"KURZ.TXT"}));
  std::vector<std::string> names;
  // Whatever was begun for a damaged member has to be removed again. The listing must come before
  // the next steps, which put a directory and an archive into the same place.
  for (auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"GUT.TXT"}));

  // The same truncated archive as a file ends too: skipping past its end fails at once.
  fs::create_directories(tmp.path() / "aus");
  std::string file = tmp.write("KURZ.LZH", good + member("KURZ.TXT", text).substr(0, 300));
  EXPECT_EQ(expandArchive(file, tmp.str() + "/aus").written, (std::vector<std::string>{"GUT.TXT"}));

  // A missing archive and a missing target directory are both reported through archiveRead, before
  // any member is looked at.
  EXPECT_FALSE(expandArchive(tmp.str() + "/FEHLT.LZH", tmp.str()).archiveRead);
  EXPECT_FALSE(expandArchiveBytes(good, tmp.str() + "/fehlt").archiveRead);
}

TEST(Archive, AppendFailuresLeaveTheArchiveAlone) {
  TempDir tmp;
  DriveTable::inUse().map('D', tmp.path());
  // Stored in mixed case and asked for in capitals below, so the DOS path has to be resolved
  // without regard to letter case.
  tmp.write("Kurs/Kurs.prx", "GOTO(START)");
  // Paths are DOS paths; the member is named after the part after the last backslash.
  ASSERT_EQ(appendToArchive("D:\\TEMP.LZH", "D:\\KURS\\KURS.PRX"), AppendResult::Ok);
  auto members = readWithLhasa(tmp.str() + "/TEMP.LZH");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members.begin()->second.data, "GOTO(START)");

  // Taken after one successful append, so the failures that follow have an archive with content to
  // leave alone.
  std::string before = tmp.read("TEMP.LZH");
  EXPECT_EQ(appendToArchive("D:\\TEMP.LZH", "D:\\KURS\\FEHLT.PRX"), AppendResult::SourceMissing);
  // A directory cannot become a member and counts as a missing source.
  EXPECT_EQ(appendToArchive("D:\\TEMP.LZH", "D:\\KURS"), AppendResult::SourceMissing);
  // Nothing follows the last backslash, so there is no name to store. This is reported differently
  // from the directory without the backslash.
  EXPECT_EQ(appendToArchive("D:\\TEMP.LZH", "D:\\KURS\\"), AppendResult::NameNotStorable);
  std::string longName(240, 'N');
  tmp.write("Kurs/" + longName, "x");
  // The file exists, so its name alone is the cause. Headers of level 0 and 1 keep their own size
  // in one byte, and 240 bytes of name together with the fixed fields go beyond 255.
  EXPECT_EQ(appendToArchive("D:\\TEMP.LZH", "D:\\KURS\\" + longName),
            AppendResult::NameNotStorable);
  // Comparing the whole content also catches a header begun and left at the end.
  EXPECT_EQ(tmp.read("TEMP.LZH"), before);

  tmp.write("FREMD.LZH", "Dies ist kein Archiv, sondern ein Brief an die Kursleitung.");
  // A file that does not read as an archive is refused before anything is appended, so the letter
  // keeps its text.
  EXPECT_EQ(appendToArchive("D:\\FREMD.LZH", "D:\\KURS\\KURS.PRX"), AppendResult::ArchiveDamaged);
  EXPECT_EQ(tmp.read("FREMD.LZH"), "Dies ist kein Archiv, sondern ein Brief an die Kursleitung.");
  // The source is in order here; the directory for the archive does not exist, so the failure is
  // put down to the archive.
  EXPECT_EQ(appendToArchive("D:\\NIRGENDS\\A.LZH", "D:\\KURS\\KURS.PRX"),
            AppendResult::ArchiveNotWritable);
}
