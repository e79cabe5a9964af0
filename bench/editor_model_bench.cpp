// Reading, changing and writing sheets and projects of growing size. Each operation should grow
// linearly with the content: compare the times of the 10x steps.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "editor/model/object_record.h"
#include "editor/model/order_lists.h"
#include "editor/model/project.h"
#include "editor/model/record_ops.h"
#include "editor/model/sheet_file.h"
#include "editor/model/sheet_model.h"

namespace {

using namespace mobi;

// Times reading, writing and editing of sheets and projects at three sizes, each ten times the one
// before. Two generators build the record text in memory. The read cases first write it to a file
// outside the timed loop, the write cases overwrite one file again and again, and the edit cases
// change text that stays in memory. Each case reports its size, from which the library estimates
// how the time grows.
class QuietMessages : public MessageSink {
 public:
  // Answers a question with No at once, so no run waits for a user.
  int showMessage(const Message&) override { return kButtonNo; }
};

std::string benchDirectory() {
  // Runs once per process: all calls return the same directory, and the random number keeps
  // parallel runs apart.
  static std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() /
             ("mobi-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir;
}

// A sheet of n records of the usual kinds, written as the editor writes them.
std::string makeSheet(int n) {
  std::string content(kNewSheetBackground);
  appendRecordText(content, kNewSheetWindow);
  // The n records come on top of the two opening texts. Each contains i, so no two of them are
  // equal and a search by text cannot stop at a duplicate.
  for (int i = 0; i < n; ++i) {
    std::string r;
    switch (i % 4) {
      case 0: r = "LINE=" + std::to_string(i) + ",10,200,10,255"; break;
      case 1:
        r = "TEXT=10," + std::to_string(i) + ",200,50,0,Arial,-17,0,400,0,0,0,Hallo\x1b Welt";
        break;
      case 2: r = makeNewButton(RecordKind::PushButton, {i, 40, i + 100, 70}); break;
      case 3: r = "GRAFIK(BILDER\\B" + std::to_string(i) + ".BMP,10,20,30,40)"; break;
    }
    appendRecordText(content, r);
  }
  return content;
}

std::string makeProject(int n) {
  std::string list(kNewProjectList);
  // The paths are only text in the list; no sheet files are created for them.
  for (int i = 0; i < n; ++i)
    appendRecordText(list, "C:\\KURS\\BLATT" + std::to_string(i) + ".BLT");
  appendRecordText(list, "MENU=Datei{}|- Ende{6,}|");
  return list;
}

void SheetRead(benchmark::State& state) {
  // The size is part of the name, so each case reads its own file, such as READ1000.BLT.
  std::string path = benchDirectory() + "/READ" + std::to_string(state.range(0)) + ".BLT";
  writeRecordFile(path, makeSheet(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto content = readRecordFile(path, dosfs::FileKind::Sheet);
    // Splitting the text into records is timed together with reading the file.
    auto records = readRecordList(*content);
    benchmark::DoNotOptimize(records);
  }
  state.SetComplexityN(state.range(0));
}

void SheetWrite(benchmark::State& state) {
  std::string path = benchDirectory() + "/WRITE.BLT";
  std::string content = makeSheet(static_cast<int>(state.range(0)));
  // The content is built before the loop and the path stays the same, so the time is that of
  // writing alone.
  for (auto _ : state) benchmark::DoNotOptimize(writeRecordFile(path, content));
  state.SetComplexityN(state.range(0));
}

// Append, replace and remove on a sheet slot, with undo copy and selection as the editor does.
void SheetEdit(benchmark::State& state) {
  QuietMessages messages;
  SheetView view;
  SheetModel model(messages, view);
  int slot = model.newSheet();
  std::string base = makeSheet(static_cast<int>(state.range(0)));
  // The edited record sits in the middle, so finding it scans half the content.
  std::string middle = "BOX=" + std::to_string(state.range(0)) + ",1,2,3,4";
  base.insert(base.size() / 2, middle + "\x03");
  model.setContent(slot, base);
  for (auto _ : state) {
    model.appendRecord(slot, "PBOX=1,2,3,4,5");
    model.replaceRecord(slot, middle, "BOX=9,9,9,9,9");
    model.replaceRecord(slot, "BOX=9,9,9,9,9", middle);
    // Names the same text that the pass appended first, so that the sheet does not grow from pass
    // to pass.
    model.removeRecord(slot, "PBOX=1,2,3,4,5");
    benchmark::DoNotOptimize(model.isChanged(slot));
  }
  state.SetComplexityN(state.range(0));
}

void ProjectRead(benchmark::State& state) {
  std::string path = benchDirectory() + "/READ" + std::to_string(state.range(0)) + ".PRJ";
  writeRecordFile(path, makeProject(static_cast<int>(state.range(0))));
  QuietMessages messages;
  SheetView view;
  // One model serves all passes, so its construction is not timed and each pass reads into a slot
  // that is already filled.
  SheetModel model(messages, view);
  for (auto _ : state) {
    readProject(model, path);
    // readProject leaves the list in the project slot; taking the sheet paths out of it counts
    // towards the time.
    benchmark::DoNotOptimize(sheetPaths(model.content(kProjectSlot)));
  }
  state.SetComplexityN(state.range(0));
}

void ProjectWrite(benchmark::State& state) {
  QuietMessages messages;
  SheetView view;
  SheetModel model(messages, view);
  model.setContent(kProjectSlot, makeProject(static_cast<int>(state.range(0))));
  // writeProject is given only the model, so both the content and the path must be set before the
  // loop.
  model.setProjectPath(benchDirectory() + "/WRITE.PRJ");
  for (auto _ : state) benchmark::DoNotOptimize(writeProject(model));
  state.SetComplexityN(state.range(0));
}

// Adding a sheet that is already listed, moving a path to the end, and the project window.
void ProjectEdit(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::string list = makeProject(n);
  // With 50 sheets this is BLATT25, which starts in the middle of the list.
  std::string path = "C:\\KURS\\BLATT" + std::to_string(n / 2) + ".BLT";
  for (auto _ : state) {
    addSheetPath(list, path);
    moveSheetPathToEnd(list, path);
    ProjectWindowList w = openProjectWindow(list);
    // Takes the last item to the front, the longest way an item can move. The index is valid only
    // for a list that is not empty, which the sizes used here ensure.
    moveItemFirst(w.items, static_cast<int>(w.items.size()) - 1);
    // The result is the next pass's input, so the order the list had at the start is not restored
    // between passes.
    list = closeProjectWindow(w);
    benchmark::DoNotOptimize(list);
  }
  state.SetComplexityN(state.range(0));
}

// Without an argument the library chooses the best fitting growth itself, so an operation that
// became quadratic would show up as such in the report.
BENCHMARK(SheetRead)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(SheetWrite)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(SheetEdit)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(ProjectRead)->Arg(50)->Arg(500)->Arg(5000)->Complexity();
BENCHMARK(ProjectWrite)->Arg(50)->Arg(500)->Arg(5000)->Complexity();
BENCHMARK(ProjectEdit)->Arg(50)->Arg(500)->Arg(5000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
