// The transition effects on a window-less target: step counts, pen, coverage, colours left
// behind, scrolled windows, jumps during an effect, timing on the virtual clock and bad input.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/canvas_qt.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "player/arguments.h"
#include "player/effect_fakes.h"
#include "player/effects/effect_commands.h"
#include "player/effects/integer_trig.h"
#include "player/effects/transition.h"
#include "player/interpreter.h"
#include "support/test_context.h"

namespace fx = mobi::player::effects;
using mobi::platform::Colour;
using mobi::platform::PixelImage;
using mobi::platform::Rect;
using mobi::test::countPixels;
using mobi::test::FakeEffectTarget;

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

fx::TransitionRequest request(int effect, int32_t step, double pause = 0.02, Colour c1 = kRed,
                              Colour c2 = kBlue) {
  fx::TransitionRequest r;
  r.effect = effect;
  r.pause = pause;
  r.colour1 = c1;
  r.colour2 = c2;
  r.step = step;
  return r;
}

// The counts as the rule states them, written out independently of the engine.
int64_t expectedSteps(int effect, int w, int h, int32_t step) {
  const int64_t s = std::max(step, 3);
  switch (effect) {
    case 4:
    case 5: return (h / 2) / s + 1;
    case 6:
    case 7: return (std::max(w, h) / 2) / s + 1;
    case 8: return 36;
    default: return 0;
  }
}

}  // namespace

TEST(Transition, StepCountsFollowTheWindowSize) {
  const std::vector<std::pair<int, int>> sizes = {{640, 480}, {1024, 768}, {800, 600}, {333, 217},
                                                  {1, 1},     {100, 1},    {1, 100},   {2, 3}};
  for (auto [w, h] : sizes) {
    for (int32_t step : {10, 3, 7, 1000}) {
      for (int effect = 4; effect <= 8; ++effect) {
        SCOPED_TRACE(testing::Message()
                     << "effect " << effect << " on " << w << "x" << h << " step " << step);
        FakeEffectTarget t(w, h);
        const int64_t expected = expectedSteps(effect, w, h, step);
        EXPECT_EQ(fx::runTransition(t, request(effect, step)), expected);
        EXPECT_EQ(static_cast<int64_t>(t.waits.size()), expected);
        EXPECT_EQ(static_cast<int64_t>(t.restarts), expected);
        EXPECT_EQ(static_cast<int64_t>(t.shown), expected + 1) << "every step, and the end";
        EXPECT_EQ(fx::transitionStepCount(effect, w, h, step), expected);
      }
    }
  }
  // The editor's values on 640 x 480: 25 to 36 steps.
  EXPECT_EQ(fx::transitionStepCount(4, 640, 480, 10), 25);
  EXPECT_EQ(fx::transitionStepCount(7, 640, 480, 10), 33);
  EXPECT_EQ(fx::transitionStepCount(8, 640, 480, 10), 36);
  // One pixel high: half of it is 0, so one step is drawn.
  EXPECT_EQ(fx::transitionStepCount(4, 640, 1, 10), 1);
  for (int effect : {0, 1, 2, 3, 9, -1, 32767}) {
    FakeEffectTarget t(50, 40);
    EXPECT_EQ(fx::runTransition(t, request(effect, 10)), 0) << effect;
    EXPECT_TRUE(t.waits.empty()) << "effect " << effect << " is drawn at once";
  }
}

TEST(Transition, StepsBelowThreeAreRaisedToThree) {
  for (int32_t step : {0, 1, 2, -7, INT32_MIN}) {
    SCOPED_TRACE(step);
    FakeEffectTarget t(50, 40);
    // Half of 40 is 20: bands of three rows grow from the middle line, contiguous.
    std::vector<int> widths;
    t.onWait = [&](int k) {
      EXPECT_EQ(t.canvas().penWidth(), 3);
      EXPECT_EQ(t.canvas().penStyle(), 6);
      int rows = 0;
      for (int y = 0; y < 40; ++y) rows += t.image().pixel(25, y) == kRed;
      widths.push_back(rows);
      if (k <= 3) {
        const int reach = 3 * (k - 1);
        for (int y = 20 - reach; y <= 20 + reach; ++y)
          EXPECT_EQ(t.image().pixel(25, y), kRed) << "row " << y << " after step " << k;
      }
    };
    EXPECT_EQ(fx::runTransition(t, request(4, step)), 20 / 3 + 1);
    ASSERT_GE(widths.size(), 3u);
    EXPECT_EQ(widths[0], 1);
    EXPECT_EQ(widths[1], 7);
    EXPECT_EQ(widths[2], 13);
  }
}

