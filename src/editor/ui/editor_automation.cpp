// The editor's input verbs of an automated run: menu entries by their texts, toolbar buttons by
// their pictures, the pointer, the sheet windows' activation, close boxes and scroll bars.

#include <signal.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>

#include "common/cp1252.h"
#include "editor/ui/editor.h"
#include "editor/ui/editor_automation.h"
#include "platform/trace.h"

namespace mobi::editor {

namespace {

using platform::InputAction;

// The row of the entry "title|entry" as shown, "&" included; menuRows().size() when none.
size_t menuRowOf(const std::string& title, const std::string& entry, size_t* titleRow) {
  // The rows form one flat list in which a title is followed by its own entries, so an entry
  // belongs to the nearest title above it.
  const auto& rows = menuRows();
  for (size_t t = 0; t < rows.size(); ++t) {
    // Both texts compare byte for byte. A second title with the same text is searched as well when
    // the first one lacks the entry.
    if (rows[t].kind != MenuRow::Kind::Title || menuText(rows[t]) != title) continue;
    for (size_t i = t + 1; i < rows.size() && rows[i].kind != MenuRow::Kind::Title; ++i) {
      if (rows[i].kind == MenuRow::Kind::Entry && menuText(rows[i]) == entry) {
        // The caller's title row is written only on a hit; after a miss it keeps its old value.
        if (titleRow) *titleRow = t;
        return i;
      }
    }
  }
  return rows.size();
}

const ToolbarButton* toolbarButtonOf(const std::string& picture) {
  for (const ToolbarButton& b : toolbarButtons())
    if (picture == b.picture) return &b;
  return nullptr;
}

// The event is only queued here and takes effect when the queue is read. The action's first and
// second numbers become x and y.
void post(platform::EventQueue& events, platform::EventKind kind, int window, const InputAction& a,
          int buttons) {
  platform::Event e;
  e.kind = kind;
  e.window = window;
  e.x = a.first;
  e.y = a.second;
  e.buttons = buttons;
  events.post(e);
}

}  // namespace

// Looks only at existence. A disabled entry or button passes here and makes deliver return false
// later, because that state can change during the run.
std::string unknownEditorTarget(const std::vector<InputAction>& actions) {
  for (const InputAction& a : actions) {
    if (a.type == InputAction::Type::MenuPath &&
        menuRowOf(a.label, a.text, nullptr) >= menuRows().size())
      return "unknown menu entry: " + toUtf8(a.source);
    if ((a.type == InputAction::Type::Toolbar || a.type == InputAction::Type::Hover) &&
        !toolbarButtonOf(a.text))
      return "unknown toolbar button: " + toUtf8(a.source);
  }
  return {};
}

// True means that the action was carried out or queued, not that its effect has already happened;
// false means that the editor could not take it.
bool Editor::deliver(const InputAction& a) {
  using T = InputAction::Type;
  // Tested ahead of the m_running check, so a crash also works while the interpreter runs.
  if (a.type == T::Crash) {
    // As a killed process: nothing is saved, cleaned up or removed.
    ::kill(::getpid(), SIGKILL);
    return true;
  }
  // While the built-in interpreter runs, the player's own verbs and targets take the input.
  if (m_running) return false;
  // Slot 0 stands for no current sheet; the pointer verbs then return false, since they have no
  // window to address.
  const int current = m_model.currentSlot();
  switch (a.type) {
    case T::MenuPath: {
      size_t title = 0;
      size_t row = menuRowOf(a.label, a.text, &title);
      if (row >= menuRows().size()) return false;
      QAction* menu = m_frame->rowAction(title);
      QAction* entry = m_frame->rowAction(row);
      // An entry can be enabled by itself while its menu is not, so both are tested.
      if (!menu->isEnabled() || !entry->isEnabled()) return false;
      entry->trigger();
      return true;
    }
    case T::Toolbar: {
      for (ToolbarPictureButton* b : m_frame->toolbar()) {
        if (a.text != b->button().picture) continue;
        if (!b->isEnabled()) return false;
        // click() runs the connected slots before it returns, so the flag must be set first. The
        // enabled test above keeps it from being set for a press that would do nothing.
        m_pressedByToolbar = true;
        b->click();
        return true;
      }
      return false;
    }
    case T::Hover: {
      const ToolbarButton* b = toolbarButtonOf(a.text);
      if (!b) return false;
      m_callbacks.hover(toolbarHint(*b));
      return true;
    }
    case T::PointerPress:
      if (current == 0) return false;
      // The button stays down for the moves until its release, as in a real drag.
      m_automationButtons = a.buttons;
      post(m_context.events(), platform::EventKind::MouseDown, current, a, a.buttons);
      return true;
    case T::PointerRelease:
      if (current == 0) return false;
      m_automationButtons = 0;
      post(m_context.events(), platform::EventKind::MouseUp, current, a, 0);
      return true;
    case T::Mouse:
      if (current == 0) return false;
      // A full click ends a drag left open by an earlier press, so later moves carry no button.
      m_automationButtons = 0;
      post(m_context.events(), platform::EventKind::MouseDown, current, a, a.buttons);
      post(m_context.events(), platform::EventKind::MouseUp, current, a, 0);
      return true;
    case T::Move:
      if (current == 0) return false;
      // After a press with buttons 1 a move posts 1, after the release 0.
      post(m_context.events(), platform::EventKind::MouseMove, current, a, m_automationButtons);
      return true;
    case T::Activate: {
      SheetWindow* w = m_frame->sheet(a.number);
      if (!w) return false;
      m_frame->mdi()->setActiveSubWindow(w);
      m_callbacks.activated(a.number);
      return true;
    }
    case T::Close: {
      if (a.number != kFrameWindow && !m_frame->sheet(a.number)) return false;
      platform::Event e;
      e.kind = platform::EventKind::Close;
      e.window = a.number;
      m_context.events().post(e);
      return true;
    }
    case T::WindowScroll: {
      SheetWindow* w = m_frame->sheet(a.number);
      if (!w) return false;
      QScrollBar* bar = w->bar(a.vertical);
      // Line and page steps use the bar's own step sizes, while Thumb sets an absolute position;
      // Qt keeps both within the bar's range.
      switch (a.scroll) {
        case platform::ScrollAction::LineDown:
          bar->triggerAction(QScrollBar::SliderSingleStepAdd);
          break;
        case platform::ScrollAction::LineUp:
          bar->triggerAction(QScrollBar::SliderSingleStepSub);
          break;
        case platform::ScrollAction::PageDown:
          bar->triggerAction(QScrollBar::SliderPageStepAdd);
          break;
        case platform::ScrollAction::PageUp:
          bar->triggerAction(QScrollBar::SliderPageStepSub);
          break;
        case platform::ScrollAction::Thumb: bar->setValue(a.thumb); break;
      }
      return true;
    }
    case T::Clipboard:
      // Another program puts plain text on the clipboard.
      QGuiApplication::clipboard()->setText(QString::fromStdString(toUtf8(a.text)));
      return true;
    default: return false;
  }
}

}  // namespace mobi::editor
