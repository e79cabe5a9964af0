// The running text on a window-less target: passes, the characters following each other at the
// right edge, the codec comma, clipping, scroll offsets, the command's rules (sub-window,
// replay, edit view, paint block), timing on the virtual clock and bad input.

#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <climits>

#include "platform/canvas_qt.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/font.h"
#include "player/arguments.h"
#include "player/effect_fakes.h"
#include "player/effects/effect_commands.h"
#include "player/effects/running_text.h"
#include "player/interpreter.h"
#include "support/test_context.h"

namespace fx = mobi::player::effects;
using mobi::platform::Colour;
using mobi::platform::Font;
using mobi::platform::PixelImage;
using mobi::platform::Rect;
using mobi::test::countPixels;
using mobi::test::FakeEffectTarget;
using Lines = std::vector<std::string>;

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

Font textFont(int height = -20) {
  mobi::platform::FontDescription d;
  d.face = "Arial";
  d.height = height;
  d.weight = 400;
  return Font::create(d);
}

fx::RunningTextRequest request(const std::string& text, int passes, Rect box, double pause = 0) {
  fx::RunningTextRequest r;
  r.passes = passes;
  r.pause = pause;
  r.x1 = box.left;
  r.y1 = box.top;
  r.x2 = box.right;
  r.y2 = box.bottom;
  r.text = text;
  return r;
}

int widthOf(const Font& f, char c) { return f.textWidth(std::string_view(&c, 1)); }

// One pass scrolls by every character after the first and by four blanks.
int64_t pixelsPerPass(const Font& f, const std::string& text) {
  int64_t n = 4 * widthOf(f, ' ');
  for (size_t j = 1; j < text.size(); ++j) n += widthOf(f, text[j]);
  return n;
}

// The pixels of a rectangle as equal or not.
bool sameRect(const PixelImage& a, const PixelImage& b, const Rect& r) {
  return a.copy(r).samePixels(b.copy(r));
}

}  // namespace

TEST(RunningText, PassesEndAfterTheTrailingBlanks) {
  const Font font = textFont();
  for (int passes : {1, 2, 5}) {
    FakeEffectTarget t(220, 60);
    t.canvas().setFont(font);
    auto result = fx::runRunningText(t, request("AB", passes, {10, 10, 200, 50}));
    EXPECT_EQ(result.completedPasses, passes);
    EXPECT_FALSE(result.interrupted);
    EXPECT_EQ(result.pixelSteps, passes * pixelsPerPass(font, "AB"));
    EXPECT_EQ(static_cast<int64_t>(t.waits.size()), result.pixelSteps);
    EXPECT_EQ(t.validations, result.pixelSteps) << "every step marks the window valid";
    EXPECT_EQ(t.shown, result.pixelSteps + 1) << "every step, and the end";
    EXPECT_GT(countPixels(t.image(), kBlack, {10, 10, 200, 50}), 0);
  }
  // Passes below 0 run no pass at all.
  FakeEffectTarget t(220, 60);
  EXPECT_EQ(fx::runRunningText(t, request("AB", -3, {10, 10, 200, 50})).pixelSteps, 0);
}

TEST(RunningText, EndlessRunEndsAtAJump) {
  FakeEffectTarget t(220, 60);
  t.canvas().setFont(textFont());
  t.jumpAtStep = 500;
  auto result = fx::runRunningText(t, request("X", 0, {10, 10, 200, 50}));
  EXPECT_TRUE(result.interrupted);
  EXPECT_EQ(result.pixelSteps, 500);
  EXPECT_GT(result.completedPasses, 3);
  // An empty text scrolls blanks until the jump.
  FakeEffectTarget e(220, 60);
  e.jumpAtStep = 77;
  result = fx::runRunningText(e, request("", 0, {10, 10, 200, 50}));
  EXPECT_TRUE(result.interrupted);
  EXPECT_EQ(result.pixelSteps, 77);
}

