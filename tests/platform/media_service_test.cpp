// The media service driven by command strings, as the player drives it, on three kinds of time:
// virtual time, real time without a sound output and real time with SDL's dummy output (whose
// callback runs in real time like a sound card's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <map>
#include <thread>

#include "data/media/media_fixtures.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/media/media_service.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi;
using namespace mobi::platform;

namespace {

// A window layer for tests: every window is an image the frames are drawn into.
class FakeWindowHost : public MediaWindowHost {
 public:
  void addWindow(int64_t handle, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    windows[handle] = image;
  }
  bool hasWindow(int64_t handle) const override { return windows.count(handle) > 0; }
  bool drawFrame(int64_t handle, const MediaRect& r, const MediaFrame& f) override {
    auto it = windows.find(handle);
    if (it == windows.end()) return false;
    QImage picture(f.pixels, f.width, f.height, f.stride, QImage::Format_RGB32);
    QPainter p(&it->second);
    p.drawImage(QRect(r.x, r.y, r.width, r.height), picture);
    ++draws;
    return true;
  }
  std::map<int64_t, QImage> windows;
  int draws = 0;
};

test::MediaFixtures& fixtures() {
  static test::TempDir dir;
  static test::MediaFixtures f(dir.path() / "media");
  return f;
}

enum class TimeMode { Virtual, Silent, DummyOutput };

std::string modeName(const testing::TestParamInfo<TimeMode>& info) {
  switch (info.param) {
    case TimeMode::Virtual: return "VirtualTime";
    case TimeMode::Silent: return "NoSoundOutput";
    case TimeMode::DummyOutput: return "DummySoundOutput";
  }
  return "?";
}

bool near(QRgb c, int r, int g, int b, int tolerance = 96) {
  return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
         std::abs(qBlue(c) - b) <= tolerance;
}

class MediaServiceTest : public testing::TestWithParam<TimeMode> {
 protected:
  void SetUp() override {
    MediaOptions options;
    if (GetParam() == TimeMode::Virtual) mobi::test::context().clock().setVirtual(true);
    if (GetParam() == TimeMode::Silent) options.audioOutput = false;
    if (GetParam() == TimeMode::DummyOutput) setenv("SDL_AUDIODRIVER", "dummy", 1);
    service = std::make_unique<MediaService>(options);
    host.addWindow(7, 200, 100);
    service->setWindowHost(&host);
  }
  void TearDown() override {
    service.reset();
    mobi::test::context().clock().setVirtual(false);
    unsetenv("SDL_AUDIODRIVER");
  }

  std::string send(const std::string& command, uint32_t* code = nullptr) {
    MediaResult r = service->sendCommand(command);
    if (code) *code = r.code;
    if (!r.ok()) {
      EXPECT_TRUE(r.text.empty());
    }
    return r.text;
  }
  std::string ok(const std::string& command) {
    MediaResult r = service->sendCommand(command);
    EXPECT_EQ(r.code, kMediaOk) << command;
    return r.text;
  }
  int64_t number(const std::string& command) { return std::stoll("0" + ok(command)); }

