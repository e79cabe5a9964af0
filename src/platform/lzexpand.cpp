#include "platform/lzexpand.h"

#include <fcntl.h>
#include <mspack.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "common/dospath.h"
#include "platform/staged_file.h"

namespace mobi::platform {

namespace {

constexpr unsigned char kMagic[8] = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
constexpr size_t kHeaderSize = 14;
constexpr size_t kCopyBlock = 64 * 1024;

enum class SourceKind { Plain, Compressed, UnknownMode, TruncatedHeader };

// Only the header with mode 'A' is expanded, as the old library did; every other file, the
// QBasic variant and the KWAJ files included, is copied as it is.
SourceKind classify(const unsigned char* head, size_t size) {
  if (size < sizeof kMagic || std::memcmp(head, kMagic, sizeof kMagic) != 0)
    return SourceKind::Plain;
  if (size < kHeaderSize) return SourceKind::TruncatedHeader;
  if (head[8] != 'A') return SourceKind::UnknownMode;
  return SourceKind::Compressed;
}

// One end of a transfer as the decompressor sees it. The decompressor gets a pointer to it in
// place of a file name, so it never opens anything by name itself.
struct Channel {
  // Source: a file descriptor read at `pos`, or bytes in memory.
  int fd = -1;
  std::string_view bytes;
  off_t pos = 0;
  bool readFailed = false;
  // Sink: a staged file or a string. The decompressor hands over a few bytes at a time: the
  // file gets them in blocks, not in millions of writes.
  StagedFile* staged = nullptr;
  std::string pending;
  std::string* out = nullptr;
  uint64_t written = 0;
  bool writeFailed = false;
};

Channel* channelOf(mspack_file* file) { return reinterpret_cast<Channel*>(file); }

mspack_file* sysOpen(mspack_system*, const char* name, int mode) {
  if (mode != MSPACK_SYS_OPEN_READ && mode != MSPACK_SYS_OPEN_WRITE) return nullptr;
  Channel* channel = reinterpret_cast<Channel*>(const_cast<char*>(name));
  if (mode == MSPACK_SYS_OPEN_READ) channel->pos = 0;
  return reinterpret_cast<mspack_file*>(channel);
}

void sysClose(mspack_file*) {}

off_t sizeOf(Channel* c) {
  if (c->fd < 0) return static_cast<off_t>(c->bytes.size());
  struct stat st;
  return ::fstat(c->fd, &st) == 0 ? st.st_size : -1;
}

int sysRead(mspack_file* file, void* buffer, int bytes) {
  Channel* c = channelOf(file);
  if (bytes <= 0) return 0;
  if (c->fd < 0) {
    if (c->pos >= static_cast<off_t>(c->bytes.size())) return 0;
    size_t n = std::min(static_cast<size_t>(bytes), c->bytes.size() - static_cast<size_t>(c->pos));
    std::memcpy(buffer, c->bytes.data() + c->pos, n);
    c->pos += static_cast<off_t>(n);
    return static_cast<int>(n);
  }
  for (;;) {
    ssize_t n = ::pread(c->fd, buffer, static_cast<size_t>(bytes), c->pos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      c->readFailed = true;
      return -1;
    }
    c->pos += n;
    return static_cast<int>(n);
  }
}

bool flushPending(Channel* c) {
  if (!c->staged || c->pending.empty()) return true;
  bool ok = c->staged->write(c->pending.data(), c->pending.size());
  c->pending.clear();
  return ok;
}

int sysWrite(mspack_file* file, void* buffer, int bytes) {
  Channel* c = channelOf(file);
  if (bytes < 0) return -1;
  bool ok = true;
  if (c->out)
    c->out->append(static_cast<const char*>(buffer), static_cast<size_t>(bytes));
  else if (!c->staged)
    ok = false;
  else {
    c->pending.append(static_cast<const char*>(buffer), static_cast<size_t>(bytes));
    ok = c->pending.size() < kCopyBlock || flushPending(c);
  }
  if (!ok) {
    c->writeFailed = true;
    return -1;
  }
  c->written += static_cast<uint64_t>(bytes);
  return bytes;
}

int sysSeek(mspack_file* file, off_t offset, int mode) {
  Channel* c = channelOf(file);
  off_t base = 0;
  if (mode == MSPACK_SYS_SEEK_CUR) base = c->pos;
  if (mode == MSPACK_SYS_SEEK_END) base = sizeOf(c);
  if (base < 0 || base + offset < 0) return -1;
  c->pos = base + offset;
  return 0;
}

off_t sysTell(mspack_file* file) { return channelOf(file)->pos; }

void sysMessage(mspack_file*, const char*, ...) {}
void* sysAlloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void sysFree(void* p) { std::free(p); }
void sysCopy(void* src, void* dest, size_t bytes) { std::memmove(dest, src, bytes); }

mspack_system* channelSystem() {
  static mspack_system system = {sysOpen,    sysClose, sysRead, sysWrite, sysSeek, sysTell,
                                 sysMessage, sysAlloc, sysFree, sysCopy,  nullptr};
  return &system;
}

bool libraryUsable() {
  static const bool usable = [] {
    int result = 0;
    MSPACK_SYS_SELFTEST(result);
    return result == MSPACK_ERR_OK;
  }();
  return usable;
}

long fromMspackError(int err) {
  switch (err) {
    case MSPACK_ERR_OPEN: return kLzErrorBadInHandle;
    case MSPACK_ERR_WRITE: return kLzErrorWrite;
    case MSPACK_ERR_NOMEMORY: return kLzErrorGlobalAlloc;
    default: return kLzErrorRead;
  }
}

// Expands a source whose header was found valid. The length in the header is the promise: a
// stream that ends before it is truncated and counts as a read failure.
long expand(Channel& in, Channel& out) {
  if (!libraryUsable()) return kLzErrorGlobalAlloc;
  msszdd_decompressor* d = mspack_create_szdd_decompressor(channelSystem());
  if (!d) return kLzErrorGlobalAlloc;
  long result;
  msszddd_header* header = d->open(d, reinterpret_cast<const char*>(&in));
  if (!header) {
    result = fromMspackError(d->last_error(d));
  } else {
    uint64_t expected = static_cast<uint64_t>(header->length);
    int err = d->extract(d, header, reinterpret_cast<const char*>(&out));
    d->close(d, header);
    if (!flushPending(&out)) out.writeFailed = true;
    if (out.writeFailed)
      result = kLzErrorWrite;
    else if (in.readFailed || err != MSPACK_ERR_OK)
      result = err == MSPACK_ERR_OK ? kLzErrorRead : fromMspackError(err);
    else if (out.written != expected)
      result = kLzErrorRead;
    else
      result = static_cast<long>(out.written);
  }
  mspack_destroy_szdd_decompressor(d);
  return result;
}

long copyPlain(int fd, StagedFile& target) {
  std::string buffer(kCopyBlock, '\0');
  long total = 0;
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kLzErrorRead;
    if (n == 0) return total;
    if (!target.write(buffer.data(), static_cast<size_t>(n))) return kLzErrorWrite;
    total += n;
  }
}

}  // namespace

