#pragma once
// The property dialogs of push, check and radio buttons, list and combo boxes and action fields.
// Each opens on an object record and, when the author confirms, returns the rebuilt record; a
// cancelled dialog returns nothing and the record stays exactly as it was.

#include <optional>
#include <string>

#include "editor/ui/dialogs/action_definition.h"

class QWidget;

namespace mobi::editor {

// "Schaltereigenschaften" of a text or picture push button ("BUTTON0=", "BUTTON3=").
std::optional<std::string> editPushButton(QWidget* parent, const std::string& record,
                                          const ProjectSheets& sheets);

// "Schaltereigenschaften" of a check or radio button ("BUTTON1=", "BUTTON2=").
std::optional<std::string> editCheckOrRadioButton(QWidget* parent, const std::string& record);

// "Eigenschaften" of a list or combo box ("BUTTON4=", "BUTTON5="): its entries with an action
// each, at most kMaxListEntries.
inline constexpr int kMaxListEntries = 1000;
std::optional<std::string> editListBox(QWidget* parent, const std::string& record,
                                       const ProjectSheets& sheets);

// An action field ("BUTTON6="): the action definition straight on its action.
std::optional<std::string> editActionField(QWidget* parent, const std::string& record,
                                           const ProjectSheets& sheets);

}  // namespace mobi::editor
