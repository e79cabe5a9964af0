/*
 * Turns the menu record into numbered script slots and their handlers. The first function writes
 * the slots and returns one action text for each; the second takes a list position as the slot
 * number. The list must therefore reach it in unchanged order.
 */
#include "compiler/menu_section.h"

#include "common/cp1252.h"
#include "common/numbers.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"

namespace mobi::compiler {

std::vector<std::string> writeMenuLines(ScriptText& out, std::string_view record) {
  std::vector<std::string> actions;
  size_t key = upperCase(record.substr(0, 22)).find(kMenuKey);
  if (key == std::string::npos) return actions;
  std::string_view rest = record.substr(key + kMenuKey.size());
  if (isBlank(rest)) return actions;
  int k = 0;
  auto item = [&](std::string_view piece) {
    if (isBlank(piece)) return;
    bool entry = piece.substr(0, 2) == "- ";
    // A piece without "- " is a title, and an empty slot first closes the menu before it. "A{}|-
    // B{5}|C{}" gives slots 0 A, 1 B, 2 empty and 3 C.
    if (!entry && k > 0) {
      out.lineOf("MENU(", formatInt(k), ",)");
      actions.emplace_back();
      ++k;
    }
    if (entry) piece.remove_prefix(2);
    size_t open = piece.find('{');
    std::string_view action;
    if (open != std::string_view::npos) {
      action = piece.substr(open + 1);
      if (!action.empty() && action.back() == '}') action.remove_suffix(1);
    }
    // Every slot keeps its place in the action list, an item without braces too, so that the
    // handler of each slot stands under its own number.
    actions.emplace_back(action);
    out.lineOf("MENU(", formatInt(k), ",", piece.substr(0, open), ")");
    ++k;
  };
  while (true) {
    // Only "}|" separates items, so a lone "|" stays within its piece.
    size_t end = rest.find("}|");
    if (end == std::string_view::npos) break;
    item(rest.substr(0, end + 1));
    rest.remove_prefix(end + 2);
  }
  item(rest);
  if (k > 0) out.line("MENUINIT()");
  return actions;
}

void writeMenuHandlers(ScriptText& out, const JumpTargets& targets,
                       const std::vector<std::string>& actions) {
  ActionPlace place{ActionSite::Menu, 0, false};
  for (size_t m = 0; m < actions.size(); ++m) {
    out.lineOf("[MENU_", formatInt(static_cast<long long>(m)), "_]");
    std::string_view a = actions[m];
    size_t comma = a.find(',');
    // Everything after the first comma is kept, further commas included.
    std::string_view parameter = comma == std::string_view::npos ? "" : a.substr(comma + 1);
    actionLines(out, targets, place, actionNumberOf(a), parameter);
    // Without this jump, control would run on into the next slot's handler.
    out.line("GOTO(UNTERFESTER_WARTEN)");
  }
}

}  // namespace mobi::compiler
