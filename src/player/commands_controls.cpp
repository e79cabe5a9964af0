// The controls, action fields, menus and input commands: BUTTON(, ADDLIST(, ADDCOMBO(, MENU(,
// MENUINIT(, MENUKILL(, MOUSEMOVE( and KILLEVENT(.

#include <cmath>

#include "common/numbers.h"
#include "common/text_codec.h"
#include "platform/beep.h"
#include "platform/controls.h"
#include "platform/controls_pointer.h"
#include "platform/events.h"
#include "platform/menu_bar.h"
#include "platform/trace.h"
#include "platform/window.h"
#include "platform/window_numbers.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"

namespace mobi::player {

namespace {

using platform::kPresentationWindow;
using platform::kSubWindow;

// The window a control or a list entry goes into: in the edit view the window being drawn,
// otherwise the sub-window in sub-window mode and the presentation window else.
int controlWindow(Interpreter& in) {
  if (in.flags().editView) return in.state().currentWindow;
  return in.windows().subWindow.isTarget ? kSubWindow : kPresentationWindow;
}

// Controls and list entries are made once per sheet: a repaint replays the drawing only, except
// in the sub-window, whose controls are destroyed with every refresh.
bool skippedWhileRepainting(Interpreter& in) {
  return in.state().repainting && !in.windows().subWindow.isTarget;
}

platform::ControlKind kindOf(int kind) {
  using K = platform::ControlKind;
  switch (kind) {
    case 1: return K::CheckBox;
    case 2: return K::RadioButton;
    case 3: return K::PictureButton;
    case 4: return K::ListBox;
    case 5: return K::ComboBox;
    case 7: return K::TextBox;
    default: return K::PushButton;
  }
}

// What the table holds for a click on the kind: a marker, or the action label (empty here).
const char* markerOf(int kind) {
  switch (kind) {
    case 1: return "CHECK";
    case 2: return "RADIO";
    // Lists and combo boxes are found by their markers when they notify; without them no
    // selection could ever jump.
    case 4: return "LIST";
    case 5: return "COMBO";
    case 7: return "CHECK";
    default: return "";
  }
}

void traceCreate(platform::Trace& trace, int id, int kind, int x, int y, int w, int h,
                 const std::string& text) {
  if (!trace.active()) return;
  trace.line("control " + formatInt(id) + " create kind=" + formatInt(kind) + " x=" + formatInt(x) +
             " y=" + formatInt(y) + " w=" + formatInt(w) + " h=" + formatInt(h) +
             " text=" + platform::Trace::quote(text));
}

// The editor's window is drawn by the script that makes its controls: what they changed is part
// of that drawing, so no repaint shall run the script over again.
void markPaintedInEditView(Interpreter& in, int window) {
  if (!in.flags().editView) return;
  // A window the editor lent asks for no repaints of its own: only the queue needs looking at.
  // Doing the window system's pending work for each control painted the editor's frame anew
  // every time, and a sheet of many controls took as long to paint as to build.
  if (platform::windowIsLent(window))
    in.context().events().dropRepaints(window);
  else
    in.context().events().discardRepaints(window);
}

void addEntry(Interpreter& in, const Arguments& args) {
  if (skippedWhileRepainting(in)) return;
  int32_t id = args.nL(0);
  int window = controlWindow(in);
  int count = platform::addControlEntry(window, id, args.s(1));
  // The first entry is selected, so that a box always shows a choice.
  if (count >= 0 && count < 2) platform::selectControlEntry(window, id, 0);
  markPaintedInEditView(in, window);
}

const char* entryKindName(platform::MenuEntry::Kind kind) {
  using K = platform::MenuEntry::Kind;
  switch (kind) {
    case K::Title: return "title";
    case K::Item: return "item";
    case K::Greyed: return "greyed";
    case K::Separator: return "separator";
    case K::Column: return "column";
  }
  return "";
}

}  // namespace

void handleButton(Interpreter& in, const Arguments& args) {
  RunFlags& flags = in.flags();
  InterpreterState& st = in.state();
  if (flags.controlsSuppressed || skippedWhileRepainting(in)) return;
  int kind = args.n(0);
  int x = args.n(1), y = args.n(2), width = args.n(3), height = args.n(4);
  // Ids are the window system's 16 bits, unsigned: a large presentation numbers beyond 32767.
  int32_t id = args.nL(5);
  std::string action = args.s(6);
  // A picture button carries the handles of its two pictures in place of a caption.
  std::string text = kind == 3 ? formatInt(args.p(7)) + "," + formatInt(args.p(8)) : args.s(7);

  in.windows().extendContent(x, y, x + width, y + height);
  int px = x, py = y;
  if (flags.editView) {
    px -= flags.offsetX;
    py += flags.offsetY;
  } else if (in.windows().subWindow.isTarget) {
    px -= in.windows().subWindow.scrollX;
    py += in.windows().subWindow.scrollY;
  } else {
    px -= st.offsetX;
    py += st.offsetY;
  }
  if (id < 0 || id >= kControlIds) throw CommandFailure{};
  RunTables& tables = in.tables();
  std::string& entry = tables.control(id);
  entry = action;

  if (kind == 6) {
    tables.actionField(id) = {static_cast<int16_t>(px), static_cast<int16_t>(py),
                              static_cast<int16_t>(px + width), static_cast<int16_t>(py + height)};
    tables.mainRange.widen(id);
    if (in.windows().subWindow.isTarget) tables.subRange.widen(id);
    traceCreate(in.context().trace(), id, kind, px, py, width, height, decodeText(text));
    return;
  }

  if (const char* marker = markerOf(kind); *marker) entry = marker;
  platform::ControlSpec spec;
  spec.kind = kindOf(kind);
  spec.id = id;
  spec.x = px;
  spec.y = py;
  spec.width = width;
  spec.height = height;
  spec.text = decodeText(text);
  if (spec.kind != platform::ControlKind::TextBox)
    spec.text.resize(std::min(spec.text.size(), platform::kCaptionLimit));
  if (action == "CENTER") spec.alignment = platform::TextAlignment::Centre;
  if (action == "RIGHT") spec.alignment = platform::TextAlignment::Right;
  if (spec.kind == platform::ControlKind::PictureButton) {
    spec.pictureUp = args.p(7);
    spec.pictureDown = args.p(8);
  }
  // In the edit view lists and combo boxes keep the system font and nothing can be operated.
  if (!flags.editView) spec.font = &in.controlState().standardFont();
  spec.disabled = flags.editView;
  if (platform::createControl(controlWindow(in), spec))
    traceCreate(in.context().trace(), id, kind, px, py, width, height, spec.text);
  markPaintedInEditView(in, controlWindow(in));
  if (!flags.editView) in.context().events().processPendingNowAndThen();
}

void handleAddList(Interpreter& in, const Arguments& args) { addEntry(in, args); }

void handleAddCombo(Interpreter& in, const Arguments& args) { addEntry(in, args); }

void handleMenu(Interpreter& in, const Arguments& args) {
  double n = args.r(0);
  if (!(n > -1 && n < 250)) {
    platform::beep();
    return;
  }
  in.tables().menu[static_cast<size_t>(n)] = args.s(1);
}

void handleMenuInit(Interpreter& in, const Arguments&) {
  const auto& texts = in.tables().menu;
  std::vector<platform::MenuEntry> layout =
      platform::menuLayout(texts.data(), static_cast<int>(texts.size()));
  if (!platform::installMenuBar(in.state().currentWindow, layout)) return;
  if (!in.context().trace().active()) return;
  for (const platform::MenuEntry& e : layout)
    in.context().trace().line("menu " + formatInt(e.index) + " " + entryKindName(e.kind) + " " +
                              platform::Trace::quote(e.text));
}

void handleMenuKill(Interpreter& in, const Arguments&) {
  platform::removeMenuBar(in.state().currentWindow);
  for (auto& text : in.tables().menu) text.clear();
}

void handleMouseMove(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  int x = args.n(0), y = args.n(1);
  platform::Point start = platform::pointerPosition(kPresentationWindow);
  double dx = x - start.x, dy = y - start.y;
  double step = 1.0 / (std::sqrt(dx * dx + dy * dy) + 0.001);
  int steps = 0;
  for (int k = 0;; ++k) {
    double t = k * step;
    if (t > 1) break;
    platform::Point p{static_cast<int>(start.x + dx * t), static_cast<int>(start.y + dy * t)};
    platform::setPointerPosition(kPresentationWindow, p);
    // The move reaches the program as the window system's pointer message would.
    platform::Event e;
    e.kind = platform::EventKind::MouseMove;
    e.window = kPresentationWindow;
    e.x = p.x;
    e.y = p.y;
    in.context().events().post(e);
    ++steps;
    if (in.eventLoop().waitTimed(0.01) || in.state().quitConfirmed) break;
  }
  in.context().trace().line("mousemove " + formatInt(x) + " " + formatInt(y) +
                            " steps=" + formatInt(steps));
}

void handleKillEvent(Interpreter& in, const Arguments&) { in.eventLoop().discardInput(); }

}  // namespace mobi::player
