#pragma once
// .LZH archives: the packager adds files to them, the installers expand them into a directory.
// Members are written with -lh5- (or stored with -lh0- when that is not smaller) under level 0
// or level 1 headers, which the archive readers of the old platform understand. Expansion
// writes nothing outside the target directory: a member name that is absolute, carries a drive
// letter or "..", or leads through a symbolic link is refused and reported. Paths are
// Windows-1252 text resolved through the DOS path layer.

#include <string>
#include <string_view>
#include <vector>

namespace mobi::platform {

enum class AppendResult {
  Ok,
  SourceMissing,       // no such file, or not readable
  NameNotStorable,     // the file name cannot go into a member header
  TooLarge,            // larger than the 32-bit sizes of a member header
  ArchiveDamaged,      // an existing archive whose members cannot be walked; left unchanged
  ArchiveNotWritable,  // the archive cannot be created or replaced
};

// Adds the source file to the archive under the part of its path after the last "\", creating
// the archive when it does not exist. An existing member of that name stays; on expansion the
// later one wins. The archive is rebuilt beside its final name and renamed into place, so a
// failure leaves it as it was.
AppendResult appendToArchive(std::string_view archivePath, std::string_view sourcePath,
                             int headerLevel = 1);

struct ExpandReport {
  bool archiveRead = false;          // the archive could be opened and the target directory exists
  std::vector<std::string> written;  // member names as stored, in archive order
  std::vector<std::string> refused;  // names that would leave the target or are links
  std::vector<std::string> damaged;  // members whose data failed the check or could not be written

  bool complete() const { return archiveRead && refused.empty() && damaged.empty(); }
};

// Expands every member of the archive into the target directory (which must exist), creating
// the subdirectories members name. Files are replaced only after their data passed the
// archive's check; a damaged member leaves no file behind.
ExpandReport expandArchive(std::string_view archivePath, std::string_view targetDirectory);

// The same for an archive held in memory.
ExpandReport expandArchiveBytes(std::string_view archive, std::string_view targetDirectory);

}  // namespace mobi::platform
