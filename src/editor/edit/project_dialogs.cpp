/*
 * Holds the behaviour of the project properties dialog and makes the list texts for the ordering
 * dialog. While the dialog is open, the sides live as edit texts and the chosen entry in
 * sizeEntry; the values in properties stay as read until acceptProjectProperties merges them into
 * a copy. Only the two check boxes write to properties directly.
 */
#include "editor/edit/project_dialogs.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/text_codec.h"

namespace mobi {

std::vector<std::string> windowSizeEntries() {
  // The position in this list is the entry number kept in sizeEntry, so the order must not change.
  return {fromUtf8("volle Größe"), "freies Format", "640 x 480", "800 x 600", "1024 x 768"};
}

ProjectPropertiesDialog openProjectPropertiesDialog(std::string_view projectList,
                                                    WindowSize screen) {
  ProjectPropertiesDialog d;
  d.properties = readProjectProperties(projectList);
  d.sizeEntry = d.properties.size;
  WindowSize size = windowSizeFor(d.properties.size, d.properties, screen);
  d.width = formatInt(size.width);
  d.height = formatInt(size.height);
  return d;
}

void chooseSizeEntry(ProjectPropertiesDialog& d, int entry, WindowSize screen) {
  d.sizeEntry = entry;
  WindowSize size = windowSizeForChosenEntry(entry, d.properties, screen);
  d.width = formatInt(size.width);
  d.height = formatInt(size.height);
}

void setTitleBar(ProjectPropertiesDialog& d, bool on) {
  d.properties.titleBar = on;
  // Together with setCloseBox this keeps a close box from being switched on without a title bar.
  // Unchecking the close box leaves the title bar alone.
  if (!on) d.properties.closeBox = false;
}

void setCloseBox(ProjectPropertiesDialog& d, bool on) {
  d.properties.closeBox = on;
  if (on) d.properties.titleBar = true;
}

ProjectProperties acceptProjectProperties(const ProjectPropertiesDialog& d) {
  ProjectProperties p = d.properties;
  // The minimum is applied only now, so a side may be too small while it is being typed; "50" is
  // stored as 100.
  p.width = std::max(argInt32(d.width), kMinimumWindowSide);
  p.height = std::max(argInt32(d.height), kMinimumWindowSide);
  p.size = d.sizeEntry < 0 ? 0 : d.sizeEntry;
  return p;
}

std::string runOrderItemText(std::string_view record) {
  std::string out;
  // Each character is replaced by exactly one other, so the length stays the same. The text is for
  // display only: a former line break can't be told from a real blank.
  out.reserve(record.size());
  for (char c : record) {
    if (c == kEncodedComma)
      out += ',';
    else if (c == kEncodedLineBreak)
      out += ' ';
    else
      out += c;
  }
  return out;
}

// Order and count are kept, so a row's index is also its record's index.
std::vector<std::string> runOrderItemTexts(const std::vector<std::string>& records) {
  std::vector<std::string> texts;
  texts.reserve(records.size());
  for (const std::string& r : records) texts.push_back(runOrderItemText(r));
  return texts;
}

}  // namespace mobi