TEST(RunningText, CharactersFollowEachOtherFromTheRightEdge) {
  const Font font = textFont();
  const std::string text = "1234";
  const Rect box{10, 10, 200, 50};
  FakeEffectTarget t(220, 60);
  t.canvas().setFont(font);
  // The first step after the last character: everything has moved one pixel further left.
  int64_t stop = 1;
  for (size_t j = 1; j < text.size(); ++j) stop += widthOf(font, text[j]);
  t.jumpAtStep = static_cast<int>(stop);
  fx::runRunningText(t, request(text, 1, box));

  PixelImage expected(220, 60);
  mobi::platform::Canvas c(expected);
  c.setFont(font);
  c.setTextBackground(mobi::platform::TextBackground::Transparent);
  const int lineTop = box.bottom - font.metrics().lineHeight();
  int right = box.right - 2 - 1;
  for (size_t k = text.size(); k-- > 0;) {
    right -= widthOf(font, text[k]);
    c.textOut(right, lineTop, std::string_view(&text[k], 1));
  }
  // The two columns at the right edge are never inked; the uncovered one keeps old pixels.
  EXPECT_TRUE(sameRect(t.image(), expected, {box.left, box.top, box.right - 2, box.bottom}));
  EXPECT_TRUE(sameRect(t.image(), expected, {0, 0, 220, box.top})) << "nothing above the box";
}

TEST(RunningText, NarrowBoxClipsTheCharacter) {
  FakeEffectTarget t(120, 80);
  t.canvas().setFont(textFont(-40));
  const Rect box{40, 20, 56, 70};  // half as wide as one M
  int insideAtFirstStep = -1;
  t.onWait = [&](int step) {
    const int inside = countPixels(t.image(), kBlack, box);
    if (step == 1) insideAtFirstStep = inside;
    EXPECT_EQ(countPixels(t.image(), kBlack), inside) << "nothing outside the box";
  };
  auto result = fx::runRunningText(t, request("MMMM", 1, box));
  EXPECT_GT(result.pixelSteps, 0);
  EXPECT_GT(insideAtFirstStep, 0) << "the right part of the character shows";
  EXPECT_EQ(t.canvas().clip(), (Rect{0, 0, 120, 80})) << "the clip is the client area again";
  EXPECT_EQ(t.canvas().textBackground(), mobi::platform::TextBackground::Opaque);
}

TEST(RunningText, ScrollOffsetsShiftTheBox) {
  const Font font = textFont();
  FakeEffectTarget scrolled(220, 80);
  scrolled.canvas().setFont(font);
  scrolled.scrollTo(30, -20);
  fx::runRunningText(scrolled, request("Hallo", 1, {40, 30, 200, 70}));
  EXPECT_EQ(scrolled.canvas().origin(), (mobi::platform::Point{-30, -20}));

  FakeEffectTarget plain(220, 80);
  plain.canvas().setFont(font);
  fx::runRunningText(plain, request("Hallo", 1, {10, 10, 170, 50}));
  EXPECT_TRUE(scrolled.image().samePixels(plain.image()));
  EXPECT_GT(countPixels(plain.image(), kBlack), 0);
}

TEST(RunningText, AScrollDuringTheRunKeepsTheTextInItsBox) {
  FakeEffectTarget t(220, 80);
  t.canvas().setFont(textFont());
  const Rect box{10, 10, 200, 50};
  int outside = 0;
  t.onWait = [&](int step) {
    if (step == 3) {
      // What a scroll of the window does meanwhile: new offsets, the origin that goes with
      // them, the clip of the whole client area, the sheet drawn again.
      t.scrollTo(0, -40);
      t.canvas().setClip({0, 0, 220, 80});
      t.canvas().fillRect({0, 40, 220, 120}, kWhite);
      t.canvas().setTextBackground(mobi::platform::TextBackground::Opaque);
      t.canvas().setBackground(0xFF0000);
    }
    outside =
        std::max(outside, countPixels(t.image(), kBlack) - countPixels(t.image(), kBlack, box));
  };
  fx::runRunningText(t, request("WWWW", 1, box));
  EXPECT_EQ(outside, 0) << "characters drawn after the scroll stay in the box";
  EXPECT_EQ(countPixels(t.image(), 0xFF0000), 0) << "and keep the transparent background";
  EXPECT_EQ(t.canvas().origin(), (mobi::platform::Point{0, -40}))
      << "the drawing origin of the new scroll offsets";
}

