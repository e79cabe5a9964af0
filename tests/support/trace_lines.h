#pragma once
// Trace lines that many tests expect: the quit question, run-time errors and message boxes.

#include <string>

namespace mobi::test {

// The quit question, up to and including the arrow; the chosen button follows.
inline std::string quitQuestionTrace() {
  return "msgbox icon=3 default=2 buttons=\" &ja | &nein \" text=\"M\xC3\xB6"
         "chten Sie wirklich das Programm|beenden (ja oder nein)\" -> ";
}

// The run-time error box; text is the number and what follows it ("3|Befehl unbekannt!|(X)").
inline std::string runtimeErrorTrace(const std::string& text) {
  return "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E" + text + "\" -> 1";
}

// A box with one button, answered with it.
inline std::string oneButtonBoxTrace(const std::string& text, const std::string& button,
                                     int icon = 1) {
  return "msgbox icon=" + std::to_string(icon) + " default=1 buttons=\"" + button + "\" text=\"" +
         text + "\" -> 1";
}

}  // namespace mobi::test
