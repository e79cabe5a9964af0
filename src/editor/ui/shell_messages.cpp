/*
 * Builds the shell's messages as values that showMessage puts into a message box; the help failure
 * bypasses the catalogue and calls the box directly.
 */
#include "editor/ui/shell_messages.h"

#include "common/cp1252.h"
#include "platform/dialogs.h"

namespace mobi::editor {

int showMessage(const Message& m) {
  // Every icon other than Exclamation is shown as the stop icon.
  int icon = m.icon == MessageIcon::Exclamation ? platform::kIconExclamation : platform::kIconStop;
  return platform::messageBox(icon, m.text, 1, buttonCaptions(m.buttons));
}

Message systemErrorMessage(int errorNumber, int locationCode) {
  Message m;
  m.code = 0;
  // Error 5 at location 12 reads "Systemfehler Nr.:5|12|ist Aufgetreten!".
  m.text = "Systemfehler Nr.:" + std::to_string(errorNumber) + "|" + std::to_string(locationCode) +
           "|ist Aufgetreten!";
  return m;
}

Message quitMessage(std::string_view programTitle) {
  Message m;
  m.code = 1;
  m.text = "       Wollen Sie wirklich den|" + std::string(programTitle) + "|" +
           "                   verlassen ?";
  // The other builders here keep the defaults of Message for buttons and icon.
  m.buttons = ButtonSet::YesNo;
  m.icon = MessageIcon::Exclamation;
  return m;
}

Message noSheetInProjectMessage(bool sheetOpen) {
  Message m;
  m.code = sheetOpen ? 19 : 20;
  // Only these literals hold an umlaut, so only they pass through fromUtf8; the others are plain
  // ASCII.
  m.text = sheetOpen ? fromUtf8(
                           "Es gehört noch kein Blatt zum aktuellen Projekt!|"
                           "Speichern Sie das aktuelle Blatt erst ab oder|"
                           "rufen Sie die Funktion 'Seitenansicht' auf!")
                     : fromUtf8(
                           "Es gehört noch kein Blatt zum aktuellen Projekt!|"
                           "Speichern Sie das aktuelle Blatt erst ab!");
  return m;
}

void showHelpFailure() {
  platform::messageBox(platform::kIconStop,
                       "Ich kann die Hilfe nicht starten!| Zu wenig Systemressourcen!!", 1,
                       " &Weiter ");
}

}  // namespace mobi::editor