TEST(Transition, FanAlwaysTurnsInThirtySixSlicesWithTheStepAsPenWidth) {
  for (int32_t step : {0, 10, 25}) {
    FakeEffectTarget t(200, 120);
    const int cx = 100, cy = 60;
    t.onWait = [&](int k) {
      EXPECT_EQ(t.canvas().penWidth(), std::max(step, 3));
      const auto& img = t.image();
      if (k == 9) {
        // Up to 90 degrees: the upper right quarter is covered, the upper left is not yet.
        EXPECT_EQ(img.pixel(cx + 40, cy - 25), kRed);
        EXPECT_EQ(img.pixel(cx + 5, cy - 50), kRed);
        EXPECT_EQ(img.pixel(cx - 40, cy - 25), kWhite);
        EXPECT_EQ(img.pixel(cx - 40, cy + 25), kWhite);
      }
      if (k == 18) {
        EXPECT_EQ(img.pixel(cx - 40, cy - 25), kRed);
        EXPECT_EQ(img.pixel(cx - 40, cy + 25), kWhite);
        EXPECT_EQ(img.pixel(cx + 40, cy + 25), kWhite);
      }
      if (k == 36) {
        EXPECT_EQ(countPixels(img, kWhite), 0) << "the last slice closes the fan";
      }
    };
    EXPECT_EQ(fx::runTransition(t, request(8, step)), 36);
  }
}

TEST(Transition, IntegerSineAndBoundaryPoints) {
  for (int d = -720; d <= 720; ++d) {
    const double rad = d * M_PI / 180.0;
    EXPECT_NEAR(fx::intSin(d), std::sin(rad) * fx::kTrigOne, 1.0) << d;
    EXPECT_NEAR(fx::intCos(d), std::cos(rad) * fx::kTrigOne, 1.0) << d;
  }
  using P = mobi::platform::Point;
  EXPECT_EQ(fx::ellipsePoint(320, 240, 640, 480, 0), (P{960, 240}));
  EXPECT_EQ(fx::ellipsePoint(320, 240, 640, 480, 90), (P{320, -240})) << "y points up";
  EXPECT_EQ(fx::ellipsePoint(320, 240, 640, 480, 180), (P{-320, 240}));
  EXPECT_EQ(fx::ellipsePoint(320, 240, 640, 480, 270), (P{320, 720}));
  EXPECT_EQ(fx::ellipsePoint(320, 240, 640, 480, -2), fx::ellipsePoint(320, 240, 640, 480, 358));
  // Products are truncated toward zero on both sides of the centre.
  EXPECT_EQ(fx::ellipsePoint(0, 0, 100, 100, 40), (P{76, -64}));
  EXPECT_EQ(fx::ellipsePoint(0, 0, 100, 100, 220), (P{-76, 64}));
}

TEST(Transition, AJumpDuringTheEffectDoesNotShortenIt) {
  for (int effect = 4; effect <= 8; ++effect) {
    FakeEffectTarget t(160, 120);
    t.jumpAtStep = 2;
    const int64_t expected = expectedSteps(effect, 160, 120, 10);
    EXPECT_EQ(fx::runTransition(t, request(effect, 10)), expected) << effect;
    EXPECT_EQ(static_cast<int64_t>(t.waits.size()), expected);
    EXPECT_EQ(countPixels(t.image(), kWhite), 0) << "effect " << effect << " covers the window";
  }
}

