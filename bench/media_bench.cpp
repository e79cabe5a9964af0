// Media playback on the real clock: a 320 x 240 cinepak video at 15 frames a second played for
// 10 s into a window (frame punctuality and processor load), how fast playSoundFile returns,
// how soon a sound is heard, and how far sound and picture of one video drift apart.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "bench_context.h"

#include "../tests/data/media/media_fixtures.h"
#include "platform/clock.h"
#include "platform/media/media_service.h"

using namespace mobi::platform;
using Steady = std::chrono::steady_clock;

namespace {

mobi::test::MediaFixtures& fixtures() {
  static mobi::test::MediaFixtures f(std::filesystem::temp_directory_path() / "mobi-media-bench");
  return f;
}

double msSince(Steady::time_point t) {
  return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A window as the window layer will have it: a backing image, painted on screen from there.
class BenchWindow : public QWidget, public MediaWindowHost {
 public:
  BenchWindow() : m_image(400, 300, QImage::Format_RGB32) {
    resize(400, 300);
    show();
  }
  bool hasWindow(int64_t handle) const override { return handle == 1; }
  bool drawFrame(int64_t, const MediaRect& r, const MediaFrame& f) override {
    QImage picture(f.pixels, f.width, f.height, f.stride, QImage::Format_RGB32);
    QPainter p(&m_image);
    p.drawImage(QRect(r.x, r.y, r.width, r.height), picture);
    p.end();
    update(r.x, r.y, r.width, r.height);
    drawTimes.push_back(Steady::now());
    if (onDraw) onDraw();
    return true;
  }
  std::vector<Steady::time_point> drawTimes;
  std::function<void()> onDraw;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

 private:
  QImage m_image;
};

// Plays a video into the window the way a media loop does: wait until the next frame is due
// (or an event comes), then let the service present it.
// The put shows frame 0; every later draw is the next frame. Returns when play started.
Steady::time_point playVideo(MediaService& service, BenchWindow& window, const std::string& file,
                             const std::function<void()>& started = {}) {
  service.setWindowHost(&window);
  service.sendCommand("OPEN " + file + " TYPE AVIVIDEO ALIAS SOFTVIDEO");
  service.sendCommand("WINDOW SOFTVIDEO HANDLE 1");
  service.sendCommand("PUT SOFTVIDEO destination at 40 30 320 240");
  window.drawTimes.clear();
  service.sendCommand("PLAY SOFTVIDEO");
  Steady::time_point start = Steady::now();
  if (started) started();
  for (;;) {
    QCoreApplication::processEvents();
    int wait = service.msUntilNextFrame();
    if (wait < 0) break;
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    service.pump();
  }
  service.sendCommand("CLOSE SOFTVIDEO");
  return start;
}

void BM_VideoPlayback(benchmark::State& state) {
  std::string file = fixtures().path("big.avi");
  for (auto _ : state) {
    MediaService service(MediaOptions{{}, false});
    BenchWindow window;
    double cpu0 = cpuSeconds();
    auto t0 = Steady::now();
    Steady::time_point start = playVideo(service, window, file);
    double wall = msSince(t0);
    double cpu = cpuSeconds() - cpu0;
    double worst = 0;
    const auto& t = window.drawTimes;
    for (size_t i = 0; i < t.size(); ++i) {
      double k = double(i + 1);
      double late =
          std::chrono::duration<double, std::milli>(t[i] - start).count() - k * 1000.0 / 15;
      worst = std::max(worst, std::abs(late));
    }
    state.counters["frames_shown"] = double(t.size() + 1);
    state.counters["worst_frame_offset_ms"] = worst;
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / (wall / 1000.0);
    state.counters["wall_ms"] = wall;
  }
}
BENCHMARK(BM_VideoPlayback)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlaySoundFileReturns(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string file = fixtures().path("sine.wav");
  MediaService service;
  double first = 0;
  double worst = 0;
  int n = 0;
  for (auto _ : state) {
    auto t0 = Steady::now();
    service.playSoundFile(file, kSoundAsync);
    double ms = msSince(t0);
    if (n++ == 0) first = ms;
    worst = std::max(worst, ms);
  }
  state.counters["first_call_ms"] = first;
  state.counters["worst_call_ms"] = worst;
  state.counters["sound_output"] = service.hasAudioOutput();
  unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_PlaySoundFileReturns)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SoundStarts(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string file = fixtures().path("sine.wav");
  double worst = 0;
  for (auto _ : state) {
    MediaService service;
    service.sendCommand("open " + file + " alias sound");
    int64_t before = mobi::bench::context().clock().nowMs();
    service.sendCommand("play sound from 1");
    while (service.mixerStats().firstSoundMs < 0 &&
           mobi::bench::context().clock().nowMs() - before < 1000)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    worst = std::max(worst, double(service.mixerStats().firstSoundMs - before));
    state.counters["sound_output"] = service.hasAudioOutput();
  }
  state.counters["worst_start_ms"] = worst;
  unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_SoundStarts)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AudioVideoSync(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string file = fixtures().path("big_sound.avi");
  for (auto _ : state) {
    MediaService service;
    BenchWindow window;
    // The sound heard so far, from what the output has taken, against the frame just shown.
    uint64_t framesAtStart = 0;
    double worst = 0;
    int shown = 1;  // frame 0, by the put
    bool playing = false;
    window.onDraw = [&] {
      if (!playing) return;
      uint64_t frames = service.mixerStats().framesRendered;
      double audioMs = double(frames - framesAtStart) * 1000.0 / 44100;
      double videoMs = shown * 1000.0 / 15;
      worst = std::max(worst, std::abs(audioMs - videoMs));
      ++shown;
    };
    playVideo(service, window, file, [&] {
      framesAtStart = service.mixerStats().framesRendered;
      playing = true;
    });
    state.counters["frames_shown"] = shown;
    state.counters["worst_av_offset_ms"] = worst;
    state.counters["sound_output"] = service.hasAudioOutput();
  }
  unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_AudioVideoSync)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The run's services before the first case, as a program's main() makes them.
  mobi::bench::context();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
