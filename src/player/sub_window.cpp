#include "player/sub_window.h"

#include <algorithm>
#include <string>

#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/presentation_window.h"

namespace mobi::player {

bool openSubWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  WindowState& w = in.windows();
  RunTables& t = in.tables();
  if (st.subWindowLabel.empty()) {
    st.subWindowMode = false;
    return false;
  }
  st.subWindowMode = true;
  if (!st.subWindowExists || !platform::windowOpen(platform::kSubWindow)) {
    platform::WindowSpec spec;
    spec.x = st.subWindowX;
    spec.y = st.subWindowY;
    spec.width = w.subWidth;
    spec.height = w.subHeight;
    spec.frame = platform::FrameKind::Popup;
    spec.scrollBars = true;
    spec.parent = w.mainWindow() ? w.mainWindow() : platform::kPresentationWindow;
    st.subWindowExists = platform::openWindow(platform::kSubWindow, spec);
    settleMessages();
  } else {
    platform::destroyChildControls(platform::kSubWindow);
    settleMessages();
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
  w.subContentWidth = 1;
  w.subContentHeight = 1;
  c.setClip({0, 0, w.subWidth, w.subHeight});
  c.setOrigin(-st.subScrollX, st.subScrollY);
  // Copied: the jump may be made while the label is being replaced.
  std::string label = st.subWindowLabel;
  return in.gotoLabel(label);
}

void refreshSubWindow(Interpreter& in) {
  InterpreterState& st = in.state();
  // The refresh comes from a wait, which may stand among the sub-window's own lines: those go
  // on afterwards in sub-window mode and return to where their UFENSTER( was, not to the line
  // the refresh started at (their UFENSTEND() would then come back to itself for ever).
  const double returnMark = st.returnMark;
  const bool subWindowMode = st.subWindowMode;
  // A label that cannot be found would leave sub-window mode on and run the script from here
  // on as if it were the sub-window's lines; only a successful jump runs lines.
  bool jumped = openSubWindow(in);
  settleMessages();
  if (jumped) {
    ScriptReader& reader = in.reader();
    std::string line;
    while (!reader.empty() && !reader.atEnd() && !st.stopLine && st.subWindowMode) {
      reader.readLine(line);
      in.dispatch(line);
    }
  }
  st.returnMark = returnMark;
  st.subWindowMode = subWindowMode;
}

}  // namespace mobi::player
