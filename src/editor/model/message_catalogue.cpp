/*
 * Builds a complete message from a code, a button set and an optional path, with the text in
 * German. Inside a text "|" separates the lines, and in the button captions it separates the
 * buttons. Only the cases that name a sheet, a file or a drive use the path.
 */
#include "editor/model/message_catalogue.h"

#include "common/cp1252.h"

namespace mobi {

std::string buttonCaptions(ButtonSet buttons) {
  switch (buttons) {
    case ButtonSet::Ok: return " &OK ";
    case ButtonSet::Cancel: return " &Abbruch ";
    case ButtonSet::YesNo: return " &Ja | &Nein ";
    case ButtonSet::YesNoCancel: return " &Ja | &Nein | &Abbruch ";
  }
  // Reached only by a value outside the enumerators, which then gets the single OK button.
  return " &OK ";
}

Message catalogueMessage(MessageCode code, ButtonSet buttons, std::string_view path) {
  Message m;
  m.code = static_cast<int>(code);
  m.buttons = buttons;
  // Stop is the icon unless a case below replaces it.
  m.icon = MessageIcon::Stop;
  // The literals are UTF-8 source text; the catalogue hands out Windows-1252 like every text.
  switch (code) {
    case MessageCode::NoTextEntered:
      m.text = "Sie haben noch keinen Text|             eingegeben!";
      break;
    case MessageCode::NoParameterNeeded:
      m.text = fromUtf8("Für diese Aktion werden keine weitere|        Aktionszusätze benötigt!");
      break;
    case MessageCode::ParameterNeeded:
      m.text = fromUtf8("  Für diese Aktion müssen Sie|einen Aktionszusatz definieren!");
      break;
    case MessageCode::ArgumentsOnlyForPrograms:
      // The adjacent literals join into one text without any separator, so the blank after "um"
      // keeps two words apart and only "|" starts a new line.
      m.text = fromUtf8(
          "Diese Funktion wird nur für die Aktion|'Programm ausführen' benötigt, um "
          "Zusätze|anzugeben (z.B. Editor + Textdatei)");
      m.icon = MessageIcon::Exclamation;
      break;
    case MessageCode::TooManySheets:
      m.text = fromUtf8(
          "Schließen Sie bitte ein Blatt, da gleichzeitig|nicht mehr als 20 Blätter bearbeitet "
          "werden|können!");
      break;
    case MessageCode::ProjectChanged:
      m.text = fromUtf8(
          "Sie haben das aktuelle Projekt verändert|möchten Sie die Änderungen speichern ?");
      break;
    case MessageCode::SheetChanged:
      m.text =
          fromUtf8("Sie haben das aktuelle Blatt verändert|möchten Sie die Änderungen speichern ?");
      break;
    case MessageCode::RemoveSheetFromProject:
      // The path is joined outside fromUtf8 and copied byte for byte, so it has to arrive in
      // Windows-1252 already.
      m.text = "      Wollen Sie wirklich das Blatt|" + std::string(path) + "|" +
               "       aus dem Projekt entfernen ?";
      m.icon = MessageIcon::Exclamation;
      break;
    case MessageCode::FileNotFound:
      m.text = "konnte Datei nicht finden|" + std::string(path);
      break;
    case MessageCode::InsertDiskette:
      // Here path is the drive to be named at the end of the sentence, not a file.
      m.text = "Legen Sie bitte eine formatierte|Diskette in Laufwerk " + std::string(path);
      break;
    case MessageCode::PackageIncomplete:
      m.text = fromUtf8("Projekt ist nicht vollständig!|Fehler beim kopieren (Datenträger voll?)");
      break;
    case MessageCode::CompressionFailed:
      m.text = "ACHTUNG: es ist ein Fehler beim|komprimieren aufgetreten ?!|Temp-Platte voll ?????";
      break;
  }
  // A code without a case keeps the default text of Message, together with the number, the buttons
  // and the Stop icon set above.
  return m;
}

}  // namespace mobi
