#pragma once
// What the three project dialogs need beyond the project list's records (project_list.h,
// order_lists.h, project.h): the properties dialog's coupled check boxes and size list, and the
// texts the ordering dialogs show for their items.

#include <string>
#include <string_view>
#include <vector>

#include "editor/model/project_list.h"

namespace mobi {

// "Projekteigenschaften" while it is open: the record's values and the texts of the two edits.
struct ProjectPropertiesDialog {
  ProjectProperties properties;
  std::string width;   // "breite:"
  std::string height;  // "höhe"
  int sizeEntry = 0;   // the selected entry of the size list, -1 for none
};
inline constexpr std::string_view kProjectPropertiesHelp = "Projekteigenschaften";

// The entries of the size list in order (Windows-1252).
std::vector<std::string> windowSizeEntries();

// Opening: the properties record of the list; the edits show the size of its entry.
ProjectPropertiesDialog openProjectPropertiesDialog(std::string_view projectList,
                                                    WindowSize screen);
// Another entry chosen: the edits show its size, each side below 100 raised to 100.
void chooseSizeEntry(ProjectPropertiesDialog& d, int entry, WindowSize screen);
// "&Titelzeile" unchecked also unchecks "&Schließfeld"; "&Schließfeld" checked also checks
// "&Titelzeile".
void setTitleBar(ProjectPropertiesDialog& d, bool on);
void setCloseBox(ProjectPropertiesDialog& d, bool on);
// "&OK": the properties as stored (the edits read as numbers and raised to 100, no selection
// as size 0); project.h's applyProjectProperties stores them.
ProjectProperties acceptProjectProperties(const ProjectPropertiesDialog& d);

// The line a list shows for a record of the run-order dialog: the codec bytes read back as
// commas, line breaks as blanks (a list row holds one line).
std::string runOrderItemText(std::string_view record);
std::vector<std::string> runOrderItemTexts(const std::vector<std::string>& records);

}  // namespace mobi
