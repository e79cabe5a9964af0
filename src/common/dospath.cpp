#include "common/dospath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "common/cp1252.h"

namespace fs = std::filesystem;

namespace mobi {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char upperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// When a directory last changed, to the nanosecond; -1 when it cannot be read.
int64_t directoryStamp(const fs::path& dir) {
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return -1;
  return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Upper-cased scripts name the same few files again and again (a repaint reads every picture of
// a sheet), so the names found by scanning a directory are kept while the directory is
// unchanged. A directory changes its time whenever an entry is added, removed or renamed.
struct ScanCache {
  struct Directory {
    int64_t stamp = -1;
    // Whether the scan began well after the directory's last change: every later change then
    // gives the directory a newer time, so the names are complete while the time is unchanged.
    bool settled = false;
    std::unordered_map<std::string, std::string> byUpperName;  // upper-cased -> as on disk
  };
  std::unordered_map<std::string, Directory> directories;
};

// Far more than any file system's time step (two seconds on diskettes) and the lag of the
// coarse clock that stamps directories.
constexpr int64_t kSettledAfterNs = int64_t{3} * 1000000000;

int64_t nowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

const ScanCache::Directory* scannedNames(const fs::path& dir, bool rescan) {
  static ScanCache cache;
  int64_t stamp = directoryStamp(dir);
  if (stamp < 0) return nullptr;
  if (cache.directories.size() > 256) cache.directories.clear();
  auto& entry = cache.directories[dir.string()];
  if (rescan || entry.stamp != stamp) {
    entry.settled = nowNs() - stamp > kSettledAfterNs;
    entry.byUpperName.clear();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      // The first entry of a name wins, as the scan found it before.
      entry.byUpperName.emplace(upperCase(fromUtf8(name)), name);
    }
    entry.stamp = stamp;
  }
  return &entry;
}

// The entry of dir whose name equals component without regard to case; exact names win.
std::optional<fs::path> findComponent(const fs::path& dir, std::string_view component) {
  std::error_code ec;
  fs::path exact = dir / toUtf8(component);
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  // A directory's time is coarse: an entry made within the same tick as the last scan leaves
  // it unchanged. So unless the scan was settled, a miss, or a name that is gone, is looked up
  // once more in a fresh scan.
  std::string wanted = upperCase(component);
  for (bool rescan : {false, true}) {
    const ScanCache::Directory* scan = scannedNames(dir, rescan);
    if (!scan) return std::nullopt;
    auto it = scan->byUpperName.find(wanted);
    if (it != scan->byUpperName.end()) {
      fs::path found = dir / it->second;
      if (fs::exists(fs::symlink_status(found, ec))) return found;
    }
    if (scan->settled) break;
  }
  return std::nullopt;
}

}  // namespace

DriveTable::DriveTable() { m_roots['C'] = "/"; }

DriveTable DriveTable::fromEnvironment() {
  DriveTable table;
  if (const char* spec = std::getenv("MOBI_DRIVES")) {
    std::string_view rest(spec);
    while (!rest.empty()) {
      size_t end = rest.find(';');
      std::string_view entry = rest.substr(0, end);
      if (entry.size() >= 3 && isDriveLetter(entry[0]) && entry[1] == '=') {
        std::string_view directory = entry.substr(2);
        // A capacity follows the directory after its last ":", in bytes.
        uint64_t capacity = 0;
        size_t colon = directory.rfind(':');
        if (colon != std::string_view::npos && colon + 1 < directory.size() &&
            directory.find_first_not_of("0123456789", colon + 1) == std::string_view::npos &&
            directory.size() - colon - 1 <= 18) {
          capacity = std::stoull(std::string(directory.substr(colon + 1)));
          directory = directory.substr(0, colon);
        }
        table.map(entry[0], fs::path(std::string(directory)));
        if (capacity > 0) table.setCapacity(entry[0], capacity);
      }
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  // The current drive is the one whose root holds the working directory most closely.
  std::error_code ec;
  if (char letter = table.closestDrive(fs::current_path(ec)).first) table.m_currentDrive = letter;
  return table;
}

std::pair<char, size_t> DriveTable::closestDrive(const fs::path& native) const {
  std::pair<char, size_t> best{0, 0};
  std::string c = native.lexically_normal().string();
  for (auto& [letter, root] : m_roots) {
    std::string r = root.lexically_normal().string();
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    // A root holds the directory itself and what lies below it: "/media/cd" does not hold
    // "/media/cdrom".
    const bool holds = c.compare(0, r.size(), r) == 0 &&
                       (c.size() == r.size() || r.ends_with('/') || c[r.size()] == '/');
    if (holds && (best.first == 0 || r.size() > best.second)) best = {letter, r.size()};
  }
  return best;
}

std::string DriveTable::dosPathOf(const fs::path& native) const {
  auto [letter, length] = closestDrive(native);
  std::string c = native.lexically_normal().string();
  if (!letter) return fromUtf8(c);
  std::string dos = std::string(1, letter) + ":\\";
  for (char ch : c.substr(length)) {
    if (ch == '/') {
      if (dos.back() != '\\') dos += '\\';
    } else {
      dos += ch;
    }
  }
  return fromUtf8(dos);
}

namespace {
DriveTable* g_installedDrives = nullptr;
}  // namespace

DriveTable& DriveTable::inUse() {
  if (g_installedDrives) return *g_installedDrives;
  // shared: for programs and tests that run without a platform context; none of them maps a
  // drive that another run could see.
  static DriveTable environmentDrives = fromEnvironment();
  return environmentDrives;
}

DriveTable::Installation::Installation(DriveTable& table) {
  assert(!g_installedDrives && "a drive table is installed already");
  g_installedDrives = &table;
}

DriveTable::Installation::~Installation() { g_installedDrives = nullptr; }

void DriveTable::map(char letter, fs::path directory) {
  m_roots[upperLetter(letter)] = std::move(directory);
}

void DriveTable::unmap(char letter) { m_roots.erase(upperLetter(letter)); }

std::optional<fs::path> DriveTable::root(char letter) const {
  auto it = m_roots.find(upperLetter(letter));
  if (it == m_roots.end()) return std::nullopt;
  return it->second;
}

void DriveTable::setCapacity(char letter, uint64_t bytes) {
  if (bytes == 0)
    m_capacities.erase(upperLetter(letter));
  else
    m_capacities[upperLetter(letter)] = bytes;
}

std::optional<uint64_t> DriveTable::capacity(char letter) const {
  auto it = m_capacities.find(upperLetter(letter));
  if (it == m_capacities.end()) return std::nullopt;
  return it->second;
}

std::optional<uint64_t> DriveTable::spaceLeft(const fs::path& native) const {
  std::error_code ec;
  const std::string path = fs::weakly_canonical(native, ec).string();
  for (const auto& [letter, bytes] : m_capacities) {
    auto r = root(letter);
    if (!r) continue;
    std::string top = fs::weakly_canonical(*r, ec).string();
    if (ec || path.compare(0, top.size(), top) != 0 ||
        !(path.size() == top.size() || top.ends_with('/') || path[top.size()] == '/'))
      continue;
    // A diskette holds few files, so adding up what is on it each time is cheap enough.
    uint64_t used = 0;
    for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec)) used += it->file_size(ec);
    return used < bytes ? bytes - used : 0;
  }
  return std::nullopt;
}

bool DriveTable::setCurrentDrive(char letter) {
  auto r = root(letter);
  std::error_code ec;
  if (!r || !fs::is_directory(*r, ec)) return false;
  m_currentDrive = upperLetter(letter);
  return true;
}

char driveLetterOf(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0])) return upperLetter(path[0]);
  return 0;
}

