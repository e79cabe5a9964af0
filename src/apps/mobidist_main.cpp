// mobidist: the two steps of making the system's distribution that need the system's own code
// (scripts/dist does the rest):
//   mobidist compress SOURCE TARGET   stores SOURCE in the old compressed-file format
//   mobidist runtime DIR              copies the packager's self-contained runtime into DIR
// Paths are native. Exit code 0, 1 on failure (the reason on standard error), 2 for usage.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "packager/runtime.h"
#include "platform/lzcompress.h"

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fputs("Aufruf: mobidist compress QUELLE ZIEL | mobidist runtime VERZEICHNIS\n", stderr);
  return 2;
}

int compress(const char* source, const char* target) {
  long result = mobi::platform::lzCompressFile(mobi::dosfs::fromNative(source),
                                               mobi::dosfs::fromNative(target));
  if (result < 0) {
    std::fprintf(stderr, "mobidist: %s nicht komprimiert (Fehler %ld)\n", source, result);
    return 1;
  }
  return 0;
}

int runtime(const char* directory) {
  mobi::packager::Runtime files =
      mobi::packager::gatherRuntime(mobi::packager::PackagePlaces::ofThisProgram());
  if (!files.problem.empty()) {
    std::fprintf(stderr, "mobidist: %s\n", mobi::toUtf8(files.problem).c_str());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(directory, ec);
  for (const std::string& file : files.files) {
    fs::path target = fs::path(directory) / fs::path(file).filename();
    // The file itself, not a link: the distribution travels to machines without it.
    fs::copy_file(fs::canonical(file, ec), target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "mobidist: %s: %s\n", file.c_str(), ec.message().c_str());
      return 1;
    }
    std::printf("%s\n", target.filename().c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "compress") == 0) return compress(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "runtime") == 0) return runtime(argv[2]);
  return usage();
}
