/*
 * Bytes are staged in a dot-named temporary file in the target's own directory, and a rename
 * within that directory puts them in place. An open() picks the directory and creates the file,
 * write() appends to it, and commit() or discard() ends the staging. The object can be used again:
 * each open() first drops whatever was still staged.
 */
#include "platform/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <utility>

namespace mobi::platform {

namespace {

std::string temporaryName(std::string_view finalName) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  // Short names keep within the file-name limit even for long final names.
  std::string base(finalName.substr(0, 40));
  // For a.txt in process 42 this gives .a.txt.part42- and a number that the counter changes from
  // call to call.
  return "." + base + ".part" + std::to_string(getpid()) + "-" +
         std::to_string(seed ^ counter.fetch_add(1) * 2654435761u);
}

}  // namespace

StagedFile::~StagedFile() {
  // The staged file goes first, as unlinkat() still needs the directory descriptor.
  discard();
  if (m_ownsDir && m_dirFd >= 0) ::close(m_dirFd);
}

bool StagedFile::open(int dirFd, std::string_view name) {
  discard();
  if (m_ownsDir && m_dirFd >= 0 && m_dirFd != dirFd) {
    ::close(m_dirFd);
    m_ownsDir = false;
  }
  if (dirFd < 0 || name.empty()) return false;
  m_dirFd = dirFd;
  m_finalName = std::string(name);
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string temp = temporaryName(name);
    // O_EXCL with O_NOFOLLOW: the name is fresh, never someone's link; 0666 lets umask decide.
    int fd =
        ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      m_fd = fd;
      m_tempName = std::move(temp);
      return true;
    }
    if (errno != EEXIST) break;
  }
  return false;
}

bool StagedFile::open(const std::filesystem::path& target) {
  discard();
  if (m_ownsDir && m_dirFd >= 0) ::close(m_dirFd);
  m_dirFd = -1;
  m_ownsDir = false;
  std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") return false;
  std::filesystem::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  // Both members are set before the call below, so the other open() sees the same descriptor and
  // neither closes it nor gives up ownership.
  m_ownsDir = true;
  m_dirFd = dirFd;
  return open(dirFd, name);
}

bool StagedFile::write(const void* data, size_t size) {
  if (m_fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  // One write() may take fewer bytes than asked; the loop carries on behind them.
  while (size > 0) {
    ssize_t n = ::write(m_fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool StagedFile::commit() {
  if (m_fd < 0) return false;
  struct stat existing;
  if (::fstatat(m_dirFd, m_finalName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
    // The staged file stays open here until discard() or the destructor removes it.
    if (S_ISDIR(existing.st_mode)) return false;
    // The mask drops the file-type bits: 0100644 becomes 0644.
    if (S_ISREG(existing.st_mode)) ::fchmod(m_fd, existing.st_mode & 07777);
  }
  bool closed = ::close(m_fd) == 0;
  m_fd = -1;
  // close() can report a late write error, so its failure also prevents the rename.
  if (!closed || ::renameat(m_dirFd, m_tempName.c_str(), m_dirFd, m_finalName.c_str()) != 0) {
    ::unlinkat(m_dirFd, m_tempName.c_str(), 0);
    m_tempName.clear();
    return false;
  }
  m_tempName.clear();
  return true;
}

void StagedFile::discard() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_tempName.empty() && m_dirFd >= 0) ::unlinkat(m_dirFd, m_tempName.c_str(), 0);
  m_tempName.clear();
}

}  // namespace mobi::platform
