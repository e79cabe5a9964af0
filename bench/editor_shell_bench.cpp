// The editor's window with a project of 20 sheets of 200 objects each: the start of MOBIEDIT.EXE
// until it waits for the user, with its peak memory, and one change of a sheet until its window
// is drawn again (the render compile and the built-in interpreter's run into the window).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_context.h"

#include "compiler/render_compile.h"
#include "platform/pixel_image.h"
#include "platform/window.h"
#include "platform/window_registry_qt.h"
#include "player/interpreter.h"
#include "player/presentation.h"

namespace {

namespace fs = std::filesystem;

// 200 objects: shapes, texts, buttons and a list, spread over a 640 x 480 sheet.
std::string sheetRecords(int seed) {
  std::string s = "Hintergrund=0,16777215,15777920,16711680\x03WINEIGENSCHAFTEN=0,0";
  for (int i = 0; i < 200; ++i) {
    int x = (i * 37 + seed * 11) % 560, y = (i * 53 + seed * 7) % 400;
    std::string r;
    std::string box = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 70) +
                      "," + std::to_string(y + 30);
    switch (i % 8) {
      case 0: r = "BOX=" + box + ",255"; break;
      case 1: r = "PBOX=" + box + ",65280"; break;
      case 2: r = "LINE=" + box + ",16711680"; break;
      case 3:
        r = "CIRCLE=" + std::to_string(x + 30) + "," + std::to_string(y + 30) + ",25,15,0";
        break;
      case 4: r = "TEXT=" + box + ",0,Arial,-16,0,400,0,0,0,Text " + std::to_string(i); break;
      case 5: r = "TEXT2=" + box + ",0,Times New Roman,-14,0,700,1,0,1,Kasten"; break;
      case 6: r = "BUTTON0=" + box + ",Weiter,system,,,,,,,,1,"; break;
      default: r = "BUTTON4=" + box + ",Liste,system,,,,,,Eins{12\x1BHallo},Zwei{1\x1B},"; break;
    }
    s += "\x03" + r;
  }
  return s;
}

fs::path benchDirectory() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("mobi-editor-bench-" + std::to_string(::getpid()));
    fs::create_directories(d / "tmp");
    std::string project = "PROJEKTEIGENSCHAFTEN=640,480,1,Bank,0,1,1";
    for (int n = 1; n <= 20; ++n) {
      std::string name = "BLATT" + std::to_string(n) + ".BLT";
      std::ofstream(d / name, std::ios::binary) << sheetRecords(n);
      project += "\x03" + name;
    }
    std::ofstream(d / "BANK.PRJ", std::ios::binary) << project;
    // An input file with no actions: the editor ends when it first waits for the user.
    std::ofstream(d / "empty.txt", std::ios::binary);
    return d;
  }();
  return dir;
}

fs::path programDirectory() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

// Starts MOBIEDIT.EXE with the project and its 20 sheets and an empty input file: it ends as
// soon as it first waits for the user.
void BM_EditorStartToIdle(benchmark::State& state) {
  fs::path dir = benchDirectory();
  std::vector<std::string> args = {(programDirectory() / "MOBIEDIT.EXE").string(),
                                   "-platform",
                                   "offscreen",
                                   "--input",
                                   (dir / "empty.txt").string(),
                                   "--settings",
                                   (dir / "MOBIEDIT.CFG").string(),
                                   "BANK.PRJ"};
  for (int n = 1; n <= 20; ++n) args.push_back("BLATT" + std::to_string(n) + ".BLT");
  long maxKb = 0;
  for (auto _ : state) {
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      setenv("TEMP", (dir / "tmp").c_str(), 1);
      setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    maxKb = std::max(maxKb, usage.ru_maxrss);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("MOBIEDIT failed");
  }
  state.counters["peak_MB"] = static_cast<double>(maxKb) / 1024.0;
}
BENCHMARK(BM_EditorStartToIdle)->Unit(benchmark::kMillisecond)->Iterations(5);

// One changed record of a 200-object sheet until its window shows it: PAINT.TMP written and
// run in the edit view into the window's image.
void BM_ChangeToRepaintedWindow(benchmark::State& state) {
  fs::path dir = benchDirectory();
  std::string sheet = sheetRecords(3);
  // A window as the editor's: its controls are real widgets of a client area.
  mobi::platform::PixelImage image(640, 480);
  QWidget client;
  client.resize(640, 480);
  mobi::platform::registerWindow(1, {&client, &client, nullptr});
  mobi::platform::lendWindow(1, &image);
  mobi::player::Interpreter in{mobi::bench::context()};
  mobi::compiler::CompileFeedback feedback;
  int i = 0;
  for (auto _ : state) {
    std::string changed = sheet + "\x03" + "BOX=10," + std::to_string(i++ % 300) + ",60,90,255";
    auto result = mobi::compiler::renderCompile(changed, mobi::compiler::RenderMode::EditView, "",
                                                (dir / "tmp").string(), feedback);
    in.flags() = {};
    in.flags().standalone = false;
    in.flags().askBeforeQuit = false;
    in.flags().editView = true;
    in.flags().sheetWindowNumber = 1;
    mobi::platform::WindowRedraw redraw(1);
    mobi::player::runPresentation(in, result.scriptPath);
    benchmark::DoNotOptimize(image.pixel(5, 5));
  }
  mobi::platform::takeBackWindow(1);
  mobi::platform::unregisterWindow(1);
}
BENCHMARK(BM_ChangeToRepaintedWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The run's services before the first case, as a program's main() makes them.
  mobi::bench::context();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(benchDirectory(), ec);
  return 0;
}