  // Lets media time pass: the virtual clock jumps, the real one is waited for.
  void pass(int ms) {
    if (GetParam() == TimeMode::Virtual) {
      mobi::test::context().clock().advanceBy(ms);
      service->pump();
      return;
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      QCoreApplication::processEvents();
      service->pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Plays on until the device stops by itself, within a generous limit.
  void playToEnd(const std::string& alias, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += 50) {
      if (ok("status " + alias + " mode") == "stopped") return;
      pass(50);
    }
    ADD_FAILURE() << alias << " still plays after " << limitMs << " ms";
  }

  FakeWindowHost host;
  std::unique_ptr<MediaService> service;
};

struct Kind {
  const char* file;
  const char* open;  // the command, with %s for the path
  int64_t length;
  bool visual;
};

// Sound in milliseconds, pictures in frames.
const Kind kKinds[] = {
    {"sine.wav", "open %s alias sound", 1000, false},
    {"adpcm.wav", "open %s alias sound", 1016, false},  // padded to whole blocks
    {"song.mid", "open %s alias sound", 1000, false},
    {"colors.avi", "OPEN %s TYPE AVIVIDEO ALIAS SOFTVIDEO", 10, true},
    {"colors_sound.avi", "OPEN %s TYPE AVIVIDEO ALIAS SOFTVIDEO", 10, true},
    {"anim.flc", "OPEN %s TYPE ANIMATION1 ALIAS SOFTVIDEO", 6, true},
};

std::string format(const char* pattern, const std::string& path) {
  std::string s = pattern;
  s.replace(s.find("%s"), 2, path);
  return s;
}

TEST_P(MediaServiceTest, CommandSequencesAndReplies) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.file);
    std::string alias = k.visual ? "SOFTVIDEO" : "sound";
    const int64_t len = k.length;
    // A sound a tenth of its length, a video a frame or two: what moves in 150 ms.
    ASSERT_EQ(ok(format(k.open, fixtures().path(k.file))), "1");
    EXPECT_EQ(number("status " + alias + " length"), len);
    EXPECT_EQ(number("status " + alias + " position"), 0);
    if (k.visual) {
      EXPECT_EQ(ok("WHERE " + alias + " destination"), k.length == 6 ? "0 0 32 24" : "0 0 64 48");
      ok("WINDOW " + alias + " HANDLE 7");
      EXPECT_EQ(number("STATUS " + alias + " WINDOW HANDLE"), 7);
      ok("PUT " + alias + " destination at 10 20 30 40");
      EXPECT_EQ(ok("WHERE " + alias + " destination"), "10 20 30 40");
    } else {
      uint32_t code = 0;
      EXPECT_EQ(send("where sound destination", &code), "");
      EXPECT_NE(code, kMediaOk);
    }

    // Play, pause: the position holds; play again: it goes on from there.
    ok("play " + alias);
    EXPECT_EQ(ok("status " + alias + " mode"), "playing");
    pass(300);
    int64_t p1 = number("status " + alias + " position");
    ok("PAUSE " + alias);
    int64_t paused = number("status " + alias + " position");
    EXPECT_GT(paused, 0);
    EXPECT_LT(paused, len);
    EXPECT_GE(paused, p1);
    pass(200);
    EXPECT_EQ(number("status " + alias + " position"), paused);
    EXPECT_EQ(ok("status " + alias + " mode"), "paused");
    ok("PLAY " + alias);
    pass(100);
    EXPECT_GE(number("status " + alias + " position"), paused);

    // Stop keeps the position; the player restarts with "play from 1".
    ok("STOP " + alias);
    int64_t stopped = number("status " + alias + " position");
    pass(100);
    EXPECT_EQ(number("status " + alias + " position"), stopped);
    ok("PLAY " + alias + " FROM 1");
    int64_t restarted = number("status " + alias + " position");
    EXPECT_GE(restarted, 1);
    EXPECT_LT(restarted, stopped);

    // Seek moves the position and leaves the device stopped.
    int64_t target = len / 2;
    ok("SEEK " + alias + " TO " + std::to_string(target));
    EXPECT_EQ(ok("status " + alias + " mode"), "stopped");
    pass(150);
    EXPECT_EQ(number("status " + alias + " position"), target);
    uint32_t code = 0;
    send("SEEK " + alias + " TO " + std::to_string(len + 1), &code);
    EXPECT_EQ(code, kMediaOutOfRange);

    // Played to its end, the position equals the length.
    ok("PLAY " + alias);
    playToEnd(alias, 5000);
    EXPECT_EQ(number("status " + alias + " position"), len);
    // Play at the end has nothing left to play.
    ok("PLAY " + alias);
    EXPECT_EQ(ok("status " + alias + " mode"), "stopped");

    ok("CLOSE " + alias);
    send("status " + alias + " length", &code);
    EXPECT_EQ(code, kMediaInvalidDeviceName);
  }
}

