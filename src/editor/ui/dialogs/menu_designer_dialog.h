#pragma once
// "Menü-Designer": the presentation's menu bar edited as a one-column table of rows, stored as
// the project list's "MENU=" record.

#include <functional>
#include <string>

#include "editor/model/sheet_model.h"
#include "editor/ui/dialogs/action_definition.h"

class QWidget;

namespace mobi::editor {

// Defines a row's action in place: true when the author confirmed a new action text.
using ActionDefiner = std::function<bool(QWidget* parent, std::string& action)>;

// Opens the designer on the model's project list. "OK" appends the new "MENU=" record as the
// last record of the list; "Abbruch" and the close box leave the list as it was, byte for byte.
// A failure inside the designer closes it, puts the "MENU=" record found on opening back and is
// thrown on to the caller's error trap. Without a definer the rows' actions are defined with
// the action definition on the project's sheets.
void runMenuDesigner(QWidget* parent, SheetModel& model, const ProjectSheets& sheets,
                     const ActionDefiner& define = {});

}  // namespace mobi::editor
