// The media loop of PLAYAVI( on the real clock: a 320 x 240 cinepak video at 15 frames a second
// played for 10 s in the presentation window through the interpreter, with the processor time
// the whole program used meanwhile, and how long PLAYSOUND( takes to return.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_context.h"

#include "../tests/data/media/media_fixtures.h"
#include "common/dospath.h"
#include "platform/clock.h"
#include "platform/media/media_service.h"
#include "player/interpreter.h"
#include "player/presentation.h"

using Steady = std::chrono::steady_clock;

namespace {

// The static's initialiser builds the directory on the first call; later calls only return the
// path. The directory is not removed at the end, so the next run finds its files.
std::filesystem::path benchDir() {
  static std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "mobi-media-loop-bench";
    std::filesystem::create_directories(d);
    mobi::test::MediaFixtures f(d / "gen");
    // The copies bear the upper-case names the script lines use, which matters where file names
    // are case-sensitive. A copy left by an earlier run is kept, as copy_file would throw on an
    // existing target.
    for (auto [from, to] : {std::pair{"big.avi", "BIG.AVI"}, {"sine.wav", "SINE.WAV"}}) {
      if (!std::filesystem::exists(d / to)) std::filesystem::copy_file(f.path(from), d / to);
    }
    // The script is written afresh in each run. The box runs from 40,30 to 360,270, which is 320 x
    // 240, the video's own size, so no scaling enters the load.
    std::ofstream(d / "V.PRX", std::ios::binary)
        << "PROJEKTEIGENSCHAFTEN=400,300,1,V,0,0,0\r\nBEGINN()\r\n"
           "PLAYAVI(0,BIG.AVI,40,30,360,270)\r\n";
    std::ofstream(d / "V.INX", std::ios::binary) << "";
    return d;
  }();
  return dir;
}

// Counts every thread of the process, so decoding done beside the main thread is included.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double msSince(Steady::time_point t) {
  return std::chrono::duration<double, std::milli>(Steady::now() - t).count();
}

void BM_PlayAviLoopCpu(benchmark::State& state) {
  // The script and its media are named without a directory, so they are found through the working
  // directory. Making the fixtures also happens here, ahead of the readings.
  std::filesystem::current_path(benchDir());
  // On virtual time the wall time below would not be the time the film really takes.
  mobi::bench::context().clock().setVirtual(false);
  for (auto _ : state) {
    mobi::player::Interpreter in{mobi::bench::context()};
    // Nobody is there to answer a question when the script ends.
    in.flags().askBeforeQuit = false;
    double cpu0 = cpuSeconds();
    auto t0 = Steady::now();
    mobi::player::runPresentation(in, "V.PRX");
    double wallMs = msSince(t0);
    double cpuMs = (cpuSeconds() - cpu0) * 1000.0;
    state.counters["wall_ms"] = wallMs;
    // Both times are in milliseconds: 500 of processor time in 10000 of wall time gives 5. Several
    // busy threads can push the figure above 100.
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpuMs / wallMs;
  }
  // The media service belongs to the shared context and outlives the interpreter, so it is shut
  // down here before another case runs.
  mobi::bench::context().media().shutdown();
}
BENCHMARK(BM_PlayAviLoopCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PlaySoundReturns(benchmark::State& state) {
  std::filesystem::current_path(benchDir());
  mobi::bench::context().clock().setVirtual(false);
  mobi::player::Interpreter in{mobi::bench::context()};
  // The slowest of the 20 calls is kept, the first included, so whatever that one has to set up
  // counts too.
  double worst = 0;
  for (auto _ : state) {
    auto t0 = Steady::now();
    in.dispatch("PLAYSOUND(0,SINE.WAV)");
    double ms = msSince(t0);
    worst = std::max(worst, ms);
  }
  state.counters["worst_return_ms"] = worst;
  mobi::bench::context().media().shutdown();
}
BENCHMARK(BM_PlaySoundReturns)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
