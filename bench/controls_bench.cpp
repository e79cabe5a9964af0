// Building a sheet with many controls: hundreds of push buttons and then a list and a combo box
// of ten thousand entries each, as BUTTON(, ADDLIST( and ADDCOMBO( lines make them; and sheets of
// 100 to 10 000 buttons alone, whose time should grow in step with their number.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_context.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "player/interpreter.h"

namespace {

std::vector<std::string> sheetLines(int buttons, int entries) {
  std::vector<std::string> lines;
  for (int i = 0; i < buttons; ++i)
    lines.push_back("BUTTON(0," + std::to_string(i % 30 * 20) + "," + std::to_string(i / 30 * 16) +
                    ",20,16," + std::to_string(100 + i) + ",WEITER," + std::to_string(i) + ")");
  lines.push_back("BUTTON(4,20,20,200,100,12,,)");
  lines.push_back("BUTTON(5,240,20,200,100,13,,)");
  for (int i = 0; i < entries; ++i) {
    lines.push_back("ADDLIST(12,Eintrag " + std::to_string(i) + ")");
    lines.push_back("ADDCOMBO(13,Eintrag " + std::to_string(i) + ")");
  }
  return lines;
}

void BM_SheetWithManyControls(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  in.dispatch("PROJEKTEIGENSCHAFTEN=640,480,1,Test,0,1,1");
  in.dispatch("BEGINN()");
  const std::vector<std::string> lines =
      sheetLines(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    for (const std::string& line : lines) in.dispatch(line);
    state.PauseTiming();
    mobi::platform::destroyControls(30);
    mobi::bench::context().events().discardAll();
    state.ResumeTiming();
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_SheetWithManyControls)
    ->Args({800, 10000})
    ->Args({0, 10000})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({800, 0})
    ->Args({1000, 0})
    ->Args({3000, 0})
    ->Args({10000, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  mobi::platform::Application app(argc, argv, "controls_bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