TEST(Transition, CoverageAndTheColoursLeftBehind) {
  struct Case {
    int effect;
    Colour foreground;  // after the effect
    Colour cover;       // every pixel, or kWhite when not checked
  };
  const Case cases[] = {
      {0, 0x000000, 0x000000}, {1, 0x000000, 0xFFFFFF}, {2, kBlue, kWhite}, {3, 0x000000, kRed},
      {4, kRed, kRed},         {5, kRed, kRed},         {6, kRed, kRed},    {7, kRed, kRed},
      {8, kRed, kRed},         {9, kRed, kRed},         {-3, kRed, kRed},   {30000, kRed, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // A grey paper, so that white and black fills show.
    FakeEffectTarget t(640, 480, 0x808080);
    t.canvas().setPenStyle(2);
    fx::runTransition(t, request(c.effect, 10));
    EXPECT_EQ(t.canvas().foreground(), c.foreground);
    EXPECT_EQ(t.canvas().penStyle(), 0);
    EXPECT_EQ(t.canvas().penWidth(), 1);
    EXPECT_GE(t.validations, 1) << "the client area is marked valid first";
    if (c.cover != kWhite) {
      EXPECT_EQ(countPixels(t.image(), c.cover), 640 * 480);
    }
  }
  {
    // The quick fills leave the background colour at their colour, as CLR( does.
    FakeEffectTarget t(10, 10);
    fx::runTransition(t, request(3, 10));
    EXPECT_EQ(t.canvas().background(), kRed);
  }
  {
    // The gradient runs from the first colour at the top to the second at the bottom.
    FakeEffectTarget t(64, 300);
    fx::runTransition(t, request(2, 10, 0.02, 0x000000, 0xFFFFFF));
    EXPECT_EQ(t.image().pixel(10, 0), 0x000000u);
    EXPECT_GT(mobi::platform::redOf(t.image().pixel(10, 299)), 240);
    EXPECT_NEAR(mobi::platform::redOf(t.image().pixel(10, 150)), 128, 4);
  }
  {
    // A step that does not divide half the height leaves the outermost rows of the opening
    // band alone: effect 4 ends with its last band, without a fill.
    FakeEffectTarget t(64, 480);
    fx::runTransition(t, request(4, 7));
    EXPECT_EQ(t.image().pixel(10, 0), kWhite);
    EXPECT_EQ(t.image().pixel(10, 2), kRed);
    // And the closing band ends with the middle line.
    FakeEffectTarget u(64, 481);
    fx::runTransition(u, request(5, 7));
    EXPECT_EQ(u.image().pixel(10, 240), kRed);
  }
}

TEST(Transition, ARepaintDuringAWaitDoesNotChangeTheEffectsPen) {
  for (int effect : {4, 5, 6, 7, 8}) {
    SCOPED_TRACE(effect);
    FakeEffectTarget t(320, 240);
    // What the replay of a sheet leaves on the context: its last colour and line.
    t.onWait = [&](int step) {
      if (step != 2) return;
      t.canvas().setForeground(kBlue);
      t.canvas().setPenStyle(0);
      t.canvas().setPenWidth(1);
    };
    fx::runTransition(t, request(effect, 10));
    EXPECT_EQ(countPixels(t.image(), kBlue), 0);
    EXPECT_EQ(countPixels(t.image(), kRed), 320 * 240);
  }
}

TEST(Transition, PausesReachEveryStep) {
  for (double pause : {0.02, 0.0, -1.0, 5.5}) {
    FakeEffectTarget t(100, 80);
    fx::runTransition(t, request(6, 10, pause));
    ASSERT_FALSE(t.waits.empty());
    for (double w : t.waits) EXPECT_EQ(w, std::max(pause, 0.0));
  }
}

TEST(Transition, ScrolledWindowDrawsTheSteppedEffectsFromContentOrigin) {
  constexpr Colour kGrey = 0x808080;
  for (int effect = 0; effect <= 8; ++effect) {
    SCOPED_TRACE(effect);
    FakeEffectTarget t(200, 100, kGrey);
    t.scrollTo(40, -30);
    fx::runTransition(t, request(effect, 10, 0.02, kRed, 0x00FF00));
    const PixelImage& img = t.image();
    if (effect <= 3) {
      // The visible area, whatever the scroll position.
      EXPECT_EQ(countPixels(img, kGrey), 0);
      continue;
    }
    // The same effect unscrolled, seen through a window moved by the offsets: content (x, y)
    // shows at (x - 40, y - 30).
    FakeEffectTarget plain(200, 100, kGrey);
    fx::runTransition(plain, request(effect, 10, 0.02, kRed, 0x00FF00));
    int compared = 0;
    for (int y = 0; y + 30 < 100; ++y)
      for (int x = 0; x + 40 < 200; ++x, ++compared)
        ASSERT_EQ(img.pixel(x, y), plain.image().pixel(x + 40, y + 30)) << x << "," << y;
    EXPECT_GT(compared, 0);
    // The final fill ends at content (200, 100), left of and above the window's far corner.
    if (effect >= 6) {
      EXPECT_EQ(img.pixel(199, 99), kGrey);
    }
  }
}

TEST(Transition, ZeroSizedWindowsAndExtremeArguments) {
  const std::vector<std::pair<int, int>> sizes = {{0, 0}, {0, 50}, {50, 0}, {1, 1}, {3, 1000}};
  for (auto [w, h] : sizes) {
    for (int effect : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -32768, 32767}) {
      for (int32_t step : {INT32_MAX, INT32_MIN, 0, 1 << 20}) {
        FakeEffectTarget t(w, h);
        const int64_t steps = fx::runTransition(t, request(effect, step, 1e300));
        EXPECT_EQ(steps, expectedSteps(effect, w, h, step));
        EXPECT_LE(steps, 1000 / 3 + 1);
      }
    }
  }
}

TEST(Transition, LargeStepsStayCheapToDraw) {
  // A pen as wide as the step: the widest ones must not make a step slow.
  for (int effect = 4; effect <= 8; ++effect) {
    FakeEffectTarget t(1024, 768);
    auto start = std::chrono::steady_clock::now();
    fx::runTransition(t, request(effect, 5000));
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now() - start)
                  .count();
    EXPECT_LT(ms / std::max<int64_t>(1, t.waits.size()), 1000) << effect;
  }
}

