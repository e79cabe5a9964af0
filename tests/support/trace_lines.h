#pragma once
// Trace lines that many tests expect: the quit question, run-time errors and message boxes.

#include <initializer_list>
#include <string>
#include <vector>

namespace mobi::test {

// The quit question's box, without the arrow and the chosen button.
inline std::string quitQuestionBox() {
  return "msgbox icon=3 default=2 buttons=\" &ja | &nein \" text=\"M\xC3\xB6"
         "chten Sie wirklich das Programm|beenden (ja oder nein)\"";
}

// The quit question, up to and including the arrow; the chosen button follows.
inline std::string quitQuestionTrace() { return quitQuestionBox() + " -> "; }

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

// The trace without the lines that start with one of the prefixes ("control ", "window ", ...),
// so that a test can read the control flow alone.
inline std::vector<std::string> traceWithout(const std::vector<std::string>& lines,
                                             std::initializer_list<const char*> prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    bool drop = false;
    for (const char* prefix : prefixes) drop = drop || line.rfind(prefix, 0) == 0;
    if (!drop) kept.push_back(line);
  }
  return kept;
}

}  // namespace mobi::test
