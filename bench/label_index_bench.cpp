// Jumps through label indexes of 1 000 to 1 000 000 labels, numbered as the compiler numbers
// them (FENSTER<n>X, WARTEN<n>X, AKTION_X<n>X), and the time to load such an index.
//
//   label_index_bench --benchmark_filter=Jump   per jump, each label of a spread sample once
//   label_index_bench --benchmark_filter=Load   reading the index and preparing its lookups

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_context.h"

#include "platform/application.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "player/interpreter.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
  std::string script, index;
  std::vector<std::string> labels;  // as a GOTO( names them
};

// A script and its index as the compiler writes them: per sheet its window, waiting and action
// labels, with a line of drawing between them.
const Fixture& fixture(int labels) {
  static std::map<int, Fixture> made;
  auto it = made.find(labels);
  if (it != made.end()) return it->second;
  fs::path dir = fs::temp_directory_path() / "mobi-bench-labels";
  fs::create_directories(dir);
  std::string base = "L";
  base += std::to_string(labels);
  std::string name = (dir / base).string();
  std::string script, index;
  std::vector<std::string> names;
  for (int i = 0; static_cast<int>(names.size()) < labels; ++i) {
    for (const std::string& label :
         {"FENSTER" + std::to_string(i) + "X", "WARTEN" + std::to_string(i) + "X",
          "AKTION_X" + std::to_string(i) + "X"}) {
      if (static_cast<int>(names.size()) == labels) break;
      script += "[" + label + "]\r\n";
      index += "[" + label + "]\r\n" + std::to_string(script.size()) + "\r\n";
      script += "COLOR(0,16777215)\r\n";
      names.push_back(label);
    }
  }
  std::ofstream(name + ".PRX", std::ios::binary) << script;
  std::ofstream(name + ".INX", std::ios::binary) << index;
  Fixture& f = made[labels];
  f.script = name + ".PRX";
  f.index = name + ".INX";
  f.labels = std::move(names);
  return f;
}

// Every label of a sample of at most 20 000, spread over the whole index, once per pass.
void BM_JumpToEachLabel(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  const size_t n = f.labels.size();
  const size_t sample = std::min<size_t>(n, 20000);
  std::vector<std::string> order;
  for (size_t k = 0; k < sample; ++k) order.push_back(f.labels[(k * 7919) % sample * (n / sample)]);
  mobi::player::Interpreter in{mobi::bench::context()};
  in.reader().open(f.script);
  size_t missing = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh index each pass: every label is looked up for the first time.
    in.labelIndex().setPath(f.index);
    in.gotoLabel(f.labels.front());
    state.ResumeTiming();
    for (const std::string& label : order) missing += !in.gotoLabel(label);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sample));
  state.counters["ns_per_jump"] = benchmark::Counter(
      static_cast<double>(state.iterations() * sample),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
  state.counters["missing"] = static_cast<double>(missing);
}
BENCHMARK(BM_JumpToEachLabel)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Reading the index and building what its lookups use, as the first jump of a run does.
void BM_LoadIndex(benchmark::State& state) {
  const Fixture& f = fixture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mobi::player::LabelIndex index;
    index.setPath(f.index);
    benchmark::DoNotOptimize(index.findLabel(f.labels.back()));
  }
}
BENCHMARK(BM_LoadIndex)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  mobi::platform::Application app(argc, argv, "label_index_bench");
  mobi::bench::context().clock().setVirtual(true);
  mobi::bench::context().automation().setActive(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
