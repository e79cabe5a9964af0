// The mouse on a sheet window as the editor runs it: one pointer move of a rubber band or a
// dragged outline (the step, the XOR drawing and the window's repaint of what changed), and the
// release of a move on a sheet of 200 objects until the window shows the sheet again (the record
// replaced with undo copy, the render compile, the built-in interpreter drawing into the window,
// the handles and the repaint).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QRect>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_context.h"

#include "compiler/render_compile.h"
#include "editor/edit/object_drag.h"
#include "editor/edit/point_setting.h"
#include "editor/edit/sheet_edits.h"
#include "editor/ui/frame_window.h"
#include "editor/ui/sheet_xor.h"
#include "platform/window.h"
#include "platform/window_registry_qt.h"
#include "player/interpreter.h"
#include "player/presentation.h"

namespace {

namespace fs = std::filesystem;
using mobi::SheetPoint;

// 200 objects of the kinds a sheet holds, over a 640 x 480 window.
std::string sheetOf200() {
  const char* kinds[] = {"BOX=", "PBOX=", "LINE=", "CIRCLE=", "TEXT=", "BUTTON0=", "TEXT2="};
  std::string s = "Hintergrund=1,16777215,0,0\x03WINEIGENSCHAFTEN=0,0";
  for (int i = 0; i < 200; ++i) {
    const int x = i * 37 % 560, y = i * 53 % 420;
    const std::string kind = kinds[i % 7];
    std::string r = kind + std::to_string(x) + "," + std::to_string(y) + ",";
    r += kind == "CIRCLE=" ? "25,15" : std::to_string(x + 70) + "," + std::to_string(y + 30);
    if (kind.starts_with("TEXT"))
      r += ",0,Arial,-16,0,400,0,0,0,Text " + std::to_string(i);
    else if (kind == "BUTTON0=")
      r += ",Weiter,system,,,,,,,,1,";
    else
      r += ",255";
    s += "\x03" + r;
  }
  return s;
}

// A sheet window's client area as the editor has it, its image lent to the interpreter.
struct SheetWindowFixture {
  mobi::editor::FrameCallbacks callbacks;
  mobi::editor::SheetCanvas canvas{1, callbacks, nullptr};
  SheetWindowFixture() {
    canvas.resize(640, 480);
    canvas.show();
    QApplication::processEvents();
    mobi::platform::registerWindow(1, {&canvas, &canvas, nullptr});
    mobi::platform::lendWindow(1, &canvas.image());
  }
  ~SheetWindowFixture() {
    mobi::platform::takeBackWindow(1);
    mobi::platform::unregisterWindow(1);
  }
  // The XOR drawing of a step and the window's repaint of the pixels it changed.
  void show(const mobi::XorUpdate& u) {
    mobi::platform::Rect r = mobi::editor::xorUpdate(canvas.image(), u, {0, 0});
    if (!r.isEmpty()) canvas.repaint(QRect(r.left, r.top, r.width(), r.height()));
  }
};

void BM_RubberBandPerPointerMove(benchmark::State& state) {
  SheetWindowFixture window;
  const auto mode = static_cast<mobi::PointMode>(state.range(0));
  mobi::PointSetting s(mode, 0);
  s.press(mobi::kLeftButton, {100, 100});
  s.release(mobi::kNoButton, {100, 100});
  int32_t i = 0;
  for (auto _ : state) {
    window.show(s.move(mobi::kNoButton, {150 + (i % 400), 120 + (i % 300)}));
    i += 3;
  }
}
// Rectangle, line and ellipse.
BENCHMARK(BM_RubberBandPerPointerMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DragOutlinePerPointerMove(benchmark::State& state) {
  SheetWindowFixture window;
  std::optional<mobi::ObjectDrag> d =
      mobi::ObjectDrag::begin("BOX=100,100,300,250,0", {200, 100}, 0);
  int32_t i = 0;
  for (auto _ : state) {
    window.show(d->follow({200 + (i % 300), 100 + (i % 200)}));
    i += 3;
  }
}
BENCHMARK(BM_DragOutlinePerPointerMove)->Unit(benchmark::kMicrosecond);

class Silent : public mobi::MessageSink {
 public:
  int showMessage(const mobi::Message&) override { return 1; }
};

// Argument 1: the whole way; 0: without the render compile and the interpreter's run.
void BM_MoveReleaseToRepaintedWindow(benchmark::State& state) {
  SheetWindowFixture window;
  const fs::path temp =
      fs::temp_directory_path() / ("mobi-mouse-bench-" + std::to_string(::getpid()));
  fs::create_directories(temp);
  Silent messages;
  mobi::SheetView view;
  mobi::SheetModel model(messages, view);
  const int slot = model.newSheet();
  model.setContent(slot, sheetOf200());
  std::string record = "BOX=500,400,600,460,255";
  model.appendRecord(slot, record);
  mobi::player::Interpreter in{mobi::bench::context()};
  mobi::compiler::CompileFeedback feedback;
  int i = 0;
  for (auto _ : state) {
    const int d = i++ % 2 == 0 ? 10 : -10;
    std::optional<mobi::ObjectDrag> drag = mobi::ObjectDrag::begin(record, {550, 400}, 0);
    mobi::DragResult moved = drag->finish({550 + d, 400 + d});
    mobi::storeEditedRecord(model, slot, record, moved.record);
    record = moved.record;
    if (state.range(0) == 0) {
      // The editor's own share alone: the record and the handles, the render left out.
      mobi::editor::xorHandles(window.canvas.image(), record, {0, 0});
      window.canvas.repaint();
      continue;
    }
    auto result = mobi::compiler::renderCompile(
        model.content(slot), mobi::compiler::RenderMode::EditView, "", temp.string(), feedback);
    window.canvas.image().fill(0xFFFFFF);
    in.flags() = {};
    in.flags().standalone = false;
    in.flags().askBeforeQuit = false;
    in.flags().editView = true;
    in.flags().sheetWindowNumber = 1;
    {
      // As the editor renders: the controls of the drawing before are taken over.
      mobi::platform::WindowRedraw redraw(1);
      mobi::player::runPresentation(in, result.scriptPath);
    }
    mobi::editor::xorHandles(window.canvas.image(), record, {0, 0});
    window.canvas.repaint();
  }
  std::error_code ec;
  fs::remove_all(temp, ec);
}
BENCHMARK(BM_MoveReleaseToRepaintedWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The run's services before the first case, as a program's main() makes them.
  mobi::bench::context();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
