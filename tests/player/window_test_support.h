#pragma once
// What the window and drawing tests share: runs that leave window 30 open for probing, and the
// pixels it shows.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/trace.h"
#include "player/label_index.h"
#include "player/window_events.h"

#include "platform/pixel_image.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"

namespace mobi::test {

using Lines = std::vector<std::string>;

// A popup window with a 400 x 300 client area and no scroll bars.
inline const std::string kPlainWindow = "PROJEKTEIGENSCHAFTEN=402,302,1,,0,0,0";
// The same with scroll bars: a 383 x 283 client area.
inline const std::string kScrolledWindow = "PROJEKTEIGENSCHAFTEN=402,302,1,,1,0,0";

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::closeWindow(platform::kViewerWindow);
    platform::closeWindow(platform::kPresentationWindow);
  }
  // Runs the lines after the property line and BEGINN() (a white CLR first).
  Lines runSheet(const std::vector<std::string>& lines, const std::string& input = "",
                 const std::string& properties = kPlainWindow) {
    std::vector<std::string> script{properties, "BEGINN()", "CLR(16777215)"};
    script.insert(script.end(), lines.begin(), lines.end());
    h.writeScript("T.PRX", script);
    return h.run("T.PRX", input, &in);
  }
  const platform::PixelImage& image(int window = platform::kPresentationWindow) {
    static const platform::PixelImage none;
    const platform::PixelImage* i = platform::windowImage(window);
    return i ? *i : none;
  }
  platform::Colour at(int x, int y, int window = platform::kPresentationWindow) {
    return image(window).pixel(x, y);
  }
  // Lines of the trace that start with a prefix.
  static Lines only(const Lines& lines, const std::string& prefix) {
    Lines out;
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  // Runs a script line by line as the interpreter does, stopping at a line that is read but
  // not executed (a wait, where the event loop would now serve window events).
  void start(const std::vector<std::string>& lines, const std::string& input = "",
             const std::string& properties = kPlainWindow) {
    std::vector<std::string> script{properties, "BEGINN()", "CLR(16777215)"};
    script.insert(script.end(), lines.begin(), lines.end());
    h.writeScript("T.PRX", script);
    m_trace = (h.dir().path() / "steps.txt").string();
    mobi::test::context().trace().open(m_trace);
    std::string error;
    mobi::test::context().automation().parse(input, error);
    mobi::test::context().automation().setActive(true);
    mobi::test::context().clock().setVirtual(true);
    mobi::test::context().events().discardAll();
    in.tables().reset();
    in.labelIndex().setPath(player::LabelIndex::indexNameFor("T.PRX"));
    in.resetForRun();
    in.windows().resetForRun();
    ASSERT_EQ(in.reader().open("T.PRX"), player::ScriptReader::OpenResult::Ok);
  }
  // Executes lines up to the next one equal to `stop` (read, not executed); false at the end.
  bool runTo(const std::string& stop = "WAIT_TIME(-1)") {
    std::string line;
    while (!in.reader().empty() && !in.reader().atEnd() && !in.state().stopLine) {
      in.reader().readLine(line);
      if (line == stop) return true;
      in.dispatch(line);
    }
    return false;
  }
  void scroll(int window, bool vertical, platform::ScrollAction action, int thumb = 0) {
    platform::Event e;
    e.kind = platform::EventKind::Scroll;
    e.window = window;
    e.vertical = vertical;
    e.scroll = action;
    e.thumb = thumb;
    player::handleScrollAction(in, e);
  }
  // Ends the stepped run and returns its trace.
  Lines finish() {
    runTo("\x01");
    in.reader().closeAll();
    mobi::test::context().trace().close();
    mobi::test::context().automation().setActive(false);
    Lines lines;
    std::ifstream file(m_trace);
    for (std::string l; std::getline(file, l);) lines.push_back(l);
    return lines;
  }

  RunHarness h;
  player::Interpreter in{mobi::test::context()};
  std::string m_trace;
};

inline constexpr platform::Colour kWhite = 0xFFFFFF;
inline constexpr platform::Colour kBlack = 0x000000;
inline constexpr platform::Colour kRed = 0x0000FF;
inline constexpr platform::Colour kBlue = 0xFF0000;

}  // namespace mobi::test
