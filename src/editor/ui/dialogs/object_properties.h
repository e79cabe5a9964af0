#pragma once
// "&Eigenschaften ändern" of the object menu: the property dialog of a record, picked by its key.

#include <optional>
#include <string>

#include "editor/ui/dialogs/action_definition.h"
#include "editor/ui/dialogs/text_dialogs.h"

class QWidget;

namespace mobi::editor {

// The rebuilt record when the author confirms; nothing when cancelled or when the record's kind
// has no property dialog.
std::optional<std::string> editObjectProperties(QWidget* parent, const std::string& record,
                                                const ProjectSheets& sheets);

}  // namespace mobi::editor
