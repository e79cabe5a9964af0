// Speed and ratio of our -lh5- compressor on 10 MB of the kind of files packages hold: text
// (scripts, help), uncompressed pictures, wave sound and data that does not compress.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "platform/lh5_encoder.h"

namespace {

std::string mixedData() {
  std::mt19937 rng(42);
  std::string s;
  static const char* words[] = {"PLAYGRAFIK(",
                                "BILDER\\LOGO.BMP,",
                                "GOTO(FENSTER3X)\r\n",
                                "Willkommen ",
                                "zum Kurs ",
                                "Übung ",
                                "BUTTON(",
                                "12,40,200,30,",
                                "Weiter\r\n",
                                "Seite ",
                                "der ",
                                "die "};
  while (s.size() < 4'000'000) s += words[rng() % 12];
  // A 24-bit picture: gradients with some noise.
  for (int y = 0; s.size() < 7'000'000; ++y)
    for (int x = 0; x < 800; ++x) {
      s += static_cast<char>((x + y) & 0xFF);
      s += static_cast<char>((x * 2) & 0xFF);
      s += static_cast<char>((y + (rng() & 3)) & 0xFF);
    }
  // Eight-bit wave sound: a tone with noise.
  for (int i = 0; s.size() < 9'000'000; ++i)
    s += static_cast<char>(128 + 90 * std::sin(i * 0.05) + static_cast<int>(rng() % 9) - 4);
  while (s.size() < 10'000'000) s += static_cast<char>(rng());
  return s;
}

void BM_EncodeLh5Mixed10MB(benchmark::State& state) {
  static const std::string data = mixedData();
  size_t packed = 0;
  for (auto _ : state) {
    std::string out = mobi::platform::encodeLh5(data);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  state.counters["ratio_percent"] = 100.0 * static_cast<double>(packed) / data.size();
}
BENCHMARK(BM_EncodeLh5Mixed10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
