/*
 * Builds the messages for failed compiles and leaves showing them to the caller; the icon keeps
 * its default.
 */
#include "compiler/compile_feedback.h"

#include "common/cp1252.h"
#include "common/numbers.h"

namespace mobi::compiler {

CompileMessage missingSheetMessage(std::string_view path) {
  CompileMessage m;
  m.text = "folgendes Blatt wurde nicht gefunden:|" + std::string(path);
  m.buttons = " &Weiter ";
  return m;
}

CompileMessage noSheetMessage() {
  CompileMessage m;
  m.code = 20;
  m.text = fromUtf8(
      "Es gehört noch kein Blatt zum aktuellen Projekt!|Speichern Sie das aktuelle Blatt erst ab!");
  m.buttons = " &OK ";
  return m;
}

CompileMessage fileErrorMessage(int errorNumber, int locationCode, std::string_view path) {
  CompileMessage m;
  m.code = 0;
  // Error 75 at location 3 reads "Systemfehler Nr.:75|3|ist Aufgetreten!".
  m.text = "Systemfehler Nr.:" + formatInt(errorNumber) + "|" + formatInt(locationCode) +
           "|ist Aufgetreten!";
  m.buttons = " &OK ";
  // The box text omits the path, so only detail tells which file failed.
  m.detail = std::string(path);
  return m;
}

}  // namespace mobi::compiler
