#pragma once
// The modal dialogs of the editor and the installers. A person answers them; in an automated run
// the input file does: `click`, `type`, `choose`, `key` and `close` go to the dialog's widgets,
// every other action (a message box's answer, a file, a drive) to whatever the dialog opens
// meanwhile or to the program's own deliveries.
//
// Widgets are found by what a person reads: a button by its text ("&" included), an edit field
// or a list by its label (the text before it, else the caption of its group), or by the label
// a dialog gives it with setDialogLabel() where the text before it is not its label.

#include <functional>
#include <string>
#include <string_view>

class QDialog;
class QWidget;

namespace mobi::platform {

// Runs the dialog modally and returns its result (QDialog::Accepted or QDialog::Rejected),
// after giving it the look of dialog_look.h (font, fixed size, Tab order by position).
// Traces `dialog "<title>" open`, the dialog's state after it opened and after each action, and
// `dialog "<title>" close -> "<text of the button that closed it>"` ("" for Escape or the close
// box). Under --snapshot, the dialog is written each time it starts to wait for the user.
int runDialog(QDialog& dialog);

// What happens when the input is used up while a dialog waits for the user: the program's
// handler (the editor ends at once); without one the dialog is cancelled.
void setDialogInputExhaustedHandler(std::function<void()> handler);

// The label under which an edit field or list is found and traced.
void setDialogLabel(QWidget& widget, std::string_view label);
// A text line that shows a value: traced under this key with the line's text as its value. A
// button whose caption starts with the key and shows a value after it ("1.Grafik :A.BMP") is
// traced under the key with the rest as its value, and `click "<key>"` presses it.
void setDialogValueKey(QWidget& line, std::string_view key);

// `dialogstate "<title>" "<key>"="<value>" ...`: every edit field's text under its label, every
// check or radio button as 0 or 1 under its text, every list's selected entry under its label,
// every value line under its key, and every disabled control as "<text or label>"=disabled.
std::string dialogState(QDialog& dialog);

}  // namespace mobi::platform
