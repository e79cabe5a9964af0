/*
 * Shows a pop-up menu and reduces the outcome to one index into the caller's entries, or -1. A
 * single test of whether an entry can be chosen governs greying, the automated answer, the trace
 * text and the check on a person's pick, so these agree. Without automation the menu's own loop
 * waits for a pick; otherwise the menu is only displayed while queued input actions decide.
 */
#include "platform/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/events.h"
#include "platform/qt_text.h"
#include "platform/snapshot.h"
#include "platform/trace.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

bool choosable(const PopupEntry& e) { return e.kind == PopupEntry::Kind::Entry && e.enabled; }

// The text must match exactly, including any "&", and the first of several equal entries wins;
// separators, titles and greyed entries are passed over.
int entryNamed(const std::vector<PopupEntry>& entries, const std::string& text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (choosable(entries[i]) && entries[i].text == text) return static_cast<int>(i);
  return -1;
}

// The input's answer: popup actions until one names an entry that can be chosen.
int automatedChoice(const std::vector<PopupEntry>& entries) {
  Automation& automation = detail::liveContext().automation();
  for (;;) {
    automation.deliverEnvironmentActions();
    // Only looked at here and taken further down, once it is known to be a popup action, so any
    // other action stays queued.
    const InputAction* next = automation.next();
    if (!next || next->type != InputAction::Type::Popup) return -1;
    automation.waitForNextDue();
    InputAction action = automation.take();
    if (action.cancel) return -1;
    int chosen = entryNamed(entries, action.text);
    if (chosen >= 0) return chosen;
    trace("ignored " + Trace::quote(action.source));
  }
}

}  // namespace

// Titles are bracketed like greyed entries: title "File", entry "Open", a separator and a greyed
// "Save" give "(File)|Open|-|(Save)".
std::string popupDescription(const std::vector<PopupEntry>& entries) {
  std::string out;
  for (const PopupEntry& e : entries) {
    if (!out.empty()) out += "|";
    if (e.kind == PopupEntry::Kind::Separator)
      out += "-";
    else if (choosable(e))
      out += e.text;
    else
      out += "(" + e.text + ")";
  }
  return out;
}

int popupMenu(int window, int x, int y, const std::vector<PopupEntry>& entries) {
  detail::liveContext().events().processPending();
  const RegisteredWindow* registered = registeredWindow(window);
  QWidget* owner = registered ? registered->client : nullptr;
  QMenu menu(owner);
  // One action is pushed per entry, separators included, so a position in actions is also the
  // index in entries.
  std::vector<QAction*> actions;
  for (const PopupEntry& e : entries) {
    QAction* action = e.kind == PopupEntry::Kind::Separator ? menu.addSeparator()
                                                            : menu.addAction(qtText(e.text));
    action->setEnabled(choosable(e));
    if (e.kind == PopupEntry::Kind::Title) {
      QFont bold = action->font();
      bold.setBold(true);
      action->setFont(bold);
    }
    actions.push_back(action);
  }
  // Without a registered window x and y are taken as screen coordinates.
  const QPoint at = owner ? owner->mapToGlobal(QPoint(x, y)) : QPoint(x, y);
  trace("popup " + Trace::quote(popupDescription(entries)));

  int chosen = -1;
  if (!detail::liveContext().automation().active()) {
    QAction* picked = menu.exec(at);
    for (size_t i = 0; i < actions.size(); ++i)
      if (picked && actions[i] == picked && choosable(entries[i])) chosen = static_cast<int>(i);
  } else {
    // Shown while the input decides, so that a person watching (and --snapshot) sees it.
    menu.popup(at);
    QApplication::processEvents();
    writeSnapshotOf(menu);
    chosen = automatedChoice(entries);
    menu.close();
  }
  trace("popup -> " + (chosen >= 0 ? Trace::quote(entries[chosen].text) : std::string("cancel")));
  return chosen;
}

}  // namespace mobi::platform