TEST_P(MediaServiceTest, CloseAllClosesEveryDeviceAndIdsStartAgain) {
  EXPECT_EQ(ok("open " + fixtures().path("sine.wav") + " alias sound"), "1");
  EXPECT_EQ(ok("OPEN " + fixtures().path("colors.avi") + " TYPE AVIVIDEO ALIAS SOFTVIDEO"), "2");
  uint32_t code = 0;
  send("open " + fixtures().path("u8.wav") + " alias SOUND", &code);
  EXPECT_EQ(code, kMediaDeviceOpen);
  ok("play sound");
  ok("PLAY SOFTVIDEO");
  EXPECT_EQ(service->executeCommand("CLOSE ALL"), kMediaOk);
  send("status sound position", &code);
  EXPECT_EQ(code, kMediaInvalidDeviceName);
  EXPECT_EQ(service->msUntilNextFrame(), -1);
  EXPECT_EQ(ok("open " + fixtures().path("u8.wav") + " alias sound"), "1");
  ok("close all");
  ok("close all");  // nothing open: still fine
}

TEST_P(MediaServiceTest, VideoFramesAppearInTheWindowAtThePutRectangle) {
  for (const char* file :
       {"colors.avi", "msvideo1.avi", "raw24.avi", "pal8.avi", "rle8.avi", "colors_sound.avi"}) {
    SCOPED_TRACE(file);
    host.addWindow(7, 200, 100);
    ok(std::string("OPEN ") + fixtures().path(file) + " TYPE AVIVIDEO ALIAS SOFTVIDEO");
    ok("WINDOW SOFTVIDEO HANDLE 7");
    ok("PUT SOFTVIDEO destination at 30 20 64 48");
    ok("SEEK SOFTVIDEO TO 2");
    const QImage& image = host.windows[7];
    EXPECT_TRUE(near(image.pixel(62, 44), 255, 0, 0)) << std::hex << image.pixel(62, 44);
    EXPECT_EQ(image.pixel(29, 44), qRgb(255, 255, 255));  // left of the rectangle: untouched
    EXPECT_EQ(image.pixel(94, 44), qRgb(255, 255, 255));  // right of it
    ok("SEEK SOFTVIDEO TO 7");
    EXPECT_TRUE(near(image.pixel(62, 44), 0, 0, 255)) << std::hex << image.pixel(62, 44);
    // A smaller rectangle scales the picture into it.
    ok("PUT SOFTVIDEO destination at 0 0 16 12");
    EXPECT_TRUE(near(image.pixel(8, 6), 0, 0, 255));
    EXPECT_EQ(image.pixel(17, 6), image.pixel(30, 6));
    // Played, the last frame stays in the window.
    ok("SEEK SOFTVIDEO TO 0");
    EXPECT_TRUE(near(image.pixel(8, 6), 255, 0, 0));
    ok("PLAY SOFTVIDEO");
    playToEnd("SOFTVIDEO", 5000);
    EXPECT_TRUE(near(host.windows[7].pixel(8, 6), 0, 0, 255));
    ok("CLOSE SOFTVIDEO");
  }
  uint32_t code = 0;
  ok("OPEN " + fixtures().path("colors.avi") + " TYPE AVIVIDEO ALIAS SOFTVIDEO");
  send("WINDOW SOFTVIDEO HANDLE 99", &code);
  EXPECT_EQ(code, kMediaNoWindow);
}

