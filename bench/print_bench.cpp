// Rendering print forms on the 300 dpi image printer.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "bench_context.h"
#include "platform/printer.h"
#include "player/print_form_renderer.h"

using namespace mobi;

namespace {

// Ten pages full of tags: fonts, tabs, lines, boxes, ellipses, a frame and page breaks.
std::string tenPageForm() {
  std::string form;
  for (int page = 1; page <= 10; ++page) {
    form += "{SCHRIFT.BIG}{SCHRIFT.FETT}Seite " + std::to_string(page) +
            "{SCHRIFT.NORMAL}{TAB:-200}Nr. 4711\r\n{LINIE:10,22,200,22,0,3}\r\n";
    form +=
        "{BOX:10,30,200,70}{RAHMEN:12,32,120,68}Text im Rahmen, der zu lang ist und "
        "abgeschnitten wird\r\nzweite Zeile\r\n{RAHMEN_OFF}\r\n";
    for (int row = 0; row < 40; ++row) {
      // Row 12, for example, becomes "12", a tab character, "Artikel 84", then 36 and "12,50"
      // behind their TAB tags, and closes with its own _LINIE tag.
      form += std::to_string(row) + "\tArtikel " + std::to_string(row * 7) + "{TAB:-150}" +
              std::to_string(row * 3) + "{TAB:-200}" + std::to_string(row) +
              ",50{_LINIE:10,0,11,0}\r\n";
      if (row % 10 == 9)
        form += "{SCHRIFT.KURSIV}kursiv {SCHRIFT.COLOR:255}rot{SCHRIFT.NORMAL}\r\n";
    }
    form += "{KREIS:60,260,15}{KREIS:150,260,30,12,2}\r\n";
    // Breaks stand only between pages, nine for the ten, so the form does not end on one.
    if (page < 10) form += "{NEXTPAGE}\r\n";
  }
  return form;
}

void BM_RenderTenPageForm(benchmark::State& state) {
  const std::string form = tenPageForm();
  int pages = 0;
  for (auto _ : state) {
    platform::ImagePrinter::Options o;
    o.keepPages = false;
    // The printer is built inside the timed loop, so each pass also pays for its construction and
    // for starting and ending the job.
    platform::ImagePrinter printer(o);
    // Counter and font are new in each pass, so nothing one pass leaves in them reaches the next.
    int32_t counter = 0;
    player::PrintFontDescription font;
    printer.startJob("ZEP-Multimeadia");
    player::PrintFormContext context{printer, counter, font, nullptr,
                                     [] { return std::optional<platform::Event>(); }};
    player::renderPrintForm(context, form);
    printer.endJob();
    pages = printer.pagesSent();
  }
  // Holds the count of the last pass, read after its job has ended.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderTenPageForm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform plugin on construction; a
  // value already in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The run's services before the first case, as a program's main() makes them.
  mobi::bench::context();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
