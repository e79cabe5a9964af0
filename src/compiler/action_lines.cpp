#include "compiler/action_lines.h"

#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "editor/model/action_text.h"

namespace mobi::compiler {

JumpTargets::JumpTargets(std::vector<std::string> paths, std::vector<bool> subWindow) {
  m_ordinal.assign(paths.size() + 1, 0);
  for (size_t i = 0; i < paths.size(); ++i) {
    m_upperPaths.push_back(upperCase(paths[i]));
    if (i < subWindow.size() && subWindow[i]) continue;
    m_mainNumbers.push_back(static_cast<int>(i + 1));
    m_ordinal[i + 1] = static_cast<int>(m_mainNumbers.size());
  }
}

JumpTargets JumpTargets::single() {
  JumpTargets t;
  t.m_literal = true;
  t.m_mainNumbers = {1};
  t.m_ordinal = {0, 1};
  return t;
}

// Jumps count in main sheets. While every sub-window sheet stands after the last main sheet,
// the main sheets are numbered 1 to M and this is the plain arithmetic on sheet numbers; with
// sub-window sheets in between, it still lands on a main sheet instead of a label that the
// script does not hold. A sub-window sheet's own number is its sub-window counter, which the
// arithmetic takes as a position among the main sheets, as the plain formula always did.
int JumpTargets::ordinalOf(int number, bool onSubWindow) const {
  if (m_literal || onSubWindow) return number;
  if (number > 0 && number < static_cast<int>(m_ordinal.size()) && m_ordinal[number] > 0)
    return m_ordinal[number];
  return number;
}

int JumpTargets::atOrdinal(int ordinal) const {
  if (m_literal) return ordinal;
  if (m_mainNumbers.empty()) return 0;
  ordinal = std::clamp(ordinal, 1, mainCount());
  return m_mainNumbers[ordinal - 1];
}

int JumpTargets::next(int number, bool onSubWindow) const {
  if (m_mainNumbers.empty()) return 0;
  return atOrdinal(std::min(ordinalOf(number, onSubWindow) + 1, mainCount()));
}

int JumpTargets::previous(int number, bool onSubWindow) const {
  if (m_mainNumbers.empty()) return 0;
  return atOrdinal(std::max(ordinalOf(number, onSubWindow) - 1, 1));
}

int JumpTargets::first() const { return atOrdinal(1); }

int JumpTargets::last() const { return atOrdinal(mainCount()); }

std::string JumpTargets::jumpBy(int number, double x) const {
  if (m_literal) return formatReal(number + x);
  if (m_mainNumbers.empty()) return {};
  double target = ordinalOf(number, false) + x;
  // A jump beyond the first or last sheet, or by a fraction, stops at the sheet it passes.
  double whole = std::trunc(target);
  if (!std::isfinite(whole)) whole = target < 0 ? 1 : mainCount();
  int ordinal = static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(mainCount())));
  return formatInt(atOrdinal(ordinal));
}

int JumpTargets::named(std::string_view name) const {
  std::string wanted = upperCase(trimBlanks(name));
  for (size_t i = 0; i < m_upperPaths.size(); ++i) {
    if (m_upperPaths[i] != wanted) continue;
    int number = static_cast<int>(i + 1);
    // A sub-window sheet has no window label to jump to; it opens with "rufe Unterfenster auf".
    return m_ordinal[number] > 0 ? number : 0;
  }
  return 0;
}

int32_t actionNumberOf(std::string_view actionText) { return toInt32(parseNumber(actionText)); }

std::string_view parameterUpTo(std::string_view parameter, int commas) {
  size_t pos = 0;
  for (int i = 0; i < commas; ++i) {
    size_t comma = parameter.find(',', pos);
    if (comma == std::string_view::npos) return parameter;
    if (i == commas - 1) return parameter.substr(0, comma);
    pos = comma + 1;
  }
  return parameter;
}

namespace {

void jumpTo(ScriptText& out, int number) {
  if (number > 0) out.lineOf("GOTO(FENSTER", formatInt(number), "X)");
}

}  // namespace

void actionLines(ScriptText& out, const JumpTargets& targets, const ActionPlace& place,
                 int32_t action, std::string_view p) {
  const bool menu = place.site == ActionSite::Menu;
  switch (action) {
    case kActionNextSheet:
      if (!menu) jumpTo(out, targets.next(place.number, place.subWindow));
      break;
    case kActionPreviousSheet:
      if (!menu) jumpTo(out, targets.previous(place.number, place.subWindow));
      break;
    case kActionFirstSheet: jumpTo(out, targets.first()); break;
    case kActionLastSheet: jumpTo(out, targets.last()); break;
    case kActionPrintSheet:
      if (!menu) out.line("HARDCOPY()");
      break;
    case kActionQuit: out.line("GOTO(ENDE)"); break;
    case kActionJumpBy:
      if (!menu && !place.subWindow) {
        std::string target = targets.jumpBy(place.number, parseNumber(parameterUpTo(p, 3)));
        if (!target.empty()) out.lineOf("GOTO(FENSTER", target, "X)");
      }
      break;
    case kActionSound: out.lineOf("PLAYSOUND(0,", parameterUpTo(p, 1), ")"); break;
    case kActionGraphic: out.lineOf("PLAYGRAFIK(0,", parameterUpTo(p, 1), ")"); break;
    case kActionVideo: out.lineOf("Befehl_PlayAVI(1,", parameterUpTo(p, 3), ",0,0)"); break;
    case kActionAnimation: out.lineOf("Befehl_PlayANI(1,", parameterUpTo(p, 3), ",0,0)"); break;
    case kActionMessage: out.lineOf("ALERT(1,", parameterUpTo(p, 1), ",1, &OK )"); break;
    case kActionRunProgram: out.lineOf("EXEC(", parameterUpTo(p, 3), ")"); break;
    case kActionHelp: out.lineOf("HILFE(", parameterUpTo(p, 3), ")"); break;
    // Menu items follow the buttons for these three, so that a menu can open a sub-window and
    // reach a named sheet as a button can.
    case kActionKillEvent: out.line("KILLEVENT()"); break;
    case kActionSubWindow: out.lineOf("UFENSTER(", parameterUpTo(p, 3), ")"); break;
    case kActionJumpToSheet: jumpTo(out, targets.named(parameterUpTo(p, 1))); break;
    case kActionPrintForm:
      if (!menu) out.lineOf("PRINTTEXT(", parameterUpTo(p, 3), ")");
      break;
    default: break;
  }
}

}  // namespace mobi::compiler
