#include "editor/ui/dialogs/object_properties.h"

#include "editor/model/record.h"
#include "editor/ui/dialogs/button_dialogs.h"

namespace mobi::editor {

std::optional<std::string> editObjectProperties(QWidget* parent, const std::string& record,
                                                const ProjectSheets& sheets) {
  switch (classifyRecord(record)) {
    case RecordKind::Text: return editText(parent, TextCall::EditText, record, {});
    case RecordKind::TextBox: return editText(parent, TextCall::EditTextBox, record, {});
    case RecordKind::ScrollingText: return editScrollingText(parent, record, {});
    default: return editButtonRecord(parent, record, sheets);
  }
}

}  // namespace mobi::editor
