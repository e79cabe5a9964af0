#include "player/sub_window.h"

#include <algorithm>
#include <string>

#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/presentation_window.h"

namespace mobi::player {

bool openSubWindow(Interpreter& in) {
  WindowState& w = in.windows();
  SubWindowState& sub = w.subWindow;
  RunTables& t = in.tables();
  if (sub.label.empty()) {
    sub.isTarget = false;
    return false;
  }
  sub.isTarget = true;
  if (!sub.isOpen || !platform::windowOpen(platform::kSubWindow)) {
    platform::WindowSpec spec;
    spec.x = sub.left;
    spec.y = sub.top;
    spec.width = sub.width;
    spec.height = sub.height;
    spec.frame = platform::FrameKind::Popup;
    spec.scrollBars = true;
    spec.parent = w.mainWindow() ? w.mainWindow() : platform::kPresentationWindow;
    sub.isOpen = platform::openWindow(platform::kSubWindow, spec);
    settleMessages(in);
  } else {
    platform::destroyChildControls(platform::kSubWindow);
    settleMessages(in);
    w.dropSub();
    platform::setWindowVisible(platform::kSubWindow, true);
  }
  for (int id = std::max(0, t.subRange.low); id <= t.subRange.high && id < kControlIds; ++id)
    t.actionField(id) = {};
  t.subRange = {};
  w.bindSub();
  platform::Canvas& c = w.sub();
  c.resetState();
  c.setPenStyle(0);
  c.setPenWidth(1);
  c.setDrawMode(platform::DrawMode::Copy);
  c.setTextBackground(platform::TextBackground::Opaque);
  sub.contentWidth = 1;
  sub.contentHeight = 1;
  c.setClip({0, 0, sub.width, sub.height});
  c.setOrigin(-sub.scrollX, sub.scrollY);
  // Copied: the jump may be made while the label is being replaced.
  std::string label = sub.label;
  return in.gotoLabel(label);
}

void destroySubWindow(WindowState& w) {
  if (platform::windowOpen(platform::kSubWindow)) {
    platform::destroyChildControls(platform::kSubWindow);
    w.dropSub();
    platform::closeWindow(platform::kSubWindow);
  }
  w.dropSub();
  w.subWindow.isOpen = false;
}

void refreshSubWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  SubWindowState& sub = in.windows().subWindow;
  // The refresh comes from a wait, which may stand among the sub-window's own lines: those go
  // on afterwards in sub-window mode and return to where their UFENSTER( was, not to the line
  // the refresh started at (their UFENSTEND() would then come back to itself for ever).
  const double returnMark = st.returnMark;
  const bool wasTarget = sub.isTarget;
  // A label that cannot be found would leave sub-window mode on and run the script from here
  // on as if it were the sub-window's lines; only a successful jump runs lines.
  bool jumped = openSubWindow(in);
  settleMessages(in);
  if (jumped) {
    ScriptReader& reader = in.reader();
    std::string line;
    while (!reader.empty() && !reader.atEnd() && !st.stopLine && sub.isTarget) {
      reader.readLine(line);
      in.dispatch(line);
    }
  }
  st.returnMark = returnMark;
  sub.isTarget = wasTarget;
}

}  // namespace mobi::player
