// The mouse work on a sheet: the hit test of a click and the rubber band's step per pointer
// move, on sheets of the sizes authors build.
#include <benchmark/benchmark.h>

#include <string>

#include "common/numbers.h"
#include "compiler/render_compile.h"
#include "editor/edit/hit_test.h"
#include "editor/edit/object_drag.h"
#include "editor/edit/point_setting.h"
#include "editor/edit/sheet_edits.h"

namespace {

// A sheet of n objects of the usual kinds spread over 1000 x 1000 pixels.
std::string sheetOf(int n) {
  using mobi::formatInt;
  std::string content = "Hintergrund=1,16777215,0,0";
  for (int i = 0; i < n; ++i) {
    std::string x = formatInt(i * 37 % 900), y = formatInt(i * 53 % 900);
    std::string x2 = formatInt(i * 37 % 900 + 60), y2 = formatInt(i * 53 % 900 + 40);
    switch (i % 5) {
      case 0:
        content +=
            "\x03"
            "BOX=" +
            x + "," + y + "," + x2 + "," + y2 + ",255";
        break;
      case 1:
        content +=
            "\x03"
            "LINE=" +
            x + "," + y + "," + x2 + "," + y2 + ",0";
        break;
      case 2:
        content +=
            "\x03"
            "CIRCLE=" +
            x + "," + y + ",30,20,0";
        break;
      case 3:
        content +=
            "\x03"
            "TEXT=" +
            x + "," + y + "," + x2 + "," + y2 +
            ",0,Arial,-17,0,400,0,0,0,Ein Text\x1c"
            "mit zwei Zeilen";
        break;
      default:
        content +=
            "\x03"
            "BUTTON0=" +
            x + "," + y + "," + x2 + "," + y2 + ",Weiter,system,,,,,,,,1,";
        break;
    }
  }
  return content +
         "\x03"
         "WINEIGENSCHAFTEN=0,0";
}

void BM_HitTest(benchmark::State& state) {
  std::string content = sheetOf(static_cast<int>(state.range(0)));
  int32_t i = 0;
  for (auto _ : state) {
    mobi::HitResult r = mobi::hitTest(content, {i % 1000, (i * 7) % 1000});
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(BM_HitTest)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RubberBandStep(benchmark::State& state) {
  mobi::PointSetting s(mobi::PointMode::Ellipse, 10);
  s.press(mobi::kLeftButton, {100, 100});
  s.release(mobi::kNoButton, {100, 100});
  int32_t i = 0;
  for (auto _ : state) {
    mobi::XorUpdate u = s.move(mobi::kNoButton, {100 + (i % 400), 100 + (i % 300)});
    benchmark::DoNotOptimize(u);
    i += 10;
  }
}
BENCHMARK(BM_RubberBandStep);

void BM_DragOutlineStep(benchmark::State& state) {
  std::optional<mobi::ObjectDrag> d =
      mobi::ObjectDrag::begin("GRAFIK(C:\\KURS\\BILD.BMP,100,100,300,250)", {200, 100}, 5);
  int32_t i = 0;
  for (auto _ : state) {
    mobi::XorUpdate u = d->follow({200 + (i % 400), 100 + (i % 300)});
    benchmark::DoNotOptimize(u);
    i += 5;
  }
}
BENCHMARK(BM_DragOutlineStep);

class Silent : public mobi::MessageSink {
 public:
  int showMessage(const mobi::Message&) override { return 1; }
};

// The editor's share of a move on a sheet of 200 objects, from the release of the button to the
// script that repaints the window: the record rebuilt, replaced with undo copy and selected, and
// the sheet compiled for drawing. Running that script belongs to the player's figures.
void BM_MoveReleaseToPaintScript(benchmark::State& state) {
  Silent messages;
  mobi::SheetView view;
  mobi::SheetModel model(messages, view);
  int slot = model.newSheet();
  model.setContent(slot, sheetOf(200));
  std::string record = "BOX=500,500,600,560,255";
  model.appendRecord(slot, record);
  int32_t i = 0;
  for (auto _ : state) {
    int32_t d = i % 2 == 0 ? 10 : -10;
    std::optional<mobi::ObjectDrag> drag = mobi::ObjectDrag::begin(record, {550, 500}, 5);
    mobi::DragResult moved = drag->finish({550 + d, 500 + d});
    mobi::storeEditedRecord(model, slot, record, moved.record);
    record = moved.record;
    std::string script =
        mobi::compiler::renderScript(model.content(slot), mobi::compiler::RenderMode::EditView, {});
    benchmark::DoNotOptimize(script);
    ++i;
  }
}
BENCHMARK(BM_MoveReleaseToPaintScript)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
