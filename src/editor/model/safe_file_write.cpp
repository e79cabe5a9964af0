#include "editor/model/safe_file_write.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "common/dospath.h"

namespace fs = std::filesystem;

namespace mobi {

namespace {

long long g_failAfter = -1;

// New files are named "<target>.~<process>.<random>.tmp", so that a later run can tell the
// file of a live writer from one that a killed run left.
constexpr std::string_view kTempMark = ".~";
constexpr std::string_view kTempEnd = ".tmp";

// Whether `name` is a temporary file of `target` whose writer is gone. Names without a
// process number come from runs before the number was written; their writers are gone too.
bool isStaleTemporary(const std::string& name, const std::string& target) {
  if (name.size() <= target.size() + kTempMark.size() + kTempEnd.size() ||
      name.compare(0, target.size(), target) != 0 ||
      name.compare(target.size(), kTempMark.size(), kTempMark) != 0 || !name.ends_with(kTempEnd))
    return false;
  std::string middle =
      name.substr(target.size() + kTempMark.size(),
                  name.size() - target.size() - kTempMark.size() - kTempEnd.size());
  if (middle.empty() || middle.find_first_not_of("0123456789.") != std::string::npos) return false;
  size_t dot = middle.find('.');
  if (dot == std::string::npos) return true;
  long pid = std::strtol(middle.substr(0, dot).c_str(), nullptr, 10);
  if (pid <= 0) return true;
  if (pid == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes what killed runs left beside the target.
void removeStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  std::string name = target.filename().string();
  for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (isStaleTemporary(entry, name)) fs::remove(it->path(), ec);
  }
}

// A name beside the target that no other file has; "x" mode makes its creation exclusive.
std::FILE* createBeside(const fs::path& target, fs::path& created) {
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    fs::path candidate = target;
    candidate += std::string(kTempMark) + std::to_string(::getpid()) + "." +
                 std::to_string(random() % 1000000000ULL) + std::string(kTempEnd);
    if (std::FILE* f = std::fopen(candidate.c_str(), "wbx")) {
      created = candidate;
      return f;
    }
    std::error_code ec;
    if (!fs::exists(candidate.parent_path(), ec)) return nullptr;
  }
  return nullptr;
}

bool writeAll(std::FILE* f, std::string_view bytes, Durability durability) {
  size_t limit = bytes.size();
  bool injected = g_failAfter >= 0 && static_cast<unsigned long long>(g_failAfter) < limit;
  if (injected) limit = static_cast<size_t>(g_failAfter);
  if (limit > 0 && std::fwrite(bytes.data(), 1, limit, f) != limit) return false;
  if (injected) return false;
  // The bytes must be on the disk before the rename makes them the file: after a crash of the
  // machine the name then holds the old content or the new one, never an empty file.
  return std::fflush(f) == 0 && !std::ferror(f) &&
         (durability == Durability::Rebuildable || ::fsync(::fileno(f)) == 0);
}

// One file written in full beside its target, waiting to take the target's name.
class StagedWrite {
 public:
  StagedWrite() = default;
  StagedWrite(StagedWrite&& o) noexcept
      : m_target(std::move(o.m_target)), m_temp(std::exchange(o.m_temp, {})) {}
  StagedWrite(const StagedWrite&) = delete;
  StagedWrite& operator=(const StagedWrite&) = delete;
  ~StagedWrite() {
    std::error_code ec;
    if (!m_temp.empty()) fs::remove(m_temp, ec);
  }

  bool stage(std::string_view path, std::string_view bytes, Durability durability) {
    std::optional<fs::path> resolved = resolvePath(path);
    if (!resolved) return false;
    std::error_code ec;
    m_target = *resolved;
    // A link keeps pointing at its file: the new content replaces the file it names.
    if (fs::is_symlink(fs::symlink_status(m_target, ec))) {
      fs::path real = fs::canonical(m_target, ec);
      if (ec) return false;
      m_target = real;
    }
    if (fs::is_directory(m_target, ec)) return false;
    removeStaleTemporaries(m_target);

    std::FILE* f = createBeside(m_target, m_temp);
    if (!f) return false;
    bool ok = writeAll(f, bytes, durability);
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return false;
    // The new file takes over the permissions of the one it replaces.
    fs::file_status old = fs::status(m_target, ec);
    if (!ec && fs::exists(old)) fs::permissions(m_temp, old.permissions(), ec);
    return true;
  }

  bool commit() {
    std::error_code ec;
    fs::rename(m_temp, m_target, ec);
    if (ec) return false;
    m_temp.clear();
    return true;
  }

 private:
  fs::path m_target;
  fs::path m_temp;
};

}  // namespace

bool writeFileSafely(std::string_view path, std::string_view bytes, Durability durability) {
  return writeFilesSafely({{std::string(path), bytes}}, durability) < 0;
}

int writeFilesSafely(const std::vector<FileToWrite>& files, Durability durability) {
  std::vector<StagedWrite> staged(files.size());
  for (size_t i = 0; i < files.size(); ++i)
    if (!staged[i].stage(files[i].path, files[i].bytes, durability)) return static_cast<int>(i);
  // Nothing but the renames between the first name taken and the last.
  for (size_t i = 0; i < files.size(); ++i)
    if (!staged[i].commit()) return static_cast<int>(i);
  return -1;
}

namespace detail {
void setWriteFailureAfter(long long bytes) { g_failAfter = bytes; }
}  // namespace detail

}  // namespace mobi
