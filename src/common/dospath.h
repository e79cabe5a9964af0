#pragma once
// The DOS path layer. Scripts and records keep paths as written: DOS style ("C:\KURS\A.BMP"),
// relative ("BILDER\A.BMP") or native ("/home/user/kurs/a.bmp"). Every file access resolves its
// path here: a drive letter maps through the drive table, "\" and "/" both separate, and each
// component is found without regard to letter case, because scripts are upper-cased and files on
// disk are not. Paths in and out are Windows-1252 text; names on disk are UTF-8.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_locator.h"

namespace mobi {

// Drive letter -> directory. By default C: is "/"; MOBI_DRIVES adds or replaces letters
// ("D=/media/cdrom;E=/mnt/stick"). A drive may carry a capacity in bytes
// ("A=/media/floppy:1457664"): writes through this layer that would take its directory beyond it
// fail as on a full medium, so a directory can stand in for a diskette.
class DriveTable {
 public:
  DriveTable();  // C: -> "/" only
  static DriveTable fromEnvironment();

  // The table every file access resolves through: the one a platform context installed for its
  // lifetime, else (a program or test without a context) the one read from the environment at
  // the first access.
  static DriveTable& inUse();

  // Makes a table the one in use while it lives; one at a time.
  class Installation {
   public:
    explicit Installation(DriveTable& table);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
  };

  void map(char letter, std::filesystem::path directory);
  void unmap(char letter);
  std::optional<std::filesystem::path> root(char letter) const;

  // The capacity stays with the letter when the drive is mapped anew (the next diskette in the
  // same drive). 0 removes it.
  void setCapacity(char letter, uint64_t bytes);
  std::optional<uint64_t> capacity(char letter) const;
  // The bytes still free on the medium that holds a native path: the capacity of the drive
  // whose directory holds it less what the files below that directory take. Empty when no
  // drive with a capacity holds the path.
  std::optional<uint64_t> spaceLeft(const std::filesystem::path& native) const;

  // The drive whose root holds the current directory is the current drive (C: when none does);
  // FileLocator may make another one current for the length of its search.
  char currentDrive() const { return m_currentDrive; }
  bool setCurrentDrive(char letter);

  // The DOS path of a native path: the drive whose root holds it most closely, then the rest
  // with "\" between the components ("/home/anna" on C: = "/" is "C:\home\anna"). Native
  // text when no drive holds it.
  std::string dosPathOf(const std::filesystem::path& native) const;

  // The search for files on other drives that the runs on this table share: a drive it found
  // unusable stays so while the table lives.
  FileLocator& locator() { return m_locator; }

 private:
  // The drive whose root holds a native path most closely and the length of that root.
  std::pair<char, size_t> closestDrive(const std::filesystem::path& native) const;

  std::map<char, std::filesystem::path> m_roots;
  std::map<char, uint64_t> m_capacities;
  char m_currentDrive = 'C';
  FileLocator m_locator;
};

// The native path a written path names. Existing components are matched case-insensitively;
// missing ones are kept as written, so a file can be created under the name. Empty when the
// path names a drive the table does not map.
std::optional<std::filesystem::path> resolvePath(std::string_view path);

// Splits "C:\A\B.BMP" into drive letter (0 when none) and the rest.
char driveLetterOf(std::string_view path);
std::string withoutDrive(std::string_view path);
// The part after the last "\" or "/".
std::string fileNameOf(std::string_view path);
// Everything up to and including the last "\" or "/" (empty when there is none).
std::string directoryOf(std::string_view path);

namespace dosfs {

// What a file is read as. Each kind has its own bound on the size: a file beyond it cannot be
// what it claims to be, and reading it would only fill the memory.
enum class FileKind {
  Sheet,
  Project,
  Script,
  Picture,
  Metafile,
  Media,
  PrintForm,
  Settings,
  Help,
  ImportedText
};
uint64_t maxFileBytes(FileKind kind);

// A file opened for reading under the one rule every read by name follows: opened without
// blocking (a named pipe with no writer would wait for ever), taken only when it is a regular
// file (a device never ends) and only when its size is within the bound of its kind. Whatever
// breaks the rule counts as a file that cannot be read.
class ReadableFile {
 public:
  static std::optional<ReadableFile> open(std::string_view path, FileKind kind);
  ReadableFile(ReadableFile&& other) noexcept;
  ReadableFile& operator=(ReadableFile&& other) noexcept;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  uint64_t size() const { return m_size; }
  int64_t modifiedNs() const { return m_modifiedNs; }
  const std::filesystem::path& native() const { return m_native; }
  // For readers that stream the file themselves; it stays owned by this object.
  int descriptor() const { return m_fd; }
  // The whole file, never more than the bound of its kind; empty when a read fails.
  std::optional<std::string> readAll() const;
  // Up to `bytes` bytes from the start.
  std::string readHead(size_t bytes) const;

 private:
  ReadableFile(int fd, uint64_t size, int64_t modifiedNs, uint64_t limit,
               std::filesystem::path native);
  int m_fd = -1;
  uint64_t m_size = 0;
  int64_t m_modifiedNs = 0;
  uint64_t m_limit = 0;
  std::filesystem::path m_native;
};

bool fileExists(std::string_view path);  // an existing file that is not a directory
bool directoryExists(std::string_view path);
bool anyExists(std::string_view path);
// Whether the file can be read as `kind` under the rule above; for files that a library opens
// by name after us.
bool isReadableFile(std::string_view path, FileKind kind);
// The whole file under the rule above. A script's label index is bounded as its script.
std::optional<std::string> readFile(std::string_view path, FileKind kind = FileKind::Script);
bool writeFile(std::string_view path, std::string_view bytes);
bool makeDirectory(std::string_view path);
bool removeFile(std::string_view path);
// Names (Windows-1252) of the entries of a directory; empty when it cannot be read.
std::vector<std::string> listDirectory(std::string_view path);
// Whether a directory lists at least one entry (it is not read further).
bool directoryHasEntries(std::string_view path);
// Entries of a directory whose names match a DOS pattern such as "*.PRX", case-insensitively.
std::vector<std::string> findEntries(std::string_view directory, std::string_view pattern);
// A file written block by block, as copies to removable media are: every write counts against
// the capacity of the drive that holds the file.
class FileWriter {
 public:
  FileWriter() = default;
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Creates or truncates the file; false when it cannot be created.
  bool create(std::string_view path);
  // False when the medium is full or the write fails; nothing of the block is then counted.
  bool write(std::string_view bytes);
  // Flushes and closes; false when the last bytes could not be written.
  bool close();
  // Closes and deletes what was written, after a failed copy.
  void removePartial();

 private:
  std::FILE* m_file = nullptr;
  std::filesystem::path m_native;
  std::optional<uint64_t> m_spaceLeft;
};

// Native path back to Windows-1252 text for scripts, traces and messages.
std::string fromNative(const std::filesystem::path& native);

}  // namespace dosfs

// A DOS pattern with "*" and "?" matched case-insensitively.
bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace mobi
