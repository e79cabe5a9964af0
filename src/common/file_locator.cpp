/*
 * Tries a name as written, then without its drive, then on drives C to Z, and last as a bare file
 * name, stopping at the first that exists.
 */
#include "common/file_locator.h"

#include "common/cp1252.h"
#include "common/dospath.h"

namespace mobi {

bool FileLocator::isMarkedUnusable(char letter) const { return m_unusable.test(letter - 'A'); }

// Leaves the probed letter as the current drive, so locate has to put the earlier one back.
bool FileLocator::driveUsable(char letter) {
  DriveTable& drives = DriveTable::inUse();
  if (!drives.setCurrentDrive(letter)) return false;
  std::string root{letter, ':', '\\'};
  return dosfs::directoryHasEntries(root);
}

std::string FileLocator::locate(std::string_view input) {
  std::string name = trimmed(input);
  if (name.empty()) return name;
  if (dosfs::fileExists(name)) return name;

  std::string bare = withoutDrive(name);
  if (bare != name && dosfs::fileExists(bare)) return bare;

  DriveTable& drives = DriveTable::inUse();
  char before = drives.currentDrive();
  std::string found;
  for (char letter = 'C'; letter <= 'Z' && found.empty(); ++letter) {
    if (isMarkedUnusable(letter)) continue;
    if (!driveUsable(letter)) {
      // A drive whose root lists no entries is marked too, and later calls skip it.
      m_unusable.set(letter - 'A');
      continue;
    }
    std::string candidate = std::string(1, letter) + name.substr(1);
    if (dosfs::fileExists(candidate)) found = candidate;
  }
  drives.setCurrentDrive(before);
  if (!found.empty()) return found;

  std::string alone = fileNameOf(name);
  if (dosfs::fileExists(alone)) return alone;
  return name;
}

}  // namespace mobi