std::string withoutDrive(std::string_view path) {
  return driveLetterOf(path) ? std::string(path.substr(2)) : std::string(path);
}

std::string fileNameOf(std::string_view path) {
  size_t pos = path.find_last_of("\\/");
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string directoryOf(std::string_view path) {
  size_t pos = path.find_last_of("\\/");
  return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

namespace {

// The component of a path that starts at or after i, with i moved past it; empty at the end.
std::string_view nextComponent(std::string_view rest, size_t& i) {
  while (i < rest.size() && isSeparator(rest[i])) ++i;
  const size_t start = i;
  while (i < rest.size() && !isSeparator(rest[i])) ++i;
  return rest.substr(start, i - start);
}

// The path as written below base when it names an entry: then every component matches exactly
// and the lookup of each one would find just that, so one look at the whole path saves one per
// component. Paths that step up with ".." are left to the lookup, which goes up by name.
std::optional<fs::path> existingAsWritten(const fs::path& base, std::string_view rest) {
  fs::path written = base;
  size_t i = 0;
  for (std::string_view component; !(component = nextComponent(rest, i)).empty();) {
    if (component == "..") return std::nullopt;
    if (component != ".") written /= toUtf8(component);
  }
  struct stat info {};
  if (::lstat(written.c_str(), &info) != 0) return std::nullopt;
  return written;
}

}  // namespace

std::optional<fs::path> resolvePath(std::string_view path) {
  if (path.empty()) return std::nullopt;
  DriveTable& drives = DriveTable::inUse();
  fs::path base;
  std::string_view rest = path;
  if (char letter = driveLetterOf(path)) {
    auto root = drives.root(letter);
    if (!root) return std::nullopt;
    base = *root;
    rest.remove_prefix(2);
  } else if (path[0] == '/') {
    base = "/";
  } else if (path[0] == '\\') {
    auto root = drives.root(drives.currentDrive());
    if (!root) return std::nullopt;
    base = *root;
  } else {
    std::error_code ec;
    base = fs::current_path(ec);
  }
  if (auto exact = existingAsWritten(base, rest)) return exact;
  fs::path result = base;
  bool resolving = true;  // once a component is missing, the rest is kept as written
  size_t i = 0;
  for (std::string_view component; !(component = nextComponent(rest, i)).empty();) {
    if (component == ".") continue;
    if (component == "..") {
      result = result.parent_path();
      continue;
    }
    if (resolving) {
      if (auto found = findComponent(result, component)) {
        result = *found;
        continue;
      }
      resolving = false;
    }
    result /= toUtf8(component);
  }
  return result;
}

namespace dosfs {

bool fileExists(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  return p && fs::exists(*p, ec) && !fs::is_directory(*p, ec);
}

bool directoryExists(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool anyExists(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

uint64_t maxFileBytes(FileKind kind) {
  constexpr uint64_t MB = 1024 * 1024;
  switch (kind) {
    case FileKind::Sheet: return 256 * MB;
    case FileKind::Project: return 16 * MB;
    case FileKind::Script: return 1024 * MB;
    // No picture within the pixel limit needs more.
    case FileKind::Picture: return 300 * MB;
    case FileKind::Metafile: return 64 * MB;
    // Media files are streamed by their decoders, never read whole.
    case FileKind::Media: return 4096 * MB;
    case FileKind::PrintForm: return 16 * MB;
    case FileKind::Settings: return 1 * MB;
    case FileKind::Help: return 64 * MB;
    // A text object imports the start of a text file of any length.
    case FileKind::ImportedText: return 4096 * MB;
  }
  return 0;
}

ReadableFile::ReadableFile(int fd, uint64_t size, int64_t modifiedNs, uint64_t limit,
                           fs::path native)
    : m_fd(fd),
      m_size(size),
      m_modifiedNs(modifiedNs),
      m_limit(limit),
      m_native(std::move(native)) {}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_size(other.m_size),
      m_modifiedNs(other.m_modifiedNs),
      m_limit(other.m_limit),
      m_native(std::move(other.m_native)) {}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept {
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
    m_size = other.m_size;
    m_modifiedNs = other.m_modifiedNs;
    m_limit = other.m_limit;
    m_native = std::move(other.m_native);
  }
  return *this;
}

ReadableFile::~ReadableFile() {
  if (m_fd >= 0) ::close(m_fd);
}

std::optional<ReadableFile> ReadableFile::open(std::string_view path, FileKind kind) {
  auto p = resolvePath(path);
  if (!p) return std::nullopt;
  int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  uint64_t limit = maxFileBytes(kind);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || uint64_t(info.st_size) > limit) {
    ::close(fd);
    return std::nullopt;
  }
  // Reads of a regular file never wait anyway; the flag only mattered for the open.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  int64_t modified = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return ReadableFile(fd, uint64_t(info.st_size), modified, limit, std::move(*p));
}

std::optional<std::string> ReadableFile::readAll() const {
  // One block read of the size the file has, into a block of exactly that size; a file that
  // grows meanwhile is read on to its end, but never beyond the bound of its kind.
  std::string bytes(size_t(m_size), '\0');
  size_t got = 0;
  auto readAt = [this](char* into, size_t n, size_t at) {
    ssize_t r;
    do r = ::pread(m_fd, into, n, off_t(at));
    while (r < 0 && errno == EINTR);
    return r;
  };
  while (got < bytes.size()) {
    ssize_t n = readAt(bytes.data() + got, bytes.size() - got, got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += size_t(n);
  }
  bytes.resize(got);
  char more[65536];
  while (got == bytes.size() && bytes.size() < m_limit) {
    ssize_t n = readAt(more, size_t(std::min<uint64_t>(sizeof more, m_limit - got)), got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    bytes.append(more, size_t(n));
    got += size_t(n);
  }
  return bytes;
}

std::string ReadableFile::readHead(size_t bytes) const {
  std::string head(bytes, '\0');
  ssize_t n;
  do n = ::pread(m_fd, head.data(), head.size(), 0);
  while (n < 0 && errno == EINTR);
  head.resize(n > 0 ? size_t(n) : 0);
  return head;
}

bool isReadableFile(std::string_view path, FileKind kind) {
  return ReadableFile::open(path, kind).has_value();
}

std::optional<std::string> readFile(std::string_view path, FileKind kind) {
  std::optional<ReadableFile> file = ReadableFile::open(path, kind);
  if (!file) return std::nullopt;
  return file->readAll();
}

bool writeFile(std::string_view path, std::string_view bytes) {
  FileWriter out;
  if (!out.create(path)) return false;
  if (!out.write(bytes) || !out.close()) {
    out.removePartial();
    return false;
  }
  return true;
}

FileWriter::~FileWriter() {
  if (m_file) std::fclose(m_file);
}

bool FileWriter::create(std::string_view path) {
  if (m_file) return false;
  auto p = resolvePath(path);
  std::error_code ec;
  if (!p || fs::is_directory(*p, ec)) return false;
  m_native = *p;
  m_file = std::fopen(m_native.c_str(), "wb");
  if (!m_file) return false;
  m_spaceLeft = DriveTable::inUse().spaceLeft(m_native);
  return true;
}

bool FileWriter::write(std::string_view bytes) {
  if (!m_file) return false;
  if (m_spaceLeft) {
    if (bytes.size() > *m_spaceLeft) return false;
    *m_spaceLeft -= bytes.size();
  }
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}

bool FileWriter::close() {
  if (!m_file) return false;
  bool ok = std::fflush(m_file) == 0;
  ok = std::fclose(m_file) == 0 && ok;
  m_file = nullptr;
  return ok;
}

void FileWriter::removePartial() {
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  std::error_code ec;
  if (!m_native.empty()) fs::remove(m_native, ec);
}

bool makeDirectory(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  return p && fs::create_directory(*p, ec);
}

bool removeFile(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  if (!p || fs::is_directory(*p, ec)) return false;
  return fs::remove(*p, ec);
}

std::vector<std::string> listDirectory(std::string_view path) {
  std::vector<std::string> names;
  auto p = resolvePath(path.empty() ? std::string_view(".") : path);
  if (!p) return names;
  std::error_code ec;
  for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(fromUtf8(it->path().filename().string()));
  return names;
}

bool directoryHasEntries(std::string_view path) {
  auto p = resolvePath(path);
  std::error_code ec;
  return p && fs::directory_iterator(*p, ec) != fs::directory_iterator() && !ec;
}

std::vector<std::string> findEntries(std::string_view directory, std::string_view pattern) {
  std::vector<std::string> found;
  for (auto& name : listDirectory(directory))
    if (matchesPattern(name, pattern)) found.push_back(name);
  return found;
}

std::string fromNative(const fs::path& native) { return fromUtf8(native.string()); }

}  // namespace dosfs

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with one back-tracking point for the last "*".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || upperChar(pattern[p]) == upperChar(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace mobi
