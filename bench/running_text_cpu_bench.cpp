// What a running text costs the machine while it runs in a presentation window: the share of one
// core the player uses for a text moving one pixel every 0.02 s (50 steps a second), each step
// scrolling the box and bringing it to the screen. Runs on the offscreen platform, or on the one
// QT_QPA_PLATFORM names (xcb under a real X server). Target: under 0.5 % of a core.

#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_context.h"

#include "platform/clock.h"
#include "platform/window.h"
#include "player/interpreter.h"
#include "player/label_index.h"

namespace {

namespace fs = std::filesystem;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A sheet of the editor's size with the title sheet's running text: one pass of about five
// seconds.
std::string writeScript() {
  fs::path dir = fs::temp_directory_path() / "mobi-bench-lauftext";
  fs::create_directories(dir);
  std::string script =
      "PROJEKTEIGENSCHAFTEN=640,480,1,Lauftext,0,1,1\r\nBEGINN()\r\nPAINT_START()\r\n"
      "CLR(15790320)\r\nPAINT_END()\r\nCOLOR(53503,15790320)\r\nSCHRIFT(Arial,-17,0,400,0,0)\r\n"
      "LAUFTEXT(1,0.02,40,320,600,350,Willkommen! Klicken Sie auf Weiter.)\r\n";
  std::string path = (dir / "LAUF.PRX").string();
  std::ofstream(path, std::ios::binary) << script;
  return path;
}

void RunningTextCpuShare(benchmark::State& state) {
  std::string path = writeScript();
  mobi::player::Interpreter in{mobi::bench::context()};
  in.flags().askBeforeQuit = false;
  double share = 0, seconds = 0;
  for (auto _ : state) {
    in.tables().reset();
    in.labelIndex().setPath(mobi::player::LabelIndex::indexNameFor(path));
    in.resetForRun();
    in.windows().resetForRun();
    in.reader().open(path);
    std::string line;
    double cpu = 0;
    auto wallStart = std::chrono::steady_clock::now();
    while (!in.reader().atEnd()) {
      in.reader().readLine(line);
      // The window's opening and first paint are not the running text's cost.
      const bool running = line.rfind("LAUFTEXT(", 0) == 0;
      if (running) {
        QApplication::processEvents();
        wallStart = std::chrono::steady_clock::now();
        cpu = cpuSeconds();
      }
      in.dispatch(line);
      if (running) {
        cpu = cpuSeconds() - cpu;
        seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
      }
    }
    in.reader().closeAll();
    mobi::platform::closeWindow(30);
    share = cpu / seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["cpu_pct_of_a_core"] = share * 100;
  state.counters["seconds"] = seconds;
}
BENCHMARK(RunningTextCpuShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  mobi::bench::context().clock().setVirtual(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
