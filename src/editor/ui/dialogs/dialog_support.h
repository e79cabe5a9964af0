#pragma once
// What the editor's property dialogs share: their look, their help button, the catalogue's
// messages and the file choosers of the editor.

#include <QString>
#include <string>
#include <string_view>

#include "editor/model/message_catalogue.h"

class QBoxLayout;
class QDialog;
class QPushButton;

namespace mobi::editor {

// Windows-1252 text to and from Qt.
QString q(std::string_view cp1252);
std::string cp(const QString& text);

// Gives a dialog the editor's look: its title, the dialog font, a title bar with a close box.
void setUpDialog(QDialog& dialog, std::string_view title);
// Makes the editor's dialog font the program's, so that the input box, the message boxes and
// the shell's own dialogs speak in it too.
void useEditorDialogFont();

// A "&Hilfe" button that opens the keyword's topic in the editor's help.
QPushButton* helpButton(std::string_view keyword);
// A button that Return does not press (only the confirm button is the default); the caption
// is UTF-8 source text.
QPushButton* plainButton(const char* utf8);

// The row under every dialog: the confirm button (the default, its caption given), "&Hilfe" on
// the keyword and "&Abbruch", which cancels the dialog. Returns the confirm button.
QPushButton* addConfirmRow(QDialog& dialog, QBoxLayout* layout, std::string_view confirm,
                           std::string_view keyword);

// The editor's help file.
std::string editorHelpFile();

// Shows a message of the catalogue; returns the pressed button, 1 for the first.
int showMessage(MessageCode code, ButtonSet buttons = ButtonSet::Ok, std::string_view path = {});

}  // namespace mobi::editor
