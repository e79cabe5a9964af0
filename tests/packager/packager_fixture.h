/*
 * Builds a small project in a temporary directory and takes it through the compiler and the
 * packing run without any window. A test writes its sheets, joins them to a project and calls the
 * packing method, which compiles first and hands the result on. The assistant values must be set
 * before that call, because both steps read them. Boxes raised on the way land in the recording
 * feedback, which answers with the test's own function or, if none is set, with the default
 * button.
 */
#pragma once
// A project on disk with its program directory (stand-ins for the player and the installer)
// and temporary directory, compiled and packed as the assistant does, with every box recorded.

#include <functional>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "compiler/project_compiler.h"
#include "compiler/script_lines.h"
#include "editor/model/sheet_model.h"
#include "packager/packing_run.h"
#include "support/temp_dir.h"

namespace mobi::test {

struct AskedBox {
  int icon;
  std::string text;
  std::string buttons;
};

class RecordingFeedback : public packager::PackingFeedback, public MessageSink {
 public:
  int ask(int icon, std::string_view text, std::string_view buttons, int def) override {
    boxes.push_back({icon, std::string(text), std::string(buttons)});
    return answer ? answer(boxes.back()) : def;
  }
  void description(std::string_view text) override { descriptions.emplace_back(text); }
  // With abortAfter 1 the first poll compares 1 > 1 and goes on, the second compares 2 > 1 and
  // aborts. At -1 the left side already decides, so polls stays 0.
  bool abortRequested() override { return abortAfter >= 0 && ++polls > abortAfter; }
  int showMessage(const Message& m) override { return askCatalogue(m); }

  std::vector<AskedBox> boxes;
  std::vector<std::string> descriptions;
  std::function<int(const AskedBox&)> answer;
  int abortAfter = -1;  // polls before "&Abbruch" is clicked; -1 never
  int polls = 0;
};

inline const std::string kMainSheet = "WINEIGENSCHAFTEN=0,0";

struct PackageFixture {
  TempDir dir;
  RecordingFeedback feedback;
  SheetView view;
  // Members are built in the order of their declaration: the model needs feedback and view, and
  // the places need the directory, so these must stay above them.
  SheetModel model{feedback, view};
  packager::PackagePlaces places{dir.str() + "/tmp", dir.str() + "/prog"};
  packager::AssistantValues values;

  PackageFixture() {
    // The placeholder file brings the temporary directory into being before anything is compiled
    // into it.
    dir.write("tmp/.keep", "");
    dir.write("prog/MOBIPLAY.EXE", std::string(1000, 'P'));
    dir.write("prog/MOBISET.EXE", std::string(500, 'S'));
  }

  // A sheet showing the picture as its background.
  std::string sheetWith(const std::string& name, const std::string& picture) {
    return dir.write(name, records({"Hintergrund=3,0,0,0," + picture, kMainSheet}));
  }
  void project(const std::string& title, const Lines& sheets) {
    Lines list = {"PROJEKTEIGENSCHAFTEN=640,480,1," + title + ",0,1,1"};
    list.insert(list.end(), sheets.begin(), sheets.end());
    model.setContent(kProjectSlot, records(list));
  }
  compiler::CompileResult compile() {
    compiler::CompileContext context{model, feedback, places.temporaryDirectory};
    compiler::BuildOptions o;
    o.options = values.options;
    o.projectName = values.projectName;
    o.directories = values.directories;
    return compiler::buildCompile(context, o);
  }
  packager::PackingResult pack(std::vector<std::string> runtime = {}) {
    packager::PackingInput input{values, compile(), places, std::move(runtime)};
    return packager::runPackingRun(input, feedback);
  }
};

}  // namespace mobi::test
