#pragma once
// The build and run compiles: the project list of slot 50 and the sheets it names become the
// intermediate script, and for the build the final script after the link step, its label index
// and the link list file.

#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_feedback.h"
#include "compiler/link_step.h"
#include "editor/model/sheet_model.h"

namespace mobi::compiler {

enum class CompileStatus {
  Done,
  NoSheet,     // message 20 was shown; nothing was written (the assistant's abort flag)
  FileFailed,  // a file could not be read, created or written; message 0 was shown
};

struct CompileContext {
  SheetModel& model;
  CompileFeedback& feedback;
  std::string directory;  // where the files go: the temporary directory
  int locationCode = 0;   // of the editor command that started the compile, for message 0
};

struct BuildOptions {
  int options = 0;
  MediaDirectories directories;
  std::string projectName = "PROJEKT";
};

struct CompileResult {
  CompileStatus status = CompileStatus::Done;
  std::string scriptPath;  // the final script (build) or PROJEKT.TMP (run)
  std::string indexPath;
  std::string linkListPath;  // build only
};

// The project assistant's build: the final script named after the project, its index and
// PROJEKT.VER, with PROJEKT.TMP beside them.
CompileResult buildCompile(CompileContext& context, const BuildOptions& options);

// "&Starten": PROJEKT.TMP and PROJEKT.INX, the sheet paths found with the file locator. The
// editor then runs the script with its built-in interpreter.
CompileResult runCompile(CompileContext& context);

// The sheet list of the project list: the sheet paths whose files exist, in order, each missing
// one reported. The run compile looks the paths up with the file locator and keeps what it
// found; listed, when given, receives each counted sheet's path as the project list holds it.
std::vector<std::string> collectSheetList(std::string_view projectList, bool located,
                                          CompileFeedback& feedback,
                                          std::vector<std::string>* listed = nullptr);

// The options a build works with: script only clears compression; copied linked files all go
// next to the script, so the own directory structure is set and the directory names emptied.
BuildOptions adjustedOptions(const BuildOptions& options);

}  // namespace mobi::compiler