TEST_P(MediaServiceTest, AnimationPlaysInTheServicesOwnWindow) {
  ok("OPEN " + fixtures().path("anim.flc") + " TYPE ANIMATION1 ALIAS SOFTVIDEO");
  ok("WINDOW SOFTVIDEO HANDLE 0");
  ok("PUT SOFTVIDEO destination at 0 0 32 24");
  ok("PLAY SOFTVIDEO");
  ok("SEEK SOFTVIDEO TO 1");
  int64_t handle = number("STATUS SOFTVIDEO WINDOW HANDLE");
  EXPECT_GT(handle, 0);
  EXPECT_TRUE(service->isOwnWindow(handle));
  // The window comes up where its owner places it, not first in its own size at the corner.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowTitle() == "anim.flc") {
      EXPECT_FALSE(w->isVisible()) << "shown before placed";
    }
  }
  EXPECT_TRUE(service->moveOwnWindow(handle, 40, 30, 32, 24));
  EXPECT_TRUE(service->raiseOwnWindow(handle));
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "anim.flc") window = w;
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(near(window->grab().toImage().pixel(16, 12), 0, 255, 0));
  ok("SEEK SOFTVIDEO TO 4");
  EXPECT_TRUE(near(window->grab().toImage().pixel(16, 12), 255, 255, 0));
  ok("PLAY SOFTVIDEO");
  playToEnd("SOFTVIDEO", 5000);
  EXPECT_EQ(number("status SOFTVIDEO position"), 6);
  // Closing the window by hand ends the animation, so that the media loop ends too.
  ok("SEEK SOFTVIDEO TO 1");
  ok("PLAY SOFTVIDEO");
  // Escape in the window, which has the focus when it comes up, reaches the program's queue.
  mobi::test::context().events().discardAll();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &escape);
  std::optional<Event> key = mobi::test::context().events().poll();
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->kind, EventKind::KeyDown);
  EXPECT_EQ(key->key, key::Escape);
  window->close();
  EXPECT_EQ(ok("status SOFTVIDEO mode"), "stopped");
  EXPECT_EQ(number("status SOFTVIDEO position"), 6);
  ok("CLOSE SOFTVIDEO");
  EXPECT_FALSE(service->isOwnWindow(handle));
}

TEST_P(MediaServiceTest, MidiRendersNonSilentAudio) {
  ok("open " + fixtures().path("song.mid") + " alias sound");
  ok("play sound from 1");
  EXPECT_EQ(service->hasAudioOutput(), GetParam() == TimeMode::DummyOutput);
  pass(400);
  MediaMixerStats stats = service->mixerStats();
  EXPECT_GT(stats.framesRendered, 0u);
  EXPECT_GT(stats.nonSilentSamples, 1000u);
  EXPECT_GT(stats.peak, 500);
}

TEST(MediaServiceOutput, WithoutASoundOutputSoundPlaysSilentlyOnTheClock) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MediaService service;
  ASSERT_TRUE(service.sendCommand("open " + fixtures().path("sine.wav") + " alias sound").ok());
  EXPECT_FALSE(service.hasAudioOutput());
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(service.sendCommand("play sound from 1").ok());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  int64_t position = std::stoll(service.sendCommand("status sound position").text);
  EXPECT_GE(position, 250);
  EXPECT_LT(position, 1000);
  EXPECT_GT(service.mixerStats().nonSilentSamples, 0u);
}

TEST_P(MediaServiceTest, PlaySoundFile) {
  auto start = std::chrono::steady_clock::now();
  int64_t clockStart = mobi::test::context().clock().nowMs();
  EXPECT_TRUE(service->playSoundFile(fixtures().path("u8.wav")));
  // It returns when the sound has finished: a second of sound, on either clock.
  EXPECT_GE(mobi::test::context().clock().nowMs() - clockStart, 950);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(service->playSoundFile(fixtures().path("song.mid")));  // no wave file
  EXPECT_FALSE(service->playSoundFile(fixtures().dir().string() + "/missing.wav"));
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(service->playSoundFile(fixtures().path("sine.wav"), kSoundAsync));
  // It does not wait for the sound (a second long): the sound is still playing when it returns.
  // How fast it returns is measured in bench/; on a loaded machine starting it can take long.
  EXPECT_GE(service->msUntilNextFrame(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_P(MediaServiceTest, NextFrameIsDueWithinOneFrame) {
  EXPECT_EQ(service->msUntilNextFrame(), -1);
  ok("OPEN " + fixtures().path("colors.avi") + " TYPE AVIVIDEO ALIAS SOFTVIDEO");
  ok("WINDOW SOFTVIDEO HANDLE 7");
  ok("PLAY SOFTVIDEO");
  int wait = service->msUntilNextFrame();
  EXPECT_GE(wait, 0);
  EXPECT_LE(wait, 100);
  ok("PAUSE SOFTVIDEO");
  EXPECT_EQ(service->msUntilNextFrame(), -1);
}

INSTANTIATE_TEST_SUITE_P(Clocks, MediaServiceTest,
                         testing::Values(TimeMode::Virtual, TimeMode::Silent,
                                         TimeMode::DummyOutput),
                         modeName);

}  // namespace
