/*
 * Reads and edits the project list, a single string of records in which sheet paths stand beside
 * the properties and menu records. A record has no type mark of its own: whatever is not blank and
 * contains neither key is a sheet path. The editing functions change the caller's string in place
 * and add at its end. The rest derives window sizes from the properties and converts menu records
 * to rows and back.
 */
#include "editor/model/project_list.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "editor/model/record.h"
#include "editor/model/record_ops.h"

namespace mobi {

// The keys are sought anywhere in an upper-cased copy, so "menu=" in small letters is not taken
// for a path either.
bool isSheetPath(std::string_view record) {
  if (isBlank(record)) return false;
  std::string upper = upperCase(record);
  return upper.find(kPropertiesKey) == std::string::npos &&
         upper.find(kMenuKey) == std::string::npos;
}

std::vector<std::string> sheetPaths(std::string_view projectList) {
  std::vector<std::string> paths;
  for (std::string_view r : splitRecords(projectList))
    if (isSheetPath(r)) paths.emplace_back(r);
  return paths;
}

bool addSheetPath(std::string& projectList, std::string_view path) {
  // Compared record by record: the path inside a menu action or inside a longer path does not
  // make the sheet part of the project.
  if (!isSheetPath(path) || containsExactRecord(projectList, path)) return false;
  appendRecordText(projectList, path);
  return true;
}

void moveSheetPathToEnd(std::string& projectList, std::string_view path) {
  if (!isSheetPath(path)) return;
  // Loops until no copy is left, so duplicates shrink to the one appended below. The path must not
  // be a view into projectList, whose text shifts with each removal.
  while (removeExactRecord(projectList, path)) {
  }
  appendRecordText(projectList, path);
}

ProjectProperties readProjectProperties(std::string_view projectList) {
  std::string record = findRecordText(projectList, kPropertiesKey);
  ProjectProperties p;
  if (record.empty()) return p;
  // The record may come with its separator, which would otherwise become part of the last field.
  if (record.back() == kRecordSeparator) record.pop_back();
  auto text = [&](int n) { return field(record, n - 1, n); };
  auto number = [&](int n) { return argInt32(text(n)); };
  p.width = number(1);
  p.height = number(2);
  p.size = number(3);
  p.title = text(4);
  // A number other than 0 counts as on; buildPropertiesRecord writes it back as 1.
  p.scrollBars = number(5) != 0;
  p.titleBar = number(6) != 0;
  p.closeBox = number(7) != 0;
  return p;
}

std::string buildPropertiesRecord(const ProjectProperties& p) {
  return RecordBuilder(kPropertiesKey)
      .add(std::max(p.width, kMinimumWindowSide))
      .add(std::max(p.height, kMinimumWindowSide))
      .add(p.size)
      .add(p.title)
      .add(p.scrollBars ? 1 : 0)
      .add(p.titleBar ? 1 : 0)
      .add(p.closeBox ? 1 : 0)
      .str();
}

void storeProjectProperties(std::string& projectList, const ProjectProperties& properties) {
  std::string old = findRecordText(projectList, kPropertiesKey);
  // The new record goes to the end and does not take the old one's place.
  if (!old.empty()) removeRecordText(projectList, old);
  appendRecordText(projectList, buildPropertiesRecord(properties));
}

WindowSize windowSizeFor(int32_t size, const ProjectProperties& p, WindowSize screen) {
  switch (static_cast<WindowSizeEntry>(size)) {
    case WindowSizeEntry::FullSize: return screen;
    case WindowSizeEntry::FreeFormat: return {p.width, p.height};
    case WindowSizeEntry::Vga: return {640, 480};
    case WindowSizeEntry::Svga: return {800, 600};
    case WindowSizeEntry::Xga: return {1024, 768};
  }
  // A size number outside the known entries is treated like the free format.
  return {p.width, p.height};
}

// Raises each side to the minimum, whichever entry was chosen: a free format of width 0 gets
// kMinimumWindowSide.
WindowSize windowSizeForChosenEntry(int32_t size, const ProjectProperties& p, WindowSize screen) {
  WindowSize s = windowSizeFor(size, p, screen);
  return {std::max(s.width, kMinimumWindowSide), std::max(s.height, kMinimumWindowSide)};
}

std::vector<MenuRow> readMenuRecord(std::string_view record) {
  std::vector<MenuRow> rows;
  // Only the first 22 characters are searched, so the key inside a later menu text is not mistaken
  // for the start. The offset is then used on the original, which relies on upperCase keeping the
  // length.
  size_t key = upperCase(record.substr(0, 22)).find(kMenuKey);
  if (key == std::string::npos) return rows;
  std::string_view rest = record.substr(key + kMenuKey.size());
  while (true) {
    // A row ends at "}|", so a lone "}" or "|" stays inside it. "Datei{}|Ende{x}|" gives "Datei"
    // without action and "Ende" with "x"; text behind the last "}|" is dropped.
    size_t end = rest.find("}|");
    if (end == std::string_view::npos) break;
    std::string_view piece = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    if (isBlank(piece)) continue;
    size_t open = piece.find('{');
    MenuRow row;
    // Without a brace, open is npos and the whole piece becomes the text, with an empty action.
    row.text = std::string(piece.substr(0, open));
    if (open != std::string_view::npos) row.action = trimmed(piece.substr(open + 1));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string buildMenuRecord(const std::vector<MenuRow>& rows) {
  RecordBuilder b(kMenuKey);
  // The last row gets its "}|" too, since readMenuRecord would drop a row without it.
  for (const MenuRow& row : rows) b.append(row.text + "{" + row.action + "}|");
  return b.str();
}

}  // namespace mobi
