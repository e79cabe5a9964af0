#include "editor/model/safe_file_write.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "common/dospath.h"

namespace fs = std::filesystem;

namespace mobi {

namespace {

long long g_failAfter = -1;

// A name beside the target that no other file has; "x" mode makes its creation exclusive.
std::FILE* createBeside(const fs::path& target, fs::path& created) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path candidate = target;
    candidate += ".~" + std::to_string(random() % 1000000000ULL) + ".tmp";
    if (std::FILE* f = std::fopen(candidate.c_str(), "wbx")) {
      created = candidate;
      return f;
    }
    std::error_code ec;
    if (!fs::exists(candidate.parent_path(), ec)) return nullptr;
  }
  return nullptr;
}

bool writeAll(std::FILE* f, std::string_view bytes) {
  size_t limit = bytes.size();
  bool injected = g_failAfter >= 0 && static_cast<unsigned long long>(g_failAfter) < limit;
  if (injected) limit = static_cast<size_t>(g_failAfter);
  if (limit > 0 && std::fwrite(bytes.data(), 1, limit, f) != limit) return false;
  if (injected) return false;
  // The bytes must be on the disk before the rename makes them the file: after a crash of the
  // machine the name then holds the old content or the new one, never an empty file.
  return std::fflush(f) == 0 && !std::ferror(f) && ::fsync(::fileno(f)) == 0;
}

}  // namespace

bool writeFileSafely(std::string_view path, std::string_view bytes) {
  std::optional<fs::path> resolved = resolvePath(path);
  if (!resolved) return false;
  std::error_code ec;
  fs::path target = *resolved;
  // A link keeps pointing at its file: the new content replaces the file it names.
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    fs::path real = fs::canonical(target, ec);
    if (ec) return false;
    target = real;
  }
  if (fs::is_directory(target, ec)) return false;

  fs::path temp;
  std::FILE* f = createBeside(target, temp);
  if (!f) return false;
  bool ok = writeAll(f, bytes);
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    // The new file takes over the permissions of the one it replaces.
    fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temp, ec);
  return ok;
}

namespace detail {
void setWriteFailureAfter(long long bytes) { g_failAfter = bytes; }
}  // namespace detail

}  // namespace mobi
