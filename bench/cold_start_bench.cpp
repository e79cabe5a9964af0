// Start-up of the programs as whole processes, side by side with the smallest Qt program that
// shows the same picture (minimal_picture): the player showing one 640 x 480 picture and ending,
// the player rejecting a bad command line, and the editor compiling a project of two sheets. The
// runs alternate, A B A B ..., and the medians and the median of the pairs' ratios are printed.
//
//   cold_start_bench [rounds [program directory]]
//   (21 rounds and the programs of this build by default; QT_QPA_PLATFORM as set, else
//   offscreen)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A 24-bit picture file of 640 x 480 with a colour ramp.
void writePicture(const fs::path& file) {
  const int w = 640, h = 480, row = w * 3;
  std::string pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels += {char(x), char(y), char(x + y)};
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string head = "BM" + u32(54 + row * h) + u32(0) + u32(54) + u32(40) + u32(w) + u32(h) +
                     u16(1) + u16(24) + u32(0) + u32(row * h) + u32(2835) + u32(2835) + u32(0) +
                     u32(0);
  std::ofstream(file, std::ios::binary) << head << pixels;
}

double runMs(const std::vector<std::string>& args, const fs::path& cwd) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void pair(const char* name, const std::vector<std::string>& a, const std::vector<std::string>& b,
          const fs::path& cwd, int rounds) {
  std::vector<double> ta, tb, ratio;
  runMs(a, cwd);  // warm the file cache
  runMs(b, cwd);
  for (int i = 0; i < rounds; ++i) {
    ta.push_back(runMs(a, cwd));
    tb.push_back(runMs(b, cwd));
    ratio.push_back(ta.back() / tb.back());
  }
  std::printf("%-28s %8.1f ms  minimal %8.1f ms  ratio %.2f (median of %d pairs)\n", name,
              median(ta), median(tb), median(ratio), rounds);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  fs::path dir = fs::temp_directory_path() / "mobi-bench-cold-start";
  fs::create_directories(dir);
  writePicture(dir / "BILD.BMP");
  std::ofstream(dir / "SHOW.PRX", std::ios::binary)
      << "PROJEKTEIGENSCHAFTEN=640,480,1,Bild,0,1,1\r\nBEGINN()\r\n"
         "GRAFIK(BILD.BMP,0,0,640,480)\r\nKILLEVENT()\r\n";
  const std::string sheet =
      "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0\x03"
      "BUTTON0=20,40,120,70,Vor,system,,,,,,,,1,";
  std::ofstream(dir / "EINS.BLT", std::ios::binary) << sheet;
  std::ofstream(dir / "ZWEI.BLT", std::ios::binary) << sheet;
  std::ofstream(dir / "KURS.PRJ", std::ios::binary)
      << "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1\x03"
         "EINS.BLT\x03ZWEI.BLT";

  const std::string programs = argc > 2 ? argv[2] : MOBI_PROGRAM_DIR;
  const std::vector<std::string> minimal{MOBI_MINIMAL_PROGRAM, "BILD.BMP"};
  std::printf("platform %s, %d rounds\n", std::getenv("QT_QPA_PLATFORM"), rounds);
  pair("MOBIPLAY one picture", {programs + "/MOBIPLAY.EXE", "SHOW.PRX"}, minimal, dir, rounds);
  pair("MOBIPLAY bad command line", {programs + "/MOBIPLAY.EXE", "--no-such-option"}, minimal, dir,
       rounds);
  pair("MOBIEDIT --build",
       {programs + "/MOBIEDIT.EXE", "--build", "KURS.PRJ", "--name", "KURS", "--out", "out"},
       minimal, dir, rounds);
  return 0;
}
