// Packing media: our -lh5- archive writer against the lha archiver on the same files (ratio and
// speed), and the copy step's block copy against a plain file copy (MB/s). The files are 40 MB
// of uncompressed pictures and wave sound of the kind packages carry.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "packager/copy_step.h"
#include "platform/archive.h"

namespace fs = std::filesystem;

namespace {

// The test files and the directory that holds them, living as long as the object. The benchmarks
// put their output in subdirectories of the same place, so the destructor clears that away as
// well.
struct Media {
  fs::path dir = fs::temp_directory_path() / "mobi_packing_bench";
  std::vector<std::string> files;
  uint64_t bytes = 0;

  Media() {
    // A run that was broken off leaves its directory behind; old files and archives must not mix
    // with the new ones.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The fixed seed gives the same noise in every run, so the ratios of two runs can be compared.
    std::mt19937 rng(7);
    for (int i = 0; i < 8; ++i) {
      std::string s;
      if (i % 2 == 0) {  // a 24-bit picture: gradients with noise
        // The size is checked between rows only. A row has 800 x 3 = 2400 bytes, so the picture
        // ends after 2084 rows with 5,001,600 bytes.
        for (int y = 0; s.size() < 5'000'000; ++y)
          for (int x = 0; x < 800; ++x) {
            s += static_cast<char>((x + y + i) & 0xFF);
            s += static_cast<char>((x * 2) & 0xFF);
            s += static_cast<char>((y + (rng() & 7)) & 0xFF);
          }
      } else {  // eight-bit wave sound: tones with noise
        // The file number sets the pitch: a period is about 209 samples for i = 1 and 30 for i =
        // 7.
        for (int k = 0; s.size() < 5'000'000; ++k)
          s += static_cast<char>(128 + 90 * std::sin(k * 0.03 * i) + static_cast<int>(rng() % 9) -
                                 4);
      }
      std::string path = (dir / ("M" + std::to_string(i) + (i % 2 ? ".WAV" : ".BMP"))).string();
      std::ofstream(path, std::ios::binary) << s;
      files.push_back(path);
      bytes += s.size();
    }
  }
  ~Media() { fs::remove_all(dir); }
};

// Made on first use and shared by all cases. Each case calls it before its loop, so generating the
// files is never timed.
Media& media() {
  static Media m;
  return m;
}

uint64_t sizeOf(const fs::path& p) {
  std::error_code ec;
  return fs::file_size(p, ec);
}

void BM_OurLh5Archives(benchmark::State& state) {
  Media& m = media();
  uint64_t packed = 0;
  for (auto _ : state) {
    // Holds one round's total, since it is divided by the size of one set of files; summed over
    // three rounds the ratio would triple.
    packed = 0;
    for (const std::string& f : m.files) {
      fs::path archive = m.dir / "out" / (fs::path(f).stem().string() + ".LZH");
      fs::create_directories(archive.parent_path());
      // The writer appends, so an archive from the round before would otherwise grow by one more
      // copy.
      fs::remove(archive);
      mobi::platform::appendToArchive(archive.string(), f);
      packed += sizeOf(archive);
    }
  }
  // Speed is counted in unpacked input bytes, which keeps it independent of how well the files
  // pack.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
  // Smaller is better: 24,003,840 bytes packed from 40,006,400 give 60.
  state.counters["ratio_percent"] = 100.0 * static_cast<double>(packed) / m.bytes;
}
BENCHMARK(BM_OurLh5Archives)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LhaArchiver(benchmark::State& state) {
  Media& m = media();
  // The shell reports whether it can find the program; without it the case is marked as skipped
  // and its loop never starts.
  if (std::system("command -v lha >/dev/null 2>&1") != 0) {
    state.SkipWithError("lha (jlha-utils) is not installed");
    return;
  }
  uint64_t packed = 0;
  for (auto _ : state) {
    packed = 0;
    for (const std::string& f : m.files) {
      fs::path archive = m.dir / "lha" / (fs::path(f).stem().string() + ".LZH");
      fs::create_directories(archive.parent_path());
      fs::remove(archive);
      // Changing into the directory first lets the file be named without its path, while the
      // archive keeps its full one. The time of a round includes starting a shell for each file.
      std::string command = "cd '" + m.dir.string() + "' && lha -aq5 '" + archive.string() + "' '" +
                            fs::path(f).filename().string() + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) state.SkipWithError("lha failed");
      packed += sizeOf(archive);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
  state.counters["ratio_percent"] = 100.0 * static_cast<double>(packed) / m.bytes;
}
BENCHMARK(BM_LhaArchiver)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyStepBlocks(benchmark::State& state) {
  Media& m = media();
  fs::create_directories(m.dir / "copy");
  for (auto _ : state)
    for (const std::string& f : m.files)
      mobi::packager::copyFileInBlocks(f, (m.dir / "copy" / fs::path(f).filename()).string());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
}
BENCHMARK(BM_CopyStepBlocks)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainFileCopy(benchmark::State& state) {
  Media& m = media();
  fs::create_directories(m.dir / "plain");
  // From the second round on the targets exist, and without overwrite_existing copy_file would
  // throw.
  for (auto _ : state)
    for (const std::string& f : m.files)
      fs::copy_file(f, m.dir / "plain" / fs::path(f).filename(),
                    fs::copy_options::overwrite_existing);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.bytes));
}
// As many rounds as the block copy, so the first one, which creates the targets, weighs the same
// in both results.
BENCHMARK(BM_PlainFileCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
