// Dispatch throughput over a script of labels and non-drawing lines, and GOTO through an index of
// 10 000 labels.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_context.h"

#include "platform/application.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "player/interpreter.h"
#include "player/presentation.h"

namespace {

namespace fs = std::filesystem;

fs::path benchDir() {
  fs::path dir = fs::temp_directory_path() / "mobi-bench-interpreter";
  fs::create_directories(dir);
  return dir;
}

// Writes a script and its index as the compiler would and returns the script's path.
std::string writeScript(const std::string& name, int lines, bool labelsOnly) {
  fs::path dir = benchDir();
  std::string script, index;
  const char* kinds[] = {"COLOR(0,16777215)", "DEFLINE(0,1)", "MENU(3,&Hilfe)", "WAIT_TIME(0)",
                         "MENUINIT()"};
  for (int i = 0; i < lines; ++i) {
    std::string line;
    if (labelsOnly || i % 5 == 0) {
      line = "[L" + std::to_string(i) + "X]";
      script += line + "\r\n";
      index += line + "\r\n" + std::to_string(script.size()) + "\r\n";
    } else {
      script += std::string(kinds[i % 5]) + "\r\n";
    }
  }
  std::ofstream((dir / (name + ".PRX")).string(), std::ios::binary) << script;
  std::ofstream((dir / (name + ".INX")).string(), std::ios::binary) << index;
  return (dir / (name + ".PRX")).string();
}

void BM_DispatchScript(benchmark::State& state) {
  std::string path = writeScript("DISPATCH", 100000, false);
  mobi::player::Interpreter in{mobi::bench::context()};
  for (auto _ : state) mobi::player::runPresentation(in, path);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_DispatchScript)->Unit(benchmark::kMillisecond);

void BM_GotoThroughIndex(benchmark::State& state) {
  std::string path = writeScript("LABELS", 10000, true);
  mobi::player::Interpreter in{mobi::bench::context()};
  in.labelIndex().setPath(path.substr(0, path.size() - 3) + "INX");
  in.reader().open(path);
  int i = 0;
  for (auto _ : state) {
    // Labels all over the index, the far end included.
    int label = (i++ * 7919) % 10000;
    benchmark::DoNotOptimize(in.gotoLabel("L" + std::to_string(label) + "X"));
  }
}
BENCHMARK(BM_GotoThroughIndex);

void BM_GotoFarEndFirstLookup(benchmark::State& state) {
  std::string path = writeScript("LABELS", 10000, true);
  mobi::player::Interpreter in{mobi::bench::context()};
  in.reader().open(path);
  for (auto _ : state) {
    // A fresh index each time: the lookup pays for reading nothing but the search itself is cold.
    state.PauseTiming();
    mobi::player::LabelIndex index;
    index.setPath(path.substr(0, path.size() - 3) + "INX");
    index.findLabel("L0X");
    state.ResumeTiming();
    benchmark::DoNotOptimize(index.findLabel("L9999X"));
  }
}
// Each round rebuilds the index outside the timing, so the rounds are counted rather than timed.
BENCHMARK(BM_GotoFarEndFirstLookup)->Iterations(2000);

}  // namespace

// A run makes its standard font, which needs the application; automation on virtual time keeps
// the waits and boxes of a run from blocking.
int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  mobi::platform::Application app(argc, argv, "interpreter_bench");
  mobi::bench::context().clock().setVirtual(true);
  mobi::bench::context().automation().setActive(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
