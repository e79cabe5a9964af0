/*
 * Prepares the values of the packaging assistant: default installer texts, cleaned-up entries and
 * the order of its pages. The two page functions mirror each other and must be changed together.
 */
#include "packager/assistant_values.h"

#include "common/cp1252.h"
#include "common/field.h"
#include "editor/model/project_list.h"
#include "editor/model/record_ops.h"

namespace mobi::packager {

using compiler::kOptionNoLinkedFiles;
using compiler::kOptionOwnDirectories;
using compiler::kOptionScriptOnly;

// A non-blank first line counts as already filled in, and then all four texts are left alone.
void initialiseInstallerTexts(AssistantValues& values, std::string_view projectList) {
  if (!trimmed(values.installer.line1).empty()) return;
  std::string properties = findRecordText(projectList, kPropertiesKey);
  values.installer.line1 = field(properties, 3, 4);
  values.installer.line2 = "Version 1.0";
  values.installer.directory = "PROJEKT";
  values.installer.group = "MULTIMEDIA";
}

std::string enteredProjectName(std::string_view entered) {
  // The name becomes the file name of the script in the temporary directory, so the characters
  // that would make it a path, or that no file name may hold, are left out.
  std::string name;
  // The cut to 8 comes before the filtering: "AB:C.DEFGH" becomes "AB:C.DEF", then "ABC.DEF" and
  // finally "ABC". The result can be empty.
  for (char c : entered.substr(0, 8))
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) name += c;
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  return trimmed(name);
}

// Drops every space and ends the name with one backslash, so "MY DIR" gives "MYDIR\" here; an
// empty entry stays empty.
std::string enteredDirectoryName(std::string_view entered) {
  std::string name;
  for (char c : entered)
    if (c != ' ') name += c;
  if (!name.empty() && name.back() != '\\') name += '\\';
  return name;
}

// The tests run in ascending order so that skips can chain: from page 1 with only
// kOptionScriptOnly set, 2 becomes 3 and then 5.
int nextPage(int page, int options) {
  int p = page + 1;
  if (p == 2 && (options & (kOptionNoLinkedFiles | kOptionScriptOnly))) p = 3;
  if (p == 3 && !(options & kOptionNoLinkedFiles)) p = 5;
  if (p == 4 && !(options & kOptionOwnDirectories)) p = 5;
  if (p == 6 && (options & kOptionScriptOnly)) p = 7;
  return p;
}

// Page 4 is tested before page 2 for the same chaining: from page 5 with only kOptionScriptOnly
// set, 4 becomes 2 and then 1. Page 0 stays 0.
int previousPage(int page, int options) {
  int p = page > 0 ? page - 1 : 0;
  if (p == 6 && (options & kOptionScriptOnly)) p = 5;
  if (p == 4) {
    if (!(options & kOptionNoLinkedFiles))
      p = 2;
    else if (!(options & kOptionOwnDirectories))
      p = 3;
  }
  if (p == 2 && (options & (kOptionNoLinkedFiles | kOptionScriptOnly))) p = 1;
  return p;
}

}  // namespace mobi::packager
