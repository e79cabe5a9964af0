// Expands arbitrary bytes as an archive into a scratch directory and checks that nothing
// appears outside it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/archive.h"

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
  static const fs::path base = [] {
    fs::path p = fs::temp_directory_path() / ("mobi-archive-fuzz-" + std::to_string(getpid()));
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
  return 0;
}