TEST(RunningText, BadBoxesWindowsAndTexts) {
  const Font font = textFont();
  struct Case {
    int w, h;
    Rect box;
  };
  const Case cases[] = {
      {100, 100, {500, 500, 600, 600}},            // outside the window
      {100, 100, {80, 80, 20, 20}},                // upside down
      {100, 100, {-32768, -32768, 32767, 32767}},  // far beyond every edge
      {0, 0, {0, 0, 50, 50}},                      // a window without pixels
      {100, 100, {40, 40, 41, 60}},                // one pixel wide
  };
  for (const Case& c : cases) {
    FakeEffectTarget t(c.w, c.h);
    t.canvas().setFont(font);
    auto result = fx::runRunningText(t, request("Text", 2, c.box, 1e300));
    EXPECT_EQ(result.completedPasses, 2);
    EXPECT_EQ(result.pixelSteps, 2 * pixelsPerPass(font, "Text"));
  }
  // 30 000 characters: the time of a step does not grow with the text. Each run is cut by a
  // jump after as many steps; the long text may cost a little more per step, not a thousand
  // times more, however loaded the machine is.
  auto secondsPerStep = [&font](const std::string& text, int steps) {
    FakeEffectTarget t(640, 60);
    t.canvas().setFont(font);
    t.jumpAtStep = steps;
    auto start = std::chrono::steady_clock::now();
    auto result = fx::runRunningText(t, request(text, 0, {0, 0, 640, 60}));
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.pixelSteps, steps);
    return seconds / static_cast<double>(steps);
  };
  std::string longText(30000, 'W');
  for (size_t i = 0; i < longText.size(); i += 7) longText[i] = '\x1C';
  const double shortStep = secondsPerStep("WWWWWW\x1CWWWWWW", 3000);
  const double longStep = secondsPerStep(longText, 3000);
  EXPECT_LT(longStep, 10 * shortStep + 0.0005);
}

namespace {

// Runs one LAUFTEXT( line through the command with the interpreter in the given state.
struct CommandRun {
  mobi::player::Interpreter in{mobi::test::context()};
  mobi::player::ArgumentList list;
  Lines run(const std::string& line, FakeEffectTarget* target) {
    mobi::test::TraceCapture capture;
    EXPECT_TRUE(list.split(line));
    fx::runLauftext(in, mobi::player::Arguments(list, in.tables()), target);
    return capture.lines();
  }
};

}  // namespace

TEST(RunningText, CommandDecodesTheTextAndTracesItsEnd) {
  const Font font = textFont();
  CommandRun cmd;
  FakeEffectTarget t(220, 60);
  t.canvas().setFont(font);
  EXPECT_EQ(cmd.run("LAUFTEXT(2,0,10,10,200,50,A\x1B"
                    "B)",
                    &t),
            (Lines{"lauftext passes=2 interrupted=0"}));
  // 0x1B is drawn as a comma.
  FakeEffectTarget direct(220, 60);
  direct.canvas().setFont(font);
  fx::runRunningText(direct, request("A,B", 2, {10, 10, 200, 50}));
  EXPECT_TRUE(t.image().samePixels(direct.image()));

  FakeEffectTarget endless(220, 60);
  endless.jumpAtStep = 10;
  EXPECT_EQ(cmd.run("LAUFTEXT(0,.02,10,10,200,50,Hallo)", &endless),
            (Lines{"lauftext passes=0 interrupted=1"}));
  EXPECT_EQ(endless.waits.front(), 0.02);
}

TEST(RunningText, SubWindowReplayAndEditViewDrawNothing) {
  const std::string line = "LAUFTEXT(1,0,10,10,200,50,Hallo)";
  {
    CommandRun cmd;
    cmd.in.windows().subWindow.isTarget = true;
    FakeEffectTarget t(220, 60);
    t.canvas().setTextBackground(mobi::platform::TextBackground::Transparent);
    EXPECT_EQ(cmd.run(line, &t),
              (Lines{"msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E6|"
                     "Ein Lauftext ist in einem Unterfenster|nicht m\xC3\xB6glich!\" -> 1"}));
    EXPECT_EQ(countPixels(t.image(), kWhite), 220 * 60);
    EXPECT_TRUE(t.waits.empty());
    EXPECT_EQ(t.canvas().textBackground(), mobi::platform::TextBackground::Opaque);
  }
  {
    CommandRun cmd;
    cmd.in.state().repainting = true;
    FakeEffectTarget t(220, 60);
    t.canvas().setTextBackground(mobi::platform::TextBackground::Transparent);
    EXPECT_TRUE(cmd.run(line, &t).empty());
    EXPECT_EQ(countPixels(t.image(), kWhite), 220 * 60) << "a repaint shows the box without it";
    EXPECT_EQ(t.canvas().textBackground(), mobi::platform::TextBackground::Opaque);
  }
  {
    CommandRun cmd;
    cmd.in.flags().editView = true;
    FakeEffectTarget t(220, 60);
    EXPECT_TRUE(cmd.run(line, &t).empty());
    EXPECT_TRUE(t.waits.empty());
  }
}

