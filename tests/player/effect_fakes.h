#pragma once
// Targets for the transition and running-text engines without a window: a plain image whose
// waits are recorded (and can play a jump at a chosen step), and a capture of the trace and the
// boxes of an automated run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/trace.h"
#include "player/effects/effect_target.h"
#include "player/effects/interpreter_effect_target.h"
#include "player/interpreter.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace mobi::test {

class FakeEffectTarget : public player::effects::EffectTarget {
 public:
  FakeEffectTarget(int width, int height, platform::Colour paper = 0xFFFFFF)
      : m_image(width, height, paper), m_canvas(m_image), m_width(width), m_height(height) {}

  platform::Canvas& canvas() override { return m_canvas; }
  int clientWidth() const override { return m_width; }
  int clientHeight() const override { return m_height; }
  int offsetX() const override { return m_ox; }
  int offsetY() const override { return m_oy; }
  void markClientValid() override { ++validations; }
  void restartStepClock() override { ++restarts; }
  void showDrawing() override { ++shown; }
  bool waitStep(double seconds) override {
    waits.push_back(seconds);
    const int step = static_cast<int>(waits.size());
    if (onWait) onWait(step);
    return jumpAtStep > 0 && step >= jumpAtStep;
  }

  // Scrolls the content as the window commands do: the drawing origin follows the offsets.
  void scrollTo(int offsetX, int offsetY) {
    m_ox = offsetX;
    m_oy = offsetY;
    m_canvas.setOrigin(-offsetX, offsetY);
  }

  platform::PixelImage& image() { return m_image; }

  int validations = 0;
  int restarts = 0;
  int shown = 0;
  std::vector<double> waits;
  // From this step on (1-based) every wait reports a jump; 0 never.
  int jumpAtStep = 0;
  std::function<void(int step)> onWait;

 private:
  platform::PixelImage m_image;
  platform::Canvas m_canvas;
  int m_width, m_height;
  int m_ox = 0, m_oy = 0;
};

// A window-less target whose waits are the interpreter's own.
class TimedEffectTarget : public player::effects::InterpreterEffectTarget {
 public:
  TimedEffectTarget(player::Interpreter& in, int w, int h)
      : InterpreterEffectTarget(in), m_image(w, h), m_canvas(m_image), m_w(w), m_h(h) {}
  platform::Canvas& canvas() override { return m_canvas; }
  int clientWidth() const override { return m_w; }
  int clientHeight() const override { return m_h; }
  int offsetX() const override { return 0; }
  int offsetY() const override { return 0; }
  void markClientValid() override {}

 private:
  platform::PixelImage m_image;
  platform::Canvas m_canvas;
  int m_w, m_h;
};

// The trace of what runs while it lives; automation is on, so boxes take their default button.
class TraceCapture {
 public:
  TraceCapture() {
    std::string error;
    mobi::test::context().automation().parse("", error);
    mobi::test::context().automation().setActive(true);
    mobi::test::context().trace().open((m_dir.path() / "trace.txt").string());
  }
  std::vector<std::string> lines() {
    mobi::test::context().trace().close();
    std::vector<std::string> out;
    std::ifstream in(m_dir.path() / "trace.txt");
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  TempDir m_dir;
};

// The click on control id that a button's notification posts.
inline platform::Event buttonClick(int id) {
  platform::Event click;
  click.kind = platform::EventKind::Command;
  click.window = 30;
  click.controlId = id;
  return click;
}

// An effect command read from a script as the interpreter reads it, with button 5 jumping to
// [WEITER] further down, on virtual time with an empty queue and the trace captured.
class CommandWithButton {
 public:
  explicit CommandWithButton(const std::string& command) {
    std::string script = m_dir.write("K.PRX", command + "\r\nNICHT()\r\n[WEITER]\r\nDA()\r\n");
    EXPECT_EQ(in.reader().open(script), player::ScriptReader::OpenResult::Ok);
    std::string line;
    in.reader().readLine(line);
    in.tables().control(5) = "WEITER";
    EXPECT_TRUE(m_list.split(line));
    mobi::test::context().clock().setVirtual(true);
    auto& queue = mobi::test::context().events();
    queue.setTimeLimit(std::nullopt);
    queue.discardAll();
  }
  player::Arguments arguments() { return player::Arguments(m_list, in.tables()); }
  // The line the interpreter reads next: after a jump, the one after the label.
  std::string nextLine() {
    std::string line;
    in.reader().readLine(line);
    return line;
  }

 private:
  TempDir m_dir;

 public:
  player::Interpreter in{mobi::test::context()};
  TraceCapture capture;

 private:
  player::ArgumentList m_list;
};

inline int countPixels(const platform::PixelImage& img, platform::Colour c,
                       platform::Rect r = {0, 0, 1 << 20, 1 << 20}) {
  r = r.intersected(img.rect());
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += img.pixel(x, y) == c;
  return n;
}

}  // namespace mobi::test