TEST(Transition, VirtualClockMovesByStepsTimesPause) {
  mobi::test::TraceCapture capture;  // automation on: virtual waits pass at once
  auto& clock = mobi::test::context().clock();
  clock.setVirtual(true);
  mobi::test::context().events().setTimeLimit(std::nullopt);
  mobi::player::Interpreter in{mobi::test::context()};
  for (int effect = 4; effect <= 8; ++effect) {
    mobi::test::TimedEffectTarget t(in, 640, 480);
    const int64_t before = clock.nowMs();
    const int64_t steps = fx::runTransition(t, request(effect, 10, 0.02));
    EXPECT_EQ(clock.nowMs() - before, steps * 20) << effect;
  }
  // With pause 0 each step is one look at the events: no time passes.
  mobi::test::TimedEffectTarget t(in, 640, 480);
  const int64_t before = clock.nowMs();
  EXPECT_EQ(fx::runTransition(t, request(7, 3, 0)), 107);
  EXPECT_EQ(clock.nowMs(), before);
}

TEST(Transition, CommandTracesItsEndAndDoesNothingInTheEditView) {
  mobi::player::Interpreter in{mobi::test::context()};
  mobi::player::ArgumentList list;
  ASSERT_TRUE(list.split("AUSBLENDEN(8,.02,255,0,10)"));
  mobi::player::Arguments args(list, in.tables());
  {
    mobi::test::TraceCapture capture;
    FakeEffectTarget t(64, 48);
    fx::runAusblenden(in, args, &t);
    fx::runAusblenden(in, args, nullptr);  // no window: the arguments only
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"effect 8 steps=36"}));
    EXPECT_EQ(t.image().pixel(1, 1), kRed);
  }
  {
    mobi::test::TraceCapture capture;
    in.flags().editView = true;
    FakeEffectTarget t(64, 48);
    fx::runAusblenden(in, args, &t);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_TRUE(t.waits.empty());
    EXPECT_EQ(t.image().pixel(1, 1), kWhite);
  }
}

// Pictures of every effect half way and at its end, for the eye: set MOBI_EFFECT_PICTURES to a
// directory to have them written.
TEST(Transition, PicturesHalfWayAndAtTheEnd) {
  const char* dir = std::getenv("MOBI_EFFECT_PICTURES");
  if (!dir)
    GTEST_SKIP() << "writes pictures for the eye only, checks nothing; to have them, run "
                    "MOBI_EFFECT_PICTURES=<dir> build/<kind>/tests/player_tests "
                    "--gtest_filter=Transition.PicturesHalfWayAndAtTheEnd";
  std::filesystem::create_directories(dir);
  for (int effect = 0; effect <= 9; ++effect) {
    FakeEffectTarget t(320, 240);
    // A sheet under the effect: a grid of grey lines.
    for (int x = 0; x < 320; x += 16) t.canvas().fillRect({x, 0, x + 1, 240}, 0xA0A0A0);
    for (int y = 0; y < 240; y += 16) t.canvas().fillRect({0, y, 320, y + 1}, 0xA0A0A0);
    const int64_t steps = fx::transitionStepCount(effect, 320, 240, 10);
    auto save = [&](const char* when) {
      std::string path =
          std::string(dir) + "/effect" + std::to_string(effect) + "_" + when + ".png";
      EXPECT_TRUE(mobi::platform::qImage(t.image()).save(QString::fromStdString(path)));
    };
    t.onWait = [&](int k) {
      if (k == (steps + 1) / 2) save("half");
    };
    fx::runTransition(t, request(effect, 10, 0.02, 0x2060E0, 0xE06020));
    save("end");
  }
}

TEST(Transition, AClickOnAButtonTakesEffectAfterTheEffect) {
  mobi::test::CommandWithButton run("AUSBLENDEN(6,.02,255,0,10)");
  auto& clock = mobi::test::context().clock();
  mobi::test::context().events().post(mobi::test::buttonClick(5));
  mobi::test::TimedEffectTarget t(run.in, 640, 480);
  const int64_t before = clock.nowMs();
  fx::runAusblenden(run.in, run.arguments(), &t);
  // The step the click came in ends at once; all 33 steps are still drawn, with full pauses.
  EXPECT_EQ(clock.nowMs() - before, 32 * 20) << "the click does not shorten the effect";
  EXPECT_EQ(run.capture.lines(),
            (std::vector<std::string>{"jump \"WEITER\" found", "effect 6 steps=33"}));
  EXPECT_EQ(run.nextLine(), "DA()") << "the interpreter goes on at the jump target";
}
