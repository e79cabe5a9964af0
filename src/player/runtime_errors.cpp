/*
 * Supplies the German text for each run-time error number and shows it in a stop box, for missing
 * files as well as for errors reported by number.
 */
#include "player/runtime_errors.h"

#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/numbers.h"
#include "platform/dialogs.h"
#include "player/interpreter.h"

namespace mobi::player {

std::string runtimeErrorText(int number, std::string_view context) {
  std::string c(context);
  switch (number) {
    case 1: return "zu Tiefe Verschachtelung!";
    case 2: return "GOTO: Sprungmarke nicht gefunden!|" + c;
    case 3: return "Befehl unbekannt!|(" + c + ")";
    case 4: return "konnte Datei nicht finden|" + c;
    case 5: return "konnte Grafik nicht laden|" + c;
    // Umlauts are written as single bytes. A hex escape swallows every hex digit after it, so a
    // letter from a to f directly behind one would need the literal split.
    case 6: return "Ein Lauftext ist in einem Unterfenster|nicht m\xF6glich!";
    case 7:
      return "Mirosoft Video f\xFCr Windows ist nicht installiert!|"
             "Um Videos sehen zu k\xF6nnen, m\xFCssen Sie Video|"
             "f\xFCr Windows installieren!|"
             "Auf dieser CD finden Sie das Sie es unter|"
             "im Verzeichnis -> VFW11!";
    default: return {};
  }
}

// Gives the located path, or nothing once the error has been reported; the box names the located
// path, not the name asked for.
std::optional<std::string> Interpreter::locateOrReport(const std::string& name) {
  std::string path = DriveTable::inUse().locator().locate(name);
  if (dosfs::fileExists(path)) return path;
  reportRuntimeError(RuntimeError::FileNotFound, path);
  return std::nullopt;
}

void Interpreter::reportRuntimeError(RuntimeError error, std::string_view context) {
  // The edit view shows no boxes: the author sees the sheet, not the run.
  if (m_flags.editView) return;
  const int number = static_cast<int>(error);
  std::string text =
      "LAUFZEITFEHLER Nr. E" + formatInt(number) + "|" + runtimeErrorText(number, context);
  // The empty text marks an unknown number, and the separator is taken off: "LAUFZEITFEHLER Nr.
  // E9|" loses its last character.
  if (runtimeErrorText(number, {}).empty()) text.pop_back();  // an unknown number: header alone
  platform::messageBox(platform::kIconStop, text, 1, " &OK ");
}

}  // namespace mobi::player
