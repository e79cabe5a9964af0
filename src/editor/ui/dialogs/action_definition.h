#pragma once
// The action definition: the one dialog in which an author gives a button, a list entry, an
// action field, a menu row or a sheet one of the 19 actions with its parameter.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace mobi::editor {

// Where the window choosers find the sheets of the project.
struct ProjectSheets {
  std::string projectList;  // slot 50: the sheet paths in order, the properties record, a menu
  // The records of an open sheet window titled with that path (its unsaved changes included),
  // or nothing when no window shows it.
  std::function<std::optional<std::string>(std::string_view path)> openSheet;
};

// Opens "Aktionsdefinition" on the action text; "&OK" replaces it with the new action text and
// returns true, "&Abbruch" leaves it as it was.
bool defineAction(QWidget* parent, std::string& actionText, const ProjectSheets& sheets);

// "&Aktion einfügen...": the action definition on an empty text; the record "AKTION=" + the
// action to append, or empty when nothing is to be inserted (cancelled, or "keine Aktion").
std::string actionRecordToInsert(QWidget* parent, const ProjectSheets& sheets);

// The sheets of the project that the chooser offers: those whose window-properties record
// makes them sub-windows (kind not 0), or main windows (0 or less). A sheet that cannot be read
// counts as a main window.
std::vector<std::string> windowChoices(const ProjectSheets& sheets, bool subWindows);

// "Unterfenster auswählen" or "Hauptfenster auswählen": "&OK" with a selected sheet makes it the
// parameter; without a selection a beep, and the chooser stays; "&Abbruch" empties it.
void chooseWindow(QWidget* parent, bool subWindow, std::string& parameter,
                  const ProjectSheets& sheets);

}  // namespace mobi::editor
