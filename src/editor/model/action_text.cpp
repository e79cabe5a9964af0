/*
 * Splits action texts into number and parameter, joins them again and gives the list name of an
 * action. Parsing keeps only the first two fields, so a text with a second comma comes back
 * shorter from formatActionText, and an empty text comes back as "0,". The number is not checked
 * against the known range while parsing; actionName does that for itself.
 */
#include "editor/model/action_text.h"

#include <array>

#include "common/cp1252.h"
#include "common/numbers.h"

namespace mobi {

ActionText parseActionText(std::string_view text) {
  text = trimBlanks(text);
  ActionText action;
  if (text.empty()) return action;
  size_t first = text.find(',');
  // Without a comma first is npos and substr takes the whole text, so "6" gives number 6.
  action.number = argInt32(text.substr(0, first));
  if (first == std::string_view::npos) return action;
  std::string_view rest = text.substr(first + 1);
  action.parameter = std::string(rest.substr(0, rest.find(',')));
  return action;
}

std::string formatActionText(const ActionText& action) {
  return formatInt(action.number) + "," + action.parameter;
}

bool actionTakesParameter(int32_t number) {
  return number >= kActionJumpBy && number != kActionKillEvent;
}

std::string actionName(int32_t number) {
  // The position in the array is the action number, so the order must follow ActionNumber.
  static constexpr std::array<std::string_view, kActionCount> kNames{
      "keine Aktion",
      "ein Blatt vor",
      "ein Blatt zurück",
      "erstes Blatt",
      "letztes Blatt",
      "Blatt drucken",
      "Programmende",
      "springe um x Blätter...",
      "spiele Sound...",
      "zeige Grafik...",
      "zeige Video...",
      "zeige Animation...",
      "Nachrichtenfenster...",
      "führe Programm aus...",
      "rufe Hilfesystem auf...",
      "KILLEVENT (Refesh unterbinden)",
      "rufe Unterfenster auf...",
      "springe zu Fenster...",
      "drucke Formular...",
  };
  if (number < 0 || number >= kActionCount) return {};
  return fromUtf8(kNames[static_cast<size_t>(number)]);
}

}  // namespace mobi