TEST(RunningText, PaintBlockReachesTheLineAfterTheCommand) {
  mobi::test::TempDir dir;
  const std::string script =
      dir.write("L.PRX", "PAINT_START()\r\nLAUFTEXT(1,0,0,0,50,20,X)\r\nWAIT()\r\n");
  CommandRun cmd;
  auto& reader = cmd.in.reader();
  ASSERT_EQ(reader.open(script), mobi::player::ScriptReader::OpenResult::Ok);
  std::string line;
  reader.readLine(line);
  reader.readLine(line);
  const double after = reader.position();
  auto& block = cmd.in.tables().paintBlocks[30];
  block = {3, 1};  // its end not reached yet
  cmd.run(line, nullptr);
  EXPECT_EQ(block.end, after);
  block.end = after + 100;  // a later end stays
  cmd.run(line, nullptr);
  EXPECT_EQ(block.end, after + 100);
  // Nothing changes while the block is replayed or in a sub-window.
  block.end = 1;
  cmd.in.state().repainting = true;
  cmd.run(line, nullptr);
  EXPECT_EQ(block.end, 1);
}

TEST(RunningText, VirtualClockMovesOnePausePerPixel) {
  mobi::test::TraceCapture capture;
  auto& clock = mobi::test::context().clock();
  clock.setVirtual(true);
  auto& queue = mobi::test::context().events();
  queue.setTimeLimit(std::nullopt);
  mobi::player::Interpreter in{mobi::test::context()};
  mobi::test::TimedEffectTarget t(in, 220, 60);
  t.canvas().setFont(textFont());
  // 12.5 ms is no whole number of ticks: the steps keep to their schedule without drift.
  const int64_t before = clock.nowMs();
  auto result = fx::runRunningText(t, request("Lauftext", 3, {10, 10, 200, 50}, 0.0125));
  const double expected = static_cast<double>(result.pixelSteps) * 12.5;
  EXPECT_NEAR(static_cast<double>(clock.nowMs() - before), expected, 1.0);

  // An endless text with pause 0 still meets the time limit of an automated run.
  queue.setTimeLimit(clock.nowMs() + 50);
  result = fx::runRunningText(t, request("X", 0, {10, 10, 200, 50}, 0));
  EXPECT_TRUE(result.interrupted);
  EXPECT_TRUE(in.state().quitConfirmed);
  queue.setTimeLimit(std::nullopt);
}

TEST(RunningText, AClickOnAButtonEndsTheTextAtOnce) {
  mobi::test::CommandWithButton run("LAUFTEXT(0,.02,10,10,200,50,Hallo)");
  auto& clock = mobi::test::context().clock();
  // The click arrives during the tenth pixel step.
  struct ClickingTarget : mobi::test::TimedEffectTarget {
    using TimedEffectTarget::TimedEffectTarget;
    int steps = 0;
    bool waitStep(double seconds) override {
      if (++steps == 10) mobi::test::context().events().post(mobi::test::buttonClick(5));
      return TimedEffectTarget::waitStep(seconds);
    }
  } t(run.in, 220, 60);
  t.canvas().setFont(textFont());
  const int64_t before = clock.nowMs();
  fx::runLauftext(run.in, run.arguments(), &t);
  EXPECT_EQ(clock.nowMs() - before, 9 * 20) << "nine full pauses, then the click";
  EXPECT_EQ(t.steps, 10);
  const Lines got = run.capture.lines();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), "lauftext passes=0 interrupted=1");
  EXPECT_EQ(run.nextLine(), "DA()");
}

// A picture of a running text half way through its pass, for the eye: set MOBI_EFFECT_PICTURES
// to a directory to have it written.
TEST(RunningText, PictureHalfWay) {
  const char* dir = std::getenv("MOBI_EFFECT_PICTURES");
  if (!dir)
    GTEST_SKIP() << "writes a picture for the eye only, checks nothing; to have it, run "
                    "MOBI_EFFECT_PICTURES=<dir> build/<kind>/tests/player_tests "
                    "--gtest_filter=RunningText.PictureHalfWay";
  FakeEffectTarget t(320, 80, 0xE0F0FF);
  t.canvas().fillRect({20, 20, 300, 60}, 0xFFFFFF);
  t.canvas().setFont(textFont());
  t.canvas().setForeground(0x000080);
  const std::string text = "Willkommen, 1, 2, 3 zum Kurs!";
  t.jumpAtStep = static_cast<int>(pixelsPerPass(textFont(), text) / 2);
  fx::runRunningText(t, request(text, 1, {20, 20, 300, 60}));
  EXPECT_TRUE(mobi::platform::qImage(t.image()).save(
      QString::fromStdString(std::string(dir) + "/lauftext_half.png")));
}
