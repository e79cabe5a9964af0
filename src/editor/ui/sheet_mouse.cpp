// The mouse on the sheet windows: selecting with the left button, moving and resizing the
// selection, and point setting for new objects. Each interaction runs a loop of its own on the
// event queue while the rest of the editor waits, and draws its rubber band or outline in XOR
// over the rendered sheet.

#include <QRect>
#include <QWidget>

#include "editor/edit/object_drag.h"
#include "editor/edit/sheet_edits.h"
#include "editor/ui/editor.h"
#include "editor/ui/sheet_xor.h"
#include "platform/dialogs.h"
#include "platform/snapshot.h"
#include "platform/trace.h"

namespace mobi::editor {

namespace {

MouseButtons mouseButtonsOf(int buttons) {
  MouseButtons held = kNoButton;
  if (buttons & platform::kLeftButton) held |= kLeftButton;
  if (buttons & platform::kRightButton) held |= kRightButton;
  return held;
}

}  // namespace

SheetPoint Editor::sheetPointOf(int slot, const platform::Event& e) const {
  const SheetSlot& s = m_model.slot(slot);
  return toSheetPoint(e.x, e.y, s.scrollX, s.scrollY);
}

void Editor::showXor(int slot, const XorUpdate& update) {
  SheetWindow* w = m_frame ? m_frame->sheet(slot) : nullptr;
  if (!w || update.empty()) return;
  const SheetSlot& s = m_model.slot(slot);
  platform::Rect r = xorUpdate(w->canvas()->image(), update, {s.scrollX, s.scrollY});
  if (!r.isEmpty()) w->canvas()->update(QRect(r.left, r.top, r.width(), r.height()));
}

void Editor::toggleHandles(int slot, std::string_view record) {
  SheetWindow* w = m_frame ? m_frame->sheet(slot) : nullptr;
  if (!w || record.empty()) return;
  const SheetSlot& s = m_model.slot(slot);
  platform::Rect r = xorHandles(w->canvas()->image(), record, {s.scrollX, s.scrollY});
  if (!r.isEmpty()) w->canvas()->update(QRect(r.left, r.top, r.width(), r.height()));
}

void Editor::sheetRendered(int slot) {
  if (SheetWindow* w = m_frame ? m_frame->sheet(slot) : nullptr) {
    for (QWidget* control : w->canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      control->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (slot == m_model.currentSlot() && !m_model.selection().empty())
    toggleHandles(slot, m_model.selection());
}

std::optional<HitResult> Editor::selectUnderPointer(int slot, const platform::Event& e) {
  HitResult hit = selectAt(m_model, slot, sheetPointOf(slot, e));
  if (hit.errorStep == 0) return hit;
  platform::messageBox(platform::kIconExclamation, findObjectErrorText(hit.errorStep), 1,
                       kFindObjectErrorButton);
  return std::nullopt;
}

// The right button went to the object menu before this (objectMenuMouse).
void Editor::sheetMouse(const platform::Event& e) {
  m_buttonsHeld = e.buttons;
  const int slot = m_model.currentSlot();
  if (e.kind != platform::EventKind::MouseDown || e.window != slot) return;
  if (e.buttons != platform::kLeftButton) return;
  if (selectUnderPointer(slot, e) && !m_model.selection().empty())
    dragSelection(slot, sheetPointOf(slot, e));
}

std::optional<platform::Event> Editor::nextSheetMouse(int slot,
                                                      const std::optional<Figure>& shown) {
  using platform::EventKind;
  platform::EventQueue& queue = m_context.events();
  for (;;) {
    // Another sheet window made active ends the interaction too.
    if (!m_model.slot(slot).hasWindow || m_model.currentSlot() != slot) return std::nullopt;
    if (m_dirty.count(slot)) {
      // The sheet was drawn anew (a scroll, a new size): the figure goes back on it.
      renderPending();
      if (shown) showXor(slot, XorUpdate{std::nullopt, shown});
    }
    if (queue.empty()) platform::writeSnapshotOf(*m_frame);
    std::optional<platform::Event> e = queue.wait(std::nullopt);
    if (!e) continue;
    switch (e->kind) {
      case EventKind::MouseDown:
      case EventKind::MouseUp:
      case EventKind::MouseMove:
        m_buttonsHeld = e->buttons;
        if (m_model.currentSlot() != slot) {
          // The press went to another sheet window, which became the active one: it is that
          // window's press.
          queue.post(*e);
          return std::nullopt;
        }
        if (e->window == slot) return e;
        break;
      case EventKind::Close:
      case EventKind::Menu:
      case EventKind::InputExhausted:
      case EventKind::TimeLimit:
        // Another command, a closing window or the end of an automated run break the
        // interaction off; the main loop then handles what broke it.
        queue.post(*e);
        return std::nullopt;
      default: break;
    }
  }
}

PointResult Editor::setPoints(PointMode mode) {
  const int slot = m_model.currentSlot();
  m_context.events().processPending();
  PointSetting setting(mode, m_model.gridStep(), mouseButtonsOf(m_buttonsHeld));
  if (slot == 0) setting.cancel();
  while (!setting.finished()) {
    setStatus(std::string(setting.prompt()));
    std::optional<platform::Event> e = nextSheetMouse(slot, setting.shownFigure());
    if (!e) {
      showXor(slot, setting.cancel());
      break;
    }
    const SheetPoint at = sheetPointOf(slot, *e);
    const MouseButtons held = mouseButtonsOf(e->buttons);
    switch (e->kind) {
      case platform::EventKind::MouseDown: showXor(slot, setting.press(held, at)); break;
      case platform::EventKind::MouseUp: showXor(slot, setting.release(held, at)); break;
      default: showXor(slot, setting.move(held, at)); break;
    }
  }
  PointResult result = setting.result();
  trace(formatPointsTrace(result));
  return result;
}

void Editor::dragSelection(int slot, SheetPoint press) {
  const std::string record = m_model.selection();
  const int grid = m_model.gridStep();
  std::optional<ObjectDrag> drag = ObjectDrag::begin(record, press, grid);
  if (!drag) return;
  if (!drag->resizing()) setStatus(std::string(drag->prompt()));
  for (;;) {
    std::optional<platform::Event> e = nextSheetMouse(slot, drag->shownFigure());
    if (!e) {
      showXor(slot, drag->cancel());
      return;
    }
    const SheetPoint at = sheetPointOf(slot, *e);
    const bool leftHeld = (e->buttons & platform::kLeftButton) != 0;
    if (e->kind == platform::EventKind::MouseDown || leftHeld) {
      if (e->kind == platform::EventKind::MouseMove) showXor(slot, drag->follow(at));
      continue;
    }
    // The release, or a move that shows the button is up although its release never came.
    XorUpdate erase;
    DragResult result = drag->finish(at, &erase);
    showXor(slot, erase);
    if (!drag->resizing()) {
      const SheetPoint from = snapPoint(press, grid), to = snapPoint(at, grid);
      trace(formatPointsTrace({PointMode::Move, from.x, from.y, to.x, to.y, true}));
    }
    if (result.changed) storeEditedRecord(m_model, slot, record, result.record);
    return;
  }
}

}  // namespace mobi::editor
