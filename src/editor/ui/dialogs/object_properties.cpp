/*
 * Routes a record to the dialog that edits its kind, a choice made from the record alone, and
 * passes that dialog's answer on unchanged.
 */
#include "editor/ui/dialogs/object_properties.h"

#include "editor/edit/object_menu.h"
#include "editor/model/record.h"
#include "editor/ui/dialogs/button_dialogs.h"

namespace mobi::editor {

std::optional<std::string> editObjectProperties(QWidget* parent, const std::string& record,
                                                const ProjectSheets& sheets) {
  switch (propertyDialogFor(record)) {
    case PropertyDialog::Text:
      // Texts and text boxes share one dialog, so the record is classified once more to tell them
      // apart. The setter can stay empty because editText returns for both edit calls before it
      // would ask for a rectangle.
      return editText(parent,
                      classifyRecord(record) == RecordKind::TextBox ? TextCall::EditTextBox
                                                                    : TextCall::EditText,
                      record, {});
    case PropertyDialog::ScrollingText: return editScrollingText(parent, record, {});
    case PropertyDialog::PushButton: return editPushButton(parent, record, sheets);
    case PropertyDialog::CheckRadio: return editCheckOrRadioButton(parent, record);
    case PropertyDialog::ListCombo: return editListBox(parent, record, sheets);
    case PropertyDialog::ActionField: return editActionField(parent, record, sheets);
    case PropertyDialog::None: break;
  }
  return std::nullopt;
}

}  // namespace mobi::editor
