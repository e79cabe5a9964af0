#pragma once
// The flow dialogs that pick from a list: "Sprungmarke wählen" and "Ausblendung wählen". Each
// returns the record to append, or nothing when the author inserted nothing.

#include <string>
#include <string_view>

#include "editor/edit/flow_records.h"

class QWidget;

namespace mobi::editor {

// "GOTO(ENDE)" or "GOTO(" label ")" for a jump label of the sheet's content.
std::string chooseJumpRecord(QWidget* parent, std::string_view content);

// "AUSBLENDEN(" ... for the chosen effect, its colours asked with the chooser; the colours of
// the last transition follow what was chosen.
std::string chooseTransitionRecord(QWidget* parent, TransitionColours& last);

}  // namespace mobi::editor