long lzExpandBytes(std::string_view source, std::string& out) {
  out.clear();
  switch (classify(reinterpret_cast<const unsigned char*>(source.data()), source.size())) {
    case SourceKind::Plain: out.assign(source); return static_cast<long>(out.size());
    case SourceKind::TruncatedHeader: return kLzErrorRead;
    case SourceKind::UnknownMode: return kLzErrorUnknownAlg;
    case SourceKind::Compressed: break;
  }
  Channel in;
  in.bytes = source;
  Channel sink;
  sink.out = &out;
  long result = expand(in, sink);
  if (result < 0) out.clear();
  return result;
}

long lzCopy(std::string_view source, std::string_view target) {
  // A pipe would wait for a writer for ever and a device would never end: the source is read
  // under the rule of every read by name.
  std::optional<dosfs::ReadableFile> file =
      dosfs::ReadableFile::open(source, dosfs::FileKind::Media);
  if (!file) return kLzErrorBadInHandle;
  int fd = file->descriptor();

  std::optional<std::filesystem::path> to = resolvePath(target);
  if (!to) return kLzErrorBadOutHandle;
  struct stat existing;
  if (::stat(to->c_str(), &existing) == 0 &&
      (S_ISDIR(existing.st_mode) || ::access(to->c_str(), W_OK) != 0))
    return kLzErrorBadOutHandle;

  unsigned char head[kHeaderSize];
  ssize_t got = ::pread(fd, head, sizeof head, 0);
  if (got < 0) return kLzErrorRead;
  SourceKind kind = classify(head, static_cast<size_t>(got));
  if (kind == SourceKind::TruncatedHeader) return kLzErrorRead;
  if (kind == SourceKind::UnknownMode) return kLzErrorUnknownAlg;

  StagedFile staged;
  if (!staged.open(*to)) return kLzErrorBadOutHandle;
  long result;
  if (kind == SourceKind::Plain) {
    result = copyPlain(fd, staged);
  } else {
    Channel in;
    in.fd = fd;
    Channel sink;
    sink.staged = &staged;
    result = expand(in, sink);
  }
  if (result < 0) return result;  // the staged file goes with `staged`
  if (!staged.commit()) return kLzErrorWrite;
  return result;
}

bool isCompressedFile(std::string_view path) {
  std::optional<dosfs::ReadableFile> file = dosfs::ReadableFile::open(path, dosfs::FileKind::Media);
  if (!file) return false;
  std::string head = file->readHead(kHeaderSize);
  return !head.empty() && classify(reinterpret_cast<const unsigned char*>(head.data()),
                                   head.size()) == SourceKind::Compressed;
}

}  // namespace mobi::platform
