/*
 * Turns what was typed or picked in the flow dialogs into record text and supplies the texts and
 * lists those dialogs show. An empty result means that nothing is to be inserted. The one state
 * carried between calls is the caller's TransitionColours, which transitionRecordFor reads and
 * updates.
 */
#include "editor/edit/flow_records.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "editor/model/object_record.h"

namespace mobi {

std::string waitInputTitle() { return "Wie lange soll gewartet werden"; }

std::string waitInputPrompt() {
  return "Bitte Zeit in sec angeben, mit -1 (minus eins) warten auf Tastendruck";
}

std::string waitRecordFor(std::string_view typed) {
  if (parseNumber(typed) == 0) return {};
  return writeRecord(WaitRecord{std::string(typed)});
}

std::string labelInputTitle() { return fromUtf8("Sprungmarke einfügen"); }

std::string labelInputPrompt() {
  return "Geben Sie den Namen der Sprungmarke ein (nicht START oder ENDE), Abbruch mit ohne "
         "Eingabe";
}

std::string labelRecordFor(std::string_view typed) {
  // The trimmed upper-case copy serves the test alone: " start " is refused, while " Ziel " goes
  // into the record with its blanks.
  std::string name = upperCase(trimBlanks(typed));
  if (name.empty() || name == "START" || name == "ENDE") return {};
  return writeRecord(LabelRecord{std::string(typed)});
}

std::string jumpDialogTitle() { return fromUtf8("Sprungmarke wählen"); }

std::vector<std::string> jumpTargets(std::string_view content) {
  std::vector<std::string> targets{"ENDE"};
  for (std::string_view record : splitRecords(content)) {
    std::string_view label = trimBlanks(record);
    if (!label.empty() && label.front() == '[') targets.emplace_back(label);
  }
  return targets;
}

std::string jumpRecordFor(std::string_view entry) {
  if (entry == "ENDE") return "GOTO(ENDE)";
  std::string_view name = entry;
  if (!name.empty() && name.front() == '[') name.remove_prefix(1);
  // The last bracket closes the name, so "[A]B]" gives "A]B". An entry without brackets is taken
  // as it is.
  size_t close = name.rfind(']');
  if (close != std::string_view::npos) name = name.substr(0, close);
  return writeRecord(JumpRecord{std::string(name)});
}

std::string transitionDialogTitle() { return fromUtf8("Ausblendung wählen"); }

std::vector<std::string> transitionEffectNames() {
  // The position in this list is the effect number that transitionColoursAsked and the record use,
  // so the order must not change.
  return {fromUtf8("schwarz füllen"),
          fromUtf8("weis füllen"),
          "Farbverlauf",
          fromUtf8("mit Farbe füllen"),
          fromUtf8("Rechteck innen -> außen"),
          fromUtf8("Rechteck außen -> innen"),
          fromUtf8("Kreis innen -> außen"),
          fromUtf8("Kreis außen -> innen"),
          fromUtf8("Fächer")};
}

int transitionColoursAsked(int effect) {
  if (effect == 2) return 2;
  return effect >= 3 && effect <= 8 ? 1 : 0;
}

std::string transitionRecordFor(int effect, std::span<const int32_t> chosen,
                                TransitionColours& last) {
  // Checked first so that an invalid effect leaves the remembered colours alone.
  if (effect < 0 || effect >= kTransitionEffectCount) return {};
  int asked = transitionColoursAsked(effect);
  // With 255 and 128 remembered, effect 3 and the choice 7 write 7 and 128. A missing choice keeps
  // the old colour.
  if (asked >= 1 && chosen.size() >= 1) last.colour1 = chosen[0];
  if (asked >= 2 && chosen.size() >= 2) last.colour2 = chosen[1];
  TransitionRecord r;
  r.effect = effect;
  r.colour1 = last.colour1;
  r.colour2 = last.colour2;
  return writeRecord(r);
}

}  // namespace mobi
