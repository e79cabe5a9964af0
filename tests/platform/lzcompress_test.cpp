// The compressor the distribution is made with: everything it writes, the LZ copy expands into
// the same bytes, and so does the compress tool's own expander where it is installed.

#include "platform/lzcompress.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "common/dospath.h"
#include "platform/lzexpand.h"
#include "support/temp_dir.h"

using namespace mobi;
using namespace mobi::platform;
using mobi::test::TempDir;
namespace fs = std::filesystem;

namespace {

// A fixed seed gives the same bytes on each run, and two calls with equal arguments give equal
// strings, which the repeat cases below rely on. An alphabet of 3 yields just the bytes 0, 1 and
// 2.
std::string randomBytes(size_t size, unsigned seed, int alphabet = 256) {
  std::mt19937 rng(seed);
  std::string s(size, '\0');
  for (char& c : s) c = static_cast<char>(rng() % alphabet);
  return s;
}

}  // namespace

TEST(LzCompress, EveryKindOfDataExpandsByteForByte) {
  const struct {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"a short match", "abcabc"},
      {"a run longer than the longest match", std::string(5000, 'a')},
      {"blanks, which the ring starts with", std::string(40, ' ') + "Kurs" + std::string(30, ' ')},
      {"random bytes", randomBytes(20000, 1)},
      {"few symbols", randomBytes(70000, 2, 3)},
      {"repeats farther back than the ring reaches",
       randomBytes(3000, 3) + randomBytes(5000, 4) + randomBytes(3000, 3)},
      {"repeats at the edge of the ring",
       randomBytes(4078, 5) + randomBytes(4078, 5).substr(0, 40) + randomBytes(30, 6)},
  };
  for (auto& c : cases) {
    // The second argument is the last letter of the file name, which the header keeps because the
    // packed name loses it.
    std::string packed = lzCompressBytes(c.data, 'E');
    // The header alone takes 14 bytes: 8 of signature, the mode, the letter and a 4-byte length.
    // Even empty input has it.
    ASSERT_GE(packed.size(), 14u) << c.what;
    // The literal is split before "AE" because a hex escape takes in every hex digit that follows,
    // and \x33AE would be one escape. Byte 9 is the mode 'A', byte 10 the letter passed in.
    EXPECT_EQ(packed.substr(0, 10), std::string("SZDD\x88\xF0\x27\x33"
                                                "AE",
                                                10))
        << c.what;
    std::string out;
    EXPECT_EQ(lzExpandBytes(packed, out), static_cast<long>(c.data.size())) << c.what;
    EXPECT_EQ(out, c.data) << c.what;
  }
  // One repeated byte is the best case for matches: 5000 bytes must come out below 700.
  EXPECT_LT(lzCompressBytes(std::string(5000, 'a'), 0).size(), 700u) << "runs shrink";
}

TEST(LzCompress, AProgramExpandsThroughTheLzCopyAndTheCompressToolsExpander) {
  TempDir tmp;
  // The first megabyte of this test's own program: machine code, tables and text.
  std::optional<std::string> program = dosfs::readFile(
      dosfs::fromNative(fs::read_symlink("/proc/self/exe")), dosfs::FileKind::Media);
  ASSERT_TRUE(program);
  // The cut at 1 << 20, or 1048576 bytes, bounds the test's work however large the test binary
  // grows.
  const std::string source = tmp.write("PROGRAM.EXE", program->substr(0, 1 << 20));
  const std::string packed = tmp.str() + "/PROGRAM.EX_";
  long written = lzCompressFile(dosfs::fromNative(source), dosfs::fromNative(packed));
  ASSERT_GT(written, 0);
  // For a full megabyte the packed file must stay below 786432 bytes.
  EXPECT_LT(static_cast<uint64_t>(written), fs::file_size(source) * 3 / 4) << "programs shrink";
  EXPECT_TRUE(isCompressedFile(dosfs::fromNative(packed)));
  const std::string expanded = tmp.str() + "/EXPANDED.EXE";
  EXPECT_EQ(lzCopy(dosfs::fromNative(packed), dosfs::fromNative(expanded)),
            static_cast<long>(fs::file_size(source)));
  // cmp -s prints nothing and exits with 0 when both files are identical, so this compares
  // contents beyond the length checked above.
  EXPECT_EQ(std::system(("cmp -s '" + source + "' '" + expanded + "'").c_str()), 0);
  // Without the tool the test ends here and still passes, having checked the round trip through
  // lzCopy.
  if (std::system("command -v msexpand >/dev/null 2>&1") != 0) {
    std::fprintf(stderr, "msexpand is missing (package mscompress)\n");
    return;
  }
  std::string other = tmp.str() + "/OTHER.EXE";
  // This expander shares no code with lzCopy, so an error that compressor and lzCopy had in common
  // would show here.
  ASSERT_EQ(std::system(("msexpand < '" + packed + "' > '" + other + "' 2>/dev/null").c_str()), 0);
  EXPECT_EQ(std::system(("cmp -s '" + source + "' '" + other + "'").c_str()), 0);
}

TEST(LzCompress, AMissingSourceOrAnUnwritableTargetFails) {
  TempDir tmp;
  EXPECT_EQ(lzCompressFile(dosfs::fromNative(tmp.path() / "fehlt"),
                           dosfs::fromNative(tmp.path() / "fehlt._")),
            kLzErrorBadInHandle);
  tmp.write("da.txt", "Inhalt");
  // The source is readable but the target's folder does not exist. The compressor reports that as
  // a write error, where lzCopy returns kLzErrorBadOutHandle for a missing folder.
  EXPECT_EQ(lzCompressFile(dosfs::fromNative(tmp.path() / "da.txt"),
                           dosfs::fromNative(tmp.path() / "kein/ordner/da.tx_")),
            kLzErrorWrite);
}
