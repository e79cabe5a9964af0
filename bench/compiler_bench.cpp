// A build compile of a generated project: sheets of 50 objects each, with buttons, lists,
// texts, shapes, pictures and media, compiled with the link step and the index. The time should
// grow linearly with the number of sheets; 500 sheets should take well under a second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "compiler/project_compiler.h"
#include "compiler/render_compile.h"
#include "editor/model/sheet_file.h"
#include "editor/model/sheet_model.h"

namespace {

using namespace mobi;

// Times the compiler on generated input: a whole project build from sheet files, and the preview
// script of one sheet held in memory. For the build, the sheets are written to a temporary
// directory and their paths are gathered in a project list, which goes into the model's project
// slot before the timed loop starts. One silent object serves the model as message sink and the
// compiler as feedback.
class Quiet : public compiler::CompileFeedback, public MessageSink {
 public:
  // Answers at once, so that no message can hold up a run.
  int showMessage(const Message&) override { return 1; }
};

// The static is set up once, so later calls share one directory. Its random name keeps programs
// running side by side out of each other's files.
std::filesystem::path benchDirectory() {
  static std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("mobi-compiler-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(d / "out");
    return d;
  }();
  return dir;
}

// Fifty objects of every kind, as the editor writes them.
std::string makeSheet(int number, bool subWindow) {
  std::string s = "Hintergrund=3,16777215,0,0,BILDER\\HG.BMP\x03WINEIGENSCHAFTEN=";
  s += subWindow ? "1,0" : "0,0";
  const std::string n = std::to_string(number);
  const char* objects[] = {
      "\x03TEXT=10,10,300,60,0,Arial,-17,0,400,0,0,1,Blatt\x1B Nummer ",
      "\x03LINE=10,20,110,70,255",
      "\x03PBOX=10,20,110,70,65280",
      "\x03CIRCLE=100,80,30,20,255",
      "\x03GRAFIK(C:\\KURS\\BILDER\\A.BMP,10,20,300,200)",
      "\x03MCI_3=0,0,32,32,C:\\KURS\\TON\\GONG.WAV",
      "\x03"
      "BUTTON0=20,40,120,70,Weiter,system,,,,,,,,1,",
      "\x03"
      "BUTTON3=20,80,120,110,Bild,system,,,,,,AUF.BMP,AB.BMP,9,C:\\KURS\\B.BMP",
      "\x03"
      "BUTTON4=200,40,300,140,Liste,system,,,,,,Eins{8\x1BX.WAV},Zwei{12\x1BHallo},",
      "\x03"
      "AKTION=12,Willkommen",
  };
  for (int i = 0; i < 50; ++i) {
    s += objects[i % 10];
    // Works only because the first text ends in an open caption: sheet 7 gets "Nummer 7" there,
    // which makes the sheets differ.
    if (i % 10 == 0) s += n;
  }
  return s;
}

std::string makeProject(int sheets) {
  // A subdirectory per size, so the cases of 50, 250 and 500 sheets do not overwrite each other's
  // files.
  std::filesystem::path dir = benchDirectory() / std::to_string(sheets);
  std::filesystem::create_directories(dir);
  std::string list = "PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1";
  for (int i = 1; i <= sheets; ++i) {
    std::string path = (dir / ("BLATT" + std::to_string(i) + ".BLT")).string();
    // Every tenth sheet is a sub-window: 5 of 50, or 50 of 500.
    writeRecordFile(path, makeSheet(i, i % 10 == 0));
    list += '\x03' + path;
  }
  return list + "\x03MENU=Datei{}|- Anfang{3,}|- Ende{6,}|";
}

void BM_BuildCompile(benchmark::State& state) {
  const int sheets = static_cast<int>(state.range(0));
  std::string list = makeProject(sheets);
  Quiet quiet;
  SheetView view;
  SheetModel model(quiet, view);
  model.setContent(kProjectSlot, list);
  compiler::CompileContext context{model, quiet, (benchDirectory() / "out").string()};
  compiler::BuildOptions options;  // copied files: every media path is rewritten
  for (auto _ : state) {
    compiler::CompileResult result = compiler::buildCompile(context, options);
    // A compile that stops early would look fast, so it is reported as an error instead of a time.
    if (result.status != compiler::CompileStatus::Done) state.SkipWithError("compile failed");
  }
  state.SetComplexityN(sheets);
  state.counters["objects"] = sheets * 50.0;
}
// Fits the times to a straight line over the number of sheets; a large fitting error means that
// the growth is not linear.
BENCHMARK(BM_BuildCompile)
    ->Arg(50)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RenderPreview(benchmark::State& state) {
  std::string sheet = makeSheet(1, false);
  for (auto _ : state)
    benchmark::DoNotOptimize(compiler::renderScript(sheet, compiler::RenderMode::Preview, ""));
}
BENCHMARK(BM_RenderPreview);

}  // namespace

BENCHMARK_MAIN();
