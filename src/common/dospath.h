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

namespace mobi {

// Drive letter -> directory. By default C: is "/"; MOBI_DRIVES adds or replaces letters
// ("D=/media/cdrom;E=/mnt/stick"). A drive may carry a capacity in bytes
// ("A=/media/floppy:1457664"): writes through this layer that would take its directory beyond it
// fail as on a full medium, so a directory can stand in for a diskette.
class DriveTable {
 public:
  DriveTable();  // C: -> "/" only
  static DriveTable fromEnvironment();

  // The table every file access of this program uses.
  static DriveTable& current();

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

 private:
  // The drive whose root holds a native path most closely and the length of that root.
  std::pair<char, size_t> closestDrive(const std::filesystem::path& native) const;

  std::map<char, std::filesystem::path> m_roots;
  std::map<char, uint64_t> m_capacities;
  char m_currentDrive = 'C';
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

bool fileExists(std::string_view path);  // an existing file that is not a directory
bool directoryExists(std::string_view path);
bool anyExists(std::string_view path);
std::optional<std::string> readFile(std::string_view path);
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
