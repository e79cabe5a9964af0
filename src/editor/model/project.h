#pragma once
// The project commands on the document model: new, read, write and save the project list of
// slot 50, the change prompt before it is replaced, adding sheets, and storing what the
// properties dialog, the project window and the run-order dialog decided.

#include <string_view>

#include "editor/model/order_lists.h"
#include "editor/model/project_list.h"
#include "editor/model/sheet_model.h"

namespace mobi {

// "Neues Projekt" after the prompt: path "NONAME.PRJ", the new project's properties record,
// saved copy equal to it.
void newProject(SheetModel& model);

// Makes the path the project path and reads the file into slot 50: an empty or unreadable file
// gives an empty project list. ReadFailed tells the caller the file could not be read.
FileResult readProject(SheetModel& model, std::string_view path);

// Writes slot 50 to the project path; the saved copy follows only a successful write.
FileResult writeProject(SheetModel& model);
// "Projekt speichern": writes, or asks for a path while the project is unnamed.
FileResult saveProject(SheetModel& model);
// "Projekt speichern unter": writes under the path and makes it the project path.
FileResult saveProjectAs(SheetModel& model, std::string_view path);

bool isProjectChanged(const SheetModel& model);

// Before "Neues Projekt", "Projekt öffnen" and quitting: message 13 when the project changed
// ("Ja" saves, "Abbruch" stops), then every sheet window is closed with its own prompt.
// Returns false when the command must stop; the windows closed so far stay closed.
bool prepareProjectChange(SheetModel& model);

// "Blatt hinzuladen": loads the sheet into a new window and adds its path to the project once.
LoadResult addSheet(SheetModel& model, std::string_view path);

// "&OK" of the properties dialog.
void applyProjectProperties(SheetModel& model, const ProjectProperties& properties);
// "&OK" of the project window.
void applyProjectWindow(SheetModel& model, const ProjectWindowList& list);
// "&Abbruch" of the project window.
void cancelProjectWindow(SheetModel& model, const ProjectWindowList& list);
// "L&aden" of the project window: the sheet window titled with the path becomes the current
// sheet; otherwise the file is loaded into a new window; a missing file shows message 16 and
// changes nothing.
LoadResult openProjectWindowItem(SheetModel& model, std::string_view path);
// "&löschen" of the project window: message 15 asks, and on "Ja" the item leaves the list. The
// sheet file stays on disk. Returns whether the item was removed.
bool deleteProjectWindowItem(SheetModel& model, ProjectWindowList& list, int index);
// "&OK" of the run-order dialog on a sheet: undo copy, new order, repaint.
void applyRunOrder(SheetModel& model, int slot, const RunOrderList& list);

}  // namespace mobi
