/*
 * Adds one file to an LZH archive and expands such archives into a directory through the lhasa
 * library. Adding reads the source and the old archive whole, then stages a new archive of old
 * members, new header, new data and end mark. Both expansion functions open the target directory,
 * wrap their input as a lhasa stream and give it to one Expander, which takes the members in
 * archive order. For each member the stored name is split and checked, its directories are opened
 * one below the other by descriptor, and the data go to a staged file that is committed only after
 * length and CRC agree. The outcome of each member lands in the shared ExpandReport.
 */
#include "platform/archive.h"

#include <dirent.h>
#include <fcntl.h>
#include <lhasa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/lh5_encoder.h"
#include "platform/lzh_crc16.h"
#include "platform/lzh_header.h"
#include "platform/staged_file.h"

namespace mobi::platform {

namespace {

// Owns one descriptor and closes it once; -1 stands for none. The move operations rule out
// copying, so two objects cannot close the same number.
class Fd {
 public:
  explicit Fd(int fd = -1) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(Fd&& o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      if (m_fd >= 0) ::close(m_fd);
      m_fd = o.m_fd;
      o.m_fd = -1;
    }
    return *this;
  }
  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// Bytes from 0x80 on pass, so Windows-1252 letters such as umlauts can be stored. The length limit
// depends on the header level, which is why the caller settles the level first.
bool storableName(std::string_view name, int level) {
  if (name.empty() || name == "." || name == ".." || name.size() > lzhMaxNameLength(level))
    return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == ':' || c == '\\' || c == '/') return false;
  return true;
}

// ---- Expansion -------------------------------------------------------------------------------

// The components of a stored member path, or empty when the path may not be written: absolute
// paths, drive letters, "..", control characters. "." and empty components are dropped.
std::vector<std::string> safeComponents(std::string_view stored) {
  // For example "a/./b\c" gives a, b, c, while "a/../b" gives nothing at all. A name that is only
  // "." also ends up empty, and the caller refuses it like a forbidden one.
  std::vector<std::string> parts;
  if (stored.empty() || stored[0] == '/' || stored[0] == '\\') return {};
  std::string current;
  // Runs at each separator and once more after the loop, because the last component has no
  // separator behind it. In "dir/" that last call meets an empty component and drops it.
  auto finish = [&]() -> bool {
    if (current == "..") return false;
    if (!current.empty() && current != ".") parts.push_back(current);
    current.clear();
    return true;
  };
  for (unsigned char c : stored) {
    if (c < 0x20 || c == 0x7F || c == ':') return {};
    if (c == '/' || c == '\\') {
      if (!finish()) return {};
    } else {
      current += static_cast<char>(c);
    }
  }
  if (!finish()) return {};
  return parts;
}

// The entry of the directory that matches name without regard to letter case, an exact match
// first; the name itself when there is none. Names on disk are UTF-8.
std::string entryNameAt(int dirFd, const std::string& utf8Name) {
  struct stat st;
  // Looking at the link itself makes a dangling link count as an existing entry, so the caller
  // gets its name and can judge it.
  if (::fstatat(dirFd, utf8Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return utf8Name;
  // closedir also closes the descriptor that fdopendir took over, so dirFd itself must not be
  // handed in. Opening "." anew also gives a read position of its own, so each search starts at
  // the first entry.
  int dup = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dup < 0) return utf8Name;
  DIR* dir = ::fdopendir(dup);
  if (!dir) {
    ::close(dup);
    return utf8Name;
  }
  std::string wanted = upperCase(fromUtf8(utf8Name));
  std::string found = utf8Name;
  while (dirent* e = ::readdir(dir)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    if (upperCase(fromUtf8(e->d_name)) == wanted) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Refused puts the member into the report's refused list, Failed into its damaged list.
enum class DirStep { Ok, Refused, Failed };

// Opens (creating when needed) the subdirectory of dirFd. An existing entry of that name that
// is a link or not a directory is not followed.
DirStep openSubdirectory(int dirFd, const std::string& cp1252Name, Fd& out) {
  std::string name = entryNameAt(dirFd, toUtf8(cp1252Name));
  struct stat st;
  if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISDIR(st.st_mode)) return S_ISLNK(st.st_mode) ? DirStep::Refused : DirStep::Failed;
  } else if (::mkdirat(dirFd, name.c_str(), 0777) != 0 && errno != EEXIST) {
    return DirStep::Failed;
  }
  // The entry can change between the look above and this open, so O_NOFOLLOW and O_DIRECTORY ask
  // the same question again at the moment of opening. This also covers an entry that mkdirat found
  // already there.
  int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ELOOP || errno == ENOTDIR ? DirStep::Refused : DirStep::Failed;
  out = Fd(fd);
  return DirStep::Ok;
}

// Fuzzing builds stop decoding a member after 256 KB and count it as damaged: a few bytes of
// input can declare gigabytes that the decoder then makes up from nothing, and the first blocks
// reach all that the decoder and the checks do.
#ifdef MOBI_FUZZING
bool pastMemberCap(uint64_t total) { return total > uint64_t{256} * 1024; }
#else
// Outside fuzzing builds the length in the member's header is the only limit.
bool pastMemberCap(uint64_t) { return false; }
#endif

// Borrows the target descriptor and the report; both must outlive it, and it closes neither.
class Expander {
 public:
  Expander(int targetFd, ExpandReport& report) : m_target(targetFd), m_report(report) {}

  void run(LHAInputStream* stream) {
    LHAReader* reader = lha_reader_new(stream);
    if (!reader) return;
    lha_reader_set_dir_policy(reader, LHA_READER_DIR_PLAIN);
    while (LHAFileHeader* header = lha_reader_next_file(reader)) member(reader, header);
    lha_reader_free(reader);
  }

 private:
  void member(LHAReader* reader, LHAFileHeader* header) {
    // The name comes from the raw header bytes, not from the path fields the library has parsed. A
    // header that yields no name is reported as "?" and refused, since its component list stays
    // empty.
    std::optional<std::string> stored = lzhStoredName(header->raw_data, header->raw_data_len);
    std::string shown = stored ? *stored : std::string("?");
    std::vector<std::string> parts = stored ? safeComponents(*stored) : std::vector<std::string>{};
    if (parts.empty() || header->symlink_target != nullptr) {
      m_report.refused.push_back(shown);
      return;
    }
    const bool isDirectory = std::strcmp(header->compress_method, LHA_COMPRESS_TYPE_DIR) == 0;
    // For a file "a/b/c.txt" two directories are opened and c.txt is left as the file name; for a
    // directory member all components are opened.
    size_t dirCount = isDirectory ? parts.size() : parts.size() - 1;

    Fd current;
    int dirFd = m_target;
    for (size_t i = 0; i < dirCount; ++i) {
      Fd next;
      DirStep step = openSubdirectory(dirFd, parts[i], next);
      if (step != DirStep::Ok) {
        (step == DirStep::Refused ? m_report.refused : m_report.damaged).push_back(shown);
        return;
      }
      // The child was opened relative to its parent, so the parent's descriptor may close here.
      // dirFd must then be taken from current again, as its old number is no longer open.
      current = std::move(next);
      dirFd = current.get();
    }
    if (isDirectory) return;

    // A file on disk that differs only in letter case lends its name, so "readme.txt" goes to an
    // existing "README.TXT" instead of beside it.
    std::string name = entryNameAt(dirFd, toUtf8(parts.back()));
    StagedFile staged;
    if (!staged.open(dirFd, name)) {
      m_report.damaged.push_back(shown);
      return;
    }
    // The library decodes; the check of length and CRC is ours, so a member counts as written
    // only when its data are exactly what the header promised.
    uint16_t crc = 0;
    uint64_t total = 0;
    bool writeOk = true;
    char buffer[64 * 1024];
    for (;;) {
      // Zero means the end of the data as well as a decoding failure. The comparison of total with
      // the header's length after the loop tells the two apart.
      size_t n = lha_reader_read(reader, buffer, sizeof buffer);
      if (n == 0) break;
      crc = lzhCrc16(crc, buffer, n);
      total += n;
      // The total is tested before the write, so the staged file never grows past the promised
      // length: with 100000 promised, a block that brings the total to 100001 is not written.
      if (total > header->length || pastMemberCap(total) || !staged.write(buffer, n)) {
        writeOk = false;
        break;
      }
    }
    // commit stands last so that it runs only when length and CRC agree. A commit that fails
    // counts the member as damaged too.
    if (!writeOk || total != header->length || crc != header->crc || !staged.commit()) {
      m_report.damaged.push_back(shown);
      return;
    }
    m_report.written.push_back(shown);
  }

  int m_target;
  ExpandReport& m_report;
};

// Both callbacks keep pos at or below the size of bytes, so the subtraction for the remaining
// length cannot wrap. The bytes are borrowed and must stay alive while the stream is in use.
struct MemorySource {
  std::string_view bytes;
  size_t pos = 0;
};

int memoryRead(void* handle, void* buf, size_t len) {
  auto* m = static_cast<MemorySource*>(handle);
  // Near the end this gives fewer bytes than asked for, and at the end 0.
  size_t n = std::min(len, m->bytes.size() - m->pos);
  std::memcpy(buf, m->bytes.data() + m->pos, n);
  m->pos += n;
  return static_cast<int>(n);
}

int memorySkip(void* handle, size_t bytes) {
  auto* m = static_cast<MemorySource*>(handle);
  // A skip that is too long fails and leaves the position where it was.
  if (bytes > m->bytes.size() - m->pos) return 0;
  m->pos += bytes;
  return 1;
}

// The descriptor or memory behind a stream belongs to the expansion function that made it, so
// freeing the stream has nothing to close.
void noClose(void*) {}

const LHAInputStreamType kMemoryStream = {memoryRead, memorySkip, noClose};

// A read interrupted by a signal is repeated; otherwise it would look like a broken archive.
int fdRead(void* handle, void* buf, size_t len) {
  int fd = *static_cast<int*>(handle);
  for (;;) {
    ssize_t n = ::read(fd, buf, len);
    if (n < 0 && errno == EINTR) continue;
    return n < 0 ? -1 : static_cast<int>(n);
  }
}

// Without a skip of its own the library skips by reading, and at the end of a truncated
// archive it keeps reading for ever; a skip past the end fails instead.
int fdSkip(void* handle, size_t bytes) {
  int fd = *static_cast<int*>(handle);
  struct stat st;
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  // lseek would accept a position behind the end, so the remaining length is compared first: at
  // 900 of 1000 bytes a skip of 100 succeeds and one of 101 fails.
  if (at < 0 || ::fstat(fd, &st) != 0 || bytes > static_cast<uint64_t>(st.st_size - at)) return 0;
  return ::lseek(fd, static_cast<off_t>(bytes), SEEK_CUR) < 0 ? 0 : 1;
}

const LHAInputStreamType kFdStream = {fdRead, fdSkip, noClose};

// Gives nothing when the path does not resolve or is not an existing directory; the target is
// never created.
std::optional<Fd> openTarget(std::string_view targetDirectory) {
  std::optional<std::filesystem::path> dir = resolvePath(targetDirectory);
  if (!dir) return std::nullopt;
  Fd fd(::open(dir->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return std::nullopt;
  return fd;
}

}  // namespace

AppendResult appendToArchive(std::string_view archivePath, std::string_view sourcePath,
                             int headerLevel) {
  if (headerLevel != 0 && headerLevel != 1) headerLevel = 1;
  std::string name = fileNameOf(sourcePath);
  if (!storableName(name, headerLevel)) return AppendResult::NameNotStorable;

  std::optional<dosfs::ReadableFile> in =
      dosfs::ReadableFile::open(sourcePath, dosfs::FileKind::Media);
  if (!in) return AppendResult::SourceMissing;
  // Asked before reading to avoid loading a huge file, and again on the bytes read, because the
  // file may have grown and the header takes a 32-bit size.
  if (in->size() > 0xFFFFFFFFu) return AppendResult::TooLarge;
  std::optional<std::string> data = in->readAll();
  if (!data) return AppendResult::SourceMissing;
  if (data->size() > 0xFFFFFFFFu) return AppendResult::TooLarge;

  std::optional<std::filesystem::path> archive = resolvePath(archivePath);
  if (!archive) return AppendResult::ArchiveNotWritable;
  std::string existing;
  if (std::optional<dosfs::ReadableFile> old =
          dosfs::ReadableFile::open(archivePath, dosfs::FileKind::Media)) {
    std::optional<std::string> bytes = old->readAll();
    if (!bytes) return AppendResult::ArchiveDamaged;
    std::optional<size_t> end = lzhAppendOffset(*bytes);
    if (!end) return AppendResult::ArchiveDamaged;
    // Cuts the archive where its members end, so the new member follows the last one directly.
    // Without an old archive this text stays empty and the new member comes first.
    existing = bytes->substr(0, *end);
  } else if (dosfs::anyExists(archivePath)) {
    // Something has this name but did not open as a readable file; going on would treat it as a
    // missing archive and replace it.
    return AppendResult::ArchiveNotWritable;
  }

  LzhMember member;
  member.name = name;
  member.level = headerLevel;
  member.originalSize = static_cast<uint32_t>(data->size());
  member.crc = lzhCrc16(*data);
  member.dosTime = lzhDosTime(in->modifiedNs() / 1000000000);
  std::string packed = data->empty() ? std::string() : encodeLh5(*data);
  // Equal size counts as no gain: 500 bytes that pack to 500 are stored as they are. Empty files
  // are stored too, without calling the encoder.
  const bool compress = !data->empty() && packed.size() < data->size();
  member.method = compress ? "-lh5-" : "-lh0-";
  const std::string& body = compress ? packed : *data;
  member.compressedSize = static_cast<uint32_t>(body.size());

  StagedFile staged;
  if (!staged.open(*archive)) return AppendResult::ArchiveNotWritable;
  // The order is the file format: old members, header, body, then a zero byte where the next
  // header would start, which ends the archive. The chain stops at the first failed write, so
  // commit only sees a full file.
  if (!staged.write(existing) || !staged.write(lzhHeader(member)) || !staged.write(body) ||
      !staged.write(std::string_view("\0", 1)) || !staged.commit())
    return AppendResult::ArchiveNotWritable;
  return AppendResult::Ok;
}

ExpandReport expandArchive(std::string_view archivePath, std::string_view targetDirectory) {
  ExpandReport report;
  std::optional<dosfs::ReadableFile> in =
      dosfs::ReadableFile::open(archivePath, dosfs::FileKind::Media);
  if (!in) return report;
  std::optional<Fd> target = openTarget(targetDirectory);
  if (!target) return report;
  int fd = in->descriptor();
  // The stream keeps the address of fd and reads through the descriptor of in, so both must live
  // until the stream is freed.
  LHAInputStream* stream = lha_input_stream_new(&kFdStream, &fd);
  if (!stream) return report;
  report.archiveRead = true;
  Expander(target->get(), report).run(stream);
  lha_input_stream_free(stream);
  return report;
}

ExpandReport expandArchiveBytes(std::string_view archive, std::string_view targetDirectory) {
  ExpandReport report;
  std::optional<Fd> target = openTarget(targetDirectory);
  if (!target) return report;
  MemorySource source{archive, 0};
  LHAInputStream* stream = lha_input_stream_new(&kMemoryStream, &source);
  if (!stream) return report;
  // Set before any member is read, so it stays true for an archive without members.
  report.archiveRead = true;
  Expander(target->get(), report).run(stream);
  lha_input_stream_free(stream);
  return report;
}

}  // namespace mobi::platform
