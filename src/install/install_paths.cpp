/*
 * Derives the installation directory from the field's text and maps native directories to DOS
 * paths that end in a separator.
 */
#include "install/install_paths.h"

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/system_dirs.h"

namespace mobi::install {

std::string installationDirectory(std::string_view field, std::string_view defaultDirectory) {
  std::string dir = trimmed(field);
  if (!dir.empty() && dir.back() == '\\') dir.pop_back();
  // An empty field yields the default alone; "C:\APP\" keeps six characters and stays "C:\APP".
  if (dir.size() < 3) dir += defaultDirectory;
  return dir;
}

std::string dosDirectory(const std::string& nativeDirectory) {
  std::string dos = DriveTable::inUse().dosPathOf(std::filesystem::path(nativeDirectory));
  // A root like "A:\" gets no second separator.
  if (dos.empty() || (dos.back() != '\\' && dos.back() != '/')) dos += '\\';
  return dos;
}

std::string sourceDirectory() { return dosDirectory(programDirectory()); }

std::string windowsDirectoryPath() { return dosDirectory(windowsDirectory()); }

}  // namespace mobi::install
