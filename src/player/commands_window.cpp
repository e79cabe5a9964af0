// The window commands: the presentation window, its paint blocks and the sub-window.

#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/paint_blocks.h"
#include "player/presentation_window.h"
#include "player/sub_window.h"

namespace mobi::player {

void handleBeginn(Interpreter& in, const Arguments&) { beginPresentation(in); }

void handleNewWindow(Interpreter& in, const Arguments&) {
  // The reset comes first, so that the paint start is recorded into the fresh state and not wiped
  // with the old one.
  resetWindow(in);
  recordPaintStart(in, in.state().currentWindow);
}

void handleClr(Interpreter& in, const Arguments& args) {
  const platform::Colour colour = static_cast<uint32_t>(args.nL(0));
  const InterpreterState& st = in.state();
  WindowState& w = in.windows();
  const SubWindowState& sub = w.subWindow;
  platform::Canvas& c = w.target();
  c.setDrawMode(platform::DrawMode::Copy);
  c.setForeground(colour);
  c.setBackground(colour);
  // The visible area, with the presentation window's client size also in the sub-window.
  const int left = sub.isTarget ? sub.scrollX : st.offsetX;
  // The vertical offsets are zero or negative, hence the sign change. With offsetX 20, offsetY -50
  // and a client area of 640 x 480, the filled rectangle is {20, 50, 660, 530}.
  const int top = sub.isTarget ? -sub.scrollY : -st.offsetY;
  c.fillRect({left, top, w.clientWidth + left, w.clientHeight + top}, colour);
  // Only the foreground goes back to black; the background keeps the fill colour for later
  // drawing.
  c.setForeground(0x000000);
}

void handlePaintStart(Interpreter& in, const Arguments&) {
  // A repaint runs the commands of the sheet again, so recording then would note the same block a
  // second time.
  if (in.state().repainting) return;
  recordPaintStart(in, in.state().currentWindow);
}

void handlePaintEnd(Interpreter& in, const Arguments&) {
  if (in.state().repainting) return;
  recordPaintEnd(in, in.state().currentWindow);
}

void handleWindowSet(Interpreter& in, const Arguments& args) {
  (void)args.nL(0);
  SubWindowState& sub = in.windows().subWindow;
  sub.label.clear();
  // From here on drawing goes to the presentation window again; the sub-window is not closed by
  // this.
  sub.isTarget = false;
}

void handleCloseWindow(Interpreter& in, const Arguments&) {
  InterpreterState& st = in.state();
  if (st.repainting) return;
  RunTables& t = in.tables();
  WindowState& w = in.windows();
  // Taken by reference so that the zero reaches the table. Zero marks an empty slot, and without
  // it a later close would free the same handle twice.
  for (int& handle : t.pictures) {
    if (!handle) continue;
    w.pictures.free(handle);
    handle = 0;
  }
  if (w.scrollBars && !in.flags().editView) {
    platform::setScrollPosition(platform::kPresentationWindow, true, 0);
    platform::setScrollPosition(platform::kPresentationWindow, false, 0);
  }
  resetWindow(in);
  if (w.mainWindow()) platform::destroyChildControls(w.mainWindow());
}

void handleUnterfenster(Interpreter& in, const Arguments& args) {
  const InterpreterState& st = in.state();
  SubWindowState& sub = in.windows().subWindow;
  const int16_t x1 = args.n(0), y1 = args.n(1), x2 = args.n(2), y2 = args.n(3);
  // Moves content coordinates into the client area. With offsetX 10 and offsetY -20, the corners
  // (100, 80) and (300, 200) give left 90, top 60, width 200 and height 120. The sums are made in
  // int and then narrowed to 16 bits.
  sub.left = static_cast<int16_t>(x1 - st.offsetX);
  sub.top = static_cast<int16_t>(y1 + st.offsetY);
  sub.width = static_cast<int16_t>(x2 - x1);
  sub.height = static_cast<int16_t>(y2 - y1);
  sub.scrollX = 0;
  sub.scrollY = 0;
}

void handleUFenster(Interpreter& in, const Arguments& args) {
  SubWindowState& sub = in.windows().subWindow;
  sub.label = "UFENSTER_X." + args.s(0) + ".X";
  // Scroll bars exist only on a window that is already open; the stored offsets below are cleared
  // in both cases, before openSubWindow() runs.
  if (sub.isOpen) {
    platform::setScrollPosition(platform::kSubWindow, true, 0);
    platform::setScrollPosition(platform::kSubWindow, false, 0);
  }
  sub.scrollX = 0;
  sub.scrollY = 0;
  openSubWindow(in);
}

void handleUFenstEnd(Interpreter& in, const Arguments&) {
  const InterpreterState& st = in.state();
  SubWindowState& sub = in.windows().subWindow;
  if (sub.isOpen) {
    platform::setScrollRange(platform::kSubWindow, true, 0, sub.contentHeight);
    platform::setScrollRange(platform::kSubWindow, false, 0, sub.contentWidth);
  }
  makeMainCurrent(in);
  // Reading continues at the stored return mark, so a sub-window section ends like a call that
  // returns. An empty reader has no position to go to.
  if (!in.reader().empty()) in.reader().seek(static_cast<int64_t>(st.returnMark));
  sub.isTarget = false;
}

void handleProjekteigenschaften(Interpreter& in, const Arguments&) {
  in.state().properties = in.rawLine();
}

}  // namespace mobi::player
