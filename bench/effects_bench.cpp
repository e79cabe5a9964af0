// Costs and timing of the transition effects and the running text: one step of any effect must
// draw within 2 ms on 1024 x 768, the stepped effects must last their steps times the pause
// (within 5 % of that plus 10 ms) on the real clock, and the running text must move one pixel
// per pause without drifting over a ten-second run (within 2 %).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "bench_context.h"

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "player/effects/interpreter_effect_target.h"
#include "player/effects/running_text.h"
#include "player/effects/transition.h"
#include "player/interpreter.h"

using namespace mobi::platform;
namespace fx = mobi::player::effects;

namespace {

using Seconds = std::chrono::duration<double>;
Seconds since(std::chrono::steady_clock::time_point start) {
  return std::chrono::steady_clock::now() - start;
}

// A window of its own size that never waits.
class DrawOnlyTarget : public fx::EffectTarget {
 public:
  DrawOnlyTarget(int w, int h) : m_image(w, h), m_canvas(m_image), m_w(w), m_h(h) {}
  Canvas& canvas() override { return m_canvas; }
  int clientWidth() const override { return m_w; }
  int clientHeight() const override { return m_h; }
  int offsetX() const override { return 0; }
  int offsetY() const override { return 0; }
  void markClientValid() override {}
  void restartStepClock() override {}
  bool waitStep(double) override { return false; }

 private:
  PixelImage m_image;
  Canvas m_canvas;
  int m_w, m_h;
};

// A window whose waits are the interpreter's timed wait on the real clock; it can end itself
// with a jump once a time has passed.
class RealClockTarget : public fx::InterpreterEffectTarget {
 public:
  RealClockTarget(mobi::player::Interpreter& in, int w, int h, double stopAfter = 0)
      : InterpreterEffectTarget(in),
        m_image(w, h),
        m_canvas(m_image),
        m_w(w),
        m_h(h),
        m_stopAfter(stopAfter),
        m_start(std::chrono::steady_clock::now()) {}
  Canvas& canvas() override { return m_canvas; }
  int clientWidth() const override { return m_w; }
  int clientHeight() const override { return m_h; }
  int offsetX() const override { return 0; }
  int offsetY() const override { return 0; }
  void markClientValid() override {}
  bool waitStep(double seconds) override {
    if (InterpreterEffectTarget::waitStep(seconds)) return true;
    return m_stopAfter > 0 && since(m_start).count() >= m_stopAfter;
  }

 private:
  PixelImage m_image;
  Canvas m_canvas;
  int m_w, m_h;
  double m_stopAfter;
  std::chrono::steady_clock::time_point m_start;
};

fx::TransitionRequest editorRequest(int effect, double pause = 0.02, int32_t step = 10) {
  fx::TransitionRequest r;
  r.effect = effect;
  r.pause = pause;
  r.colour1 = 0x2060E0;
  r.colour2 = 0xE06020;
  r.step = step;
  return r;
}

// One step of an effect on 1024 x 768, cycling through all its steps; the slowest step after
// the first (which meets cold caches) is reported too. Effects 0 to 3 and the other numbers are one
// step: the whole effect.
void EffectStep1024(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  DrawOnlyTarget t(1024, 768);
  const fx::TransitionRequest r = editorRequest(effect);
  const int64_t steps = fx::transitionStepCount(effect, 1024, 768, r.step);
  Canvas& c = t.canvas();
  c.setPenStyle(6);
  c.setPenWidth(10);
  c.setForeground(r.colour1);
  double slowest = 0;
  int64_t k = 0;
  bool first = true;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (steps == 0) {
      fx::runTransition(t, r);
    } else {
      fx::drawTransitionStep(t, r, k);
      k = (k + 1) % steps;
    }
    if (!first) slowest = std::max(slowest, since(start).count());
    first = false;
  }
  state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(EffectStep1024)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// A whole stepped effect on 640 x 480 with the editor's values on the real clock, against
// steps x pause + 10 ms.
void EffectDuration640(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  mobi::player::Interpreter in{mobi::bench::context()};
  const int64_t steps = fx::transitionStepCount(effect, 640, 480, 10);
  const double target = static_cast<double>(steps) * 0.02 + 0.010;
  double worst = 0;
  for (auto _ : state) {
    RealClockTarget t(in, 640, 480);
    auto start = std::chrono::steady_clock::now();
    fx::runTransition(t, editorRequest(effect));
    const double took = since(start).count();
    state.SetIterationTime(took);
    worst = std::max(worst, std::abs(took - target) / target);
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["target_ms"] = target * 1000;
  state.counters["worst_dev_pct"] = worst * 100;
}
BENCHMARK(EffectDuration640)
    ->DenseRange(4, 8)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A running text for ten seconds with a pause of 0.02 s: 500 pixels.
void RunningTextTenSeconds(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  FontDescription d{"Arial", -20, 0, 400, false, false};
  const double pause = 0.02, run = 10.0;
  int64_t pixels = 0;
  for (auto _ : state) {
    RealClockTarget t(in, 640, 480, run);
    t.canvas().setFont(Font::create(d));
    fx::RunningTextRequest r;
    r.passes = 0;
    r.pause = pause;
    r.x1 = 20;
    r.y1 = 400;
    r.x2 = 620;
    r.y2 = 440;
    r.text = "Willkommen zum Kurs! Klicken Sie auf Weiter, um fortzufahren.";
    auto start = std::chrono::steady_clock::now();
    pixels = fx::runRunningText(t, r).pixelSteps;
    state.SetIterationTime(since(start).count());
  }
  const double expected = run / pause;
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["expected"] = expected;
  state.counters["drift_pct"] = (static_cast<double>(pixels) - expected) / expected * 100;
}
BENCHMARK(RunningTextTenSeconds)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One pixel step of the running text at drawing speed (pause 0): scrolling the box, drawing
// the characters and one look at the events.
void RunningTextPixelStep(benchmark::State& state) {
  DrawOnlyTarget t(1024, 768);
  FontDescription d{"Arial", -20, 0, 400, false, false};
  t.canvas().setFont(Font::create(d));
  fx::RunningTextRequest r;
  r.passes = 1;
  r.x1 = 0;
  r.y1 = 700;
  r.x2 = 1024;
  r.y2 = 740;
  r.text = "Willkommen zum Kurs!";
  int64_t pixels = 0;
  for (auto _ : state) pixels += fx::runRunningText(t, r).pixelSteps;
  state.SetItemsProcessed(pixels);
}
BENCHMARK(RunningTextPixelStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  mobi::bench::context().clock().setVirtual(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
