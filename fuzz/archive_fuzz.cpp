// Expands arbitrary bytes as an archive into a scratch directory and checks that nothing
// appears outside it; then compresses the same bytes with our writer and checks that they come
// back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/archive.h"
#include "platform/lh5_encoder.h"
#include "platform/lzh_crc16.h"
#include "platform/lzh_header.h"
#include "scratch_directory.h"

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
  static const fs::path base = [] {
    fs::path p = mobi::fuzz::scratchDirectory("mobi-archive-fuzz");
    fs::create_directories(p / "ziel");
    return p;
  }();
  return base;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& base = scratch();
  mobi::platform::ExpandReport report = mobi::platform::expandArchiveBytes(
      std::string_view(reinterpret_cast<const char*>(data), size), (base / "ziel").string());
  // The scratch directory holds only the target; anything beside it escaped.
  for (auto& entry : fs::directory_iterator(base))
    if (entry.path().filename() != "ziel") __builtin_trap();
  if (!report.written.empty() || !report.damaged.empty()) {
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(base / "ziel")) fs::remove_all(entry.path(), ec);
  }

  // The round trip takes the first kilobyte: compressing is the slowest part of a run, and
  // longer inputs find nothing in the encoder that shorter ones miss, except speed.
  std::string_view bytes(reinterpret_cast<const char*>(data), std::min<size_t>(size, 1024));
  mobi::platform::LzhMember member;
  member.name = "RUND.DAT";
  member.method = "-lh5-";
  member.originalSize = static_cast<uint32_t>(bytes.size());
  member.crc = mobi::platform::lzhCrc16(bytes);
  std::string body = mobi::platform::encodeLh5(bytes);
  member.compressedSize = static_cast<uint32_t>(body.size());
  std::string archive = mobi::platform::lzhHeader(member) + body + '\0';
  report = mobi::platform::expandArchiveBytes(archive, (base / "ziel").string());
  if (report.written.size() != 1) __builtin_trap();
  std::ifstream in(base / "ziel" / "RUND.DAT", std::ios::binary);
  std::string back{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (back != bytes) __builtin_trap();
  fs::remove(base / "ziel" / "RUND.DAT");
  return 0;
}
