#include "player/paint_blocks.h"

#include <algorithm>
#include <string>

#include "platform/trace.h"
#include "platform/window.h"
#include "player/interpreter.h"
#include "player/presentation_window.h"
#include "player/sub_window.h"

namespace mobi::player {

namespace {

PaintBlock* blockOf(Interpreter& in, int window) {
  if (window < 0 || window >= kPaintBlocks) return nullptr;
  return &in.tables().paintBlocks[static_cast<size_t>(window)];
}

}  // namespace

void recordPaintStart(Interpreter& in, int window) {
  if (PaintBlock* b = blockOf(in, window); b && !in.reader().empty())
    b->start = in.reader().position();
}

void recordPaintEnd(Interpreter& in, int window) {
  if (PaintBlock* b = blockOf(in, window); b && !in.reader().empty())
    b->end = in.reader().position();
}

void extendPaintBlock(Interpreter& in, double position) {
  if (PaintBlock* b = blockOf(in, in.state().currentWindow)) b->end = std::max(b->end, position);
}

void replayPaintBlock(Interpreter& in, int window, bool asRepaint) {
  WindowState& w = in.windows();
  InterpreterState& st = in.state();
  PaintBlock* block = blockOf(in, window);
  if (w.replaying || !block || in.reader().empty()) return;
  // Only a window that exists can be drawn again.
  if (window != w.mainWindow() || !w.hasMain()) return;
  w.replaying = true;
  ScriptReader& reader = in.reader();
  const double resume = reader.position();
  // The wait that serves the replay may stand among the sub-window's lines: the block still
  // draws into its own window, and those lines go on afterwards as they were, returning to
  // where their UFENSTER( was.
  const double returnMark = st.returnMark;
  SubWindowState& sub = w.subWindow;
  const bool subWasTarget = sub.isTarget;
  sub.isTarget = false;
  if (block->end < block->start) block->end = resume;
  reader.seek(static_cast<int64_t>(block->start));
  if (asRepaint) {
    st.repainting = true;
    in.context().trace().line("repaint " + std::to_string(window));
  }
  st.currentWindow = window;
  // The window is made current: its client size is taken again, which a menu bar may have
  // changed since the sheet was first drawn.
  const platform::Size client = platform::clientSize(window);
  w.clientWidth = client.width;
  w.clientHeight = client.height;
  settleMessages(in);
  std::string line;
  while (!reader.empty() && !reader.atEnd() && !st.stopLine && reader.position() < block->end) {
    reader.readLine(line);
    in.dispatch(line);
  }
  if (!reader.empty()) refreshSubWindow(in);
  st.repainting = false;
  if (!reader.empty()) reader.seek(static_cast<int64_t>(resume));
  st.returnMark = returnMark;
  sub.isTarget = subWasTarget;
  w.replaying = false;
}

}  // namespace mobi::player
