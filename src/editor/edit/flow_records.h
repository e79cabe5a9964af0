#pragma once
// The flow records a presentation runs through: wait, jump label, jump and transition. The
// functions turn what the author typed or picked into the record to append (empty: nothing is
// inserted); appendFlowRecord (sheet_edits.h) appends it and clears the selection.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mobi {

// "&Warten...": the input box. Texts are Windows-1252.
std::string waitInputTitle();
std::string waitInputPrompt();
// "WAIT_TIME(" + the text as typed + ")" when the text reads as a number other than 0.
std::string waitRecordFor(std::string_view typed);

// "Mar&ke einfügen...": the input box.
std::string labelInputTitle();
std::string labelInputPrompt();
// "[" + the input as typed + "]"; nothing for an input that is blank or, blanks removed and in
// upper case, "START" or "ENDE".
std::string labelRecordFor(std::string_view typed);

// "&Sprung einfügen..." (dialog "Sprungmarke wählen"): "ENDE" first, then every record of the
// sheet that begins with "[" (blanks removed at both ends), in sheet order, brackets included.
std::string jumpDialogTitle();
inline constexpr std::string_view kJumpHelp = "Sprung_einfuegen";
std::vector<std::string> jumpTargets(std::string_view content);
// "GOTO(ENDE)" for "ENDE", else "GOTO(" + the name between the entry's brackets + ")".
std::string jumpRecordFor(std::string_view entry);

// "&Ausblendung..." (dialog "Ausblendung wählen"): the nine effects, numbered from 0.
inline constexpr int kTransitionEffectCount = 9;
std::string transitionDialogTitle();
inline constexpr std::string_view kTransitionHelp = "Ausblendung";
// The list entries in order (Windows-1252).
std::vector<std::string> transitionEffectNames();
// How many colours the effect asks for: 2 for the gradient, 1 for effects 3 to 8, else 0. Each
// colour chooser opens with black.
int transitionColoursAsked(int effect);

// The colours of the last transition inserted, editor-wide; 0 until one is chosen.
struct TransitionColours {
  int32_t colour1 = 0;
  int32_t colour2 = 0;
};
// "AUSBLENDEN(" effect ",.02," colour 1 "," colour 2 ",10)". The chosen colours replace the
// first ones of the last transition; those not asked for keep their values. Empty for an
// effect outside 0 to 8.
std::string transitionRecordFor(int effect, std::span<const int32_t> chosen,
                                TransitionColours& last);

}  // namespace mobi
