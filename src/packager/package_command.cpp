/*
 * Runs the assistant's work from the command line, either as a complete packaging or as a check
 * alone. Both commands compile the project through compileProject() and pass the result to
 * findings(). Packaging goes on to the packing run, whose final list the copy step then takes, and
 * clears the packing files at the end. PrintedFeedback is handed to all these steps, so their
 * progress, questions and messages come out in one place. Failures after that are turned into a
 * line on standard error and exit code 1.
 */
#include "packager/package_command.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "compiler/compile_paths.h"
#include "compiler/project_compiler.h"
#include "editor/model/project.h"
#include "editor/model/sheet_model.h"
#include "packager/copy_step.h"
#include "packager/packing_run.h"
#include "packager/preflight.h"
#include "packager/runtime.h"
#include "platform/automation.h"
#include "platform/dialogs.h"

namespace mobi::packager {

namespace {

void printLine(std::FILE* to, std::string_view cp1252) {
  std::string text = toUtf8(cp1252);
  std::fprintf(to, "%s\n", text.c_str());
  // Flushed line by line, so that progress and messages appear in the right order although they
  // use two streams.
  std::fflush(to);
}

std::string oneLine(std::string_view text) {
  std::string line;
  // "|" and line feed become blanks, while a carriage return becomes a NUL that the next line
  // removes. A CR LF pair therefore leaves one blank, not two.
  for (char c : text) line += (c == '|' || c == '\n') ? ' ' : (c == '\r' ? '\0' : c);
  std::erase(line, '\0');
  return line;
}

// Progress to standard output; message boxes to standard error, answered with their default.
// An automated run (--input) answers them from its input instead, as the window would.
class PrintedFeedback : public PackingFeedback, public MessageSink {
 public:
  // The check prints only its findings on standard output.
  explicit PrintedFeedback(platform::PlatformContext& context, bool quiet = false)
      : m_context(context), m_quiet(quiet) {}
  // The packing run clears the status field with an empty text, which would print as a blank line
  // here.
  void progress(std::string_view text) override {
    if (!text.empty() && !m_quiet) printLine(stdout, text);
  }
  void description(std::string_view text) override {
    if (!m_quiet) printLine(stdout, oneLine(text));
  }
  // The text is printed in both cases, so the log shows the question even when the automation
  // answers it. Otherwise nobody is asked and the default button is returned.
  int ask(int icon, std::string_view text, std::string_view buttons, int defaultButton) override {
    printLine(stderr, "MOBIEDIT: " + oneLine(text));
    if (m_context.automation().active())
      return platform::messageBox(icon, text, defaultButton, buttons);
    return defaultButton;
  }
  // Messages of the sheet model take the same way as those of packing, through ask().
  int showMessage(const Message& m) override { return askCatalogue(m); }
  void trace(std::string_view line) override { m_context.trace().line(line); }

 private:
  platform::PlatformContext& m_context;
  // Silences progress and description; questions and messages still reach standard error.
  bool m_quiet;
};

// Gives the exit code back, so that a caller can report and return in one statement.
int failWith(std::string_view why) {
  printLine(stderr, "MOBIEDIT: " + std::string(why));
  return 1;
}

// Only the bare drive counts as a diskette, in either case: "a:" is drive A, but "A:\PROJEKT" is
// treated as a directory on a hard disk.
CopyTarget targetKind(std::string_view target) {
  std::string t = upperCase(trimmed(target));
  if (t == "A:" || t == "A:\\") return CopyTarget::DriveA;
  if (t == "B:" || t == "B:\\") return CopyTarget::DriveB;
  return CopyTarget::HardDisk;
}

// The script and link list are read back from the files the compile wrote, so that the check sees
// what was really stored.
struct Compiled {
  compiler::CompileResult result;
  std::string script;
  std::vector<LinkRecord> links;
};

// The project read and compiled as the assistant's "Projekt vorbereiten" does.
std::optional<Compiled> compileProject(const PackageRequest& request, SheetModel& model,
                                       PackingFeedback& feedback, AssistantValues& values,
                                       const std::string& directory) {
  if (readProject(model, request.project) != FileResult::Ok) {
    feedback.askCatalogue(
        catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, request.project));
    return std::nullopt;
  }
  // Has to follow readProject(), since the title comes from the project slot of the model. It
  // changes the caller's values, which the installer settings are later written from.
  if (!request.installerGiven) initialiseInstallerTexts(values, model.content(kProjectSlot));
  compiler::CompileContext context{model, feedback, directory};
  compiler::BuildOptions options;
  options.options = values.options;
  options.projectName = values.projectName;
  options.directories = values.directories;
  Compiled compiled;
  compiled.result = compiler::buildCompile(context, options);
  if (compiled.result.status != compiler::CompileStatus::Done) return std::nullopt;
  // A file that cannot be read gives an empty text here and does not end the compile.
  compiled.script = dosfs::readFile(compiled.result.scriptPath).value_or("");
  compiled.links = readLinkRecords(dosfs::readFile(compiled.result.linkListPath).value_or(""));
  return compiled;
}

std::vector<std::string> findings(platform::MediaModule& media, const PackageRequest& request,
                                  SheetModel& model, const AssistantValues& values,
                                  const Compiled& compiled) {
  PreflightInput input;
  std::string projectList = model.content(kProjectSlot);
  input.projectList = projectList;
  input.script = compiled.script;
  input.links = compiled.links;
  input.options = values.options;
  input.directories = values.directories;
  input.projectName = values.projectName;
  return runPreflight(media, input);
}

}  // namespace

int runPackageCommand(platform::PlatformContext& context, const PackageRequest& request) {
  PrintedFeedback feedback(context);
  SheetView view;
  SheetModel model(feedback, view);
  // A copy, because compileProject() may fill in the installer texts and the request is constant.
  AssistantValues values = request.values;
  PackagePlaces places = PackagePlaces::ofThisProgram();
  const bool complete = !(values.options & compiler::kOptionScriptOnly);
  // Tested before anything is compiled, so that a missing installer is reported at once. A
  // script-only package does without it.
  if (complete && !dosfs::fileExists(places.inProgram(kInstallerProgram)))
    return failWith("das Installationsprogramm fehlt: " + places.inProgram(kInstallerProgram) +
                    fromUtf8(" (ein komplettes Projekt braucht es; --options 1 erstellt nur "
                             "das Script mit Run-Time-Modul)"));
  Runtime runtime;
  // Without a runtime the list stays empty, and the packing run adds no files for it.
  if (request.runtime) {
    runtime = gatherRuntime(places);
    if (!runtime.problem.empty()) return failWith(runtime.problem);
  }
  std::optional<Compiled> compiled =
      compileProject(request, model, feedback, values, places.temporaryDirectory);
  if (!compiled) return failWith("das Projekt konnte nicht erstellt werden");
  std::vector<std::string> found = findings(context.media(), request, model, values, *compiled);
  // Findings do not stop the packaging by themselves: the default answer is button 1, which
  // continues. Only a different answer from the automation ends it here.
  if (!found.empty() && feedback.ask(platform::kIconExclamation, preflightMessage(found),
                                     " &Weiter | &Abbruch ", 1) != 1)
    return failWith("abgebrochen nach der Prüfung");

  PackingInput packing{values, compiled->result, places, runtime.files};
  PackingResult packed = runPackingRun(packing, feedback);
  int code = 0;
  if (packed.aborted) {
    code = failWith("abgebrochen");
  } else {
    CopyRequest copy;
    copy.target = targetKind(request.target);
    // The copy step reads the directory only for a hard disk; for a drive it uses the kind set
    // above.
    copy.directory = request.target;
    copy.completeProject = complete;
    copy.places = places;
    copy.finalList = packed.finalList;
    switch (runCopyStep(copy, feedback)) {
      case CopyOutcome::Done: printLine(stdout, "Projekt kopiert nach " + request.target); break;
      case CopyOutcome::Cancelled: code = failWith("kein Ziel: nichts kopiert"); break;
      case CopyOutcome::NotWritable:
        code = failWith("das Ziel kann nicht beschrieben werden: " + request.target);
        break;
      case CopyOutcome::Incomplete:
        code = failWith(fromUtf8("das Projekt auf dem Ziel ist nicht vollständig"));
        break;
    }
  }
  // Must wait until the copy is over, because the final list can name archives in the temporary
  // directory. It is reached after an aborted packing run and a failed copy as well.
  removePackingFiles(places);
  return code;
}

int runCheckCommand(platform::PlatformContext& context, const PackageRequest& request) {
  PrintedFeedback feedback(context, true);
  SheetView view;
  SheetModel model(feedback, view);
  AssistantValues values = request.values;
  // A directory of its own, so that the check leaves the temporary directory as it was.
  namespace fs = std::filesystem;
  std::error_code ec;
  // The process number in the name keeps two checks running at the same time out of each other's
  // files.
  fs::path dir =
      fs::path(toUtf8(compiler::temporaryDirectory())) / ("MOBICHK." + std::to_string(getpid()));
  fs::create_directories(dir, ec);
  // Stays 1 when the project cannot be compiled; otherwise the number of findings decides.
  int code = 1;
  if (std::optional<Compiled> compiled =
          compileProject(request, model, feedback, values, dosfs::fromNative(dir))) {
    std::vector<std::string> found = findings(context.media(), request, model, values, *compiled);
    for (const std::string& finding : found) printLine(stdout, finding);
    code = found.empty() ? 0 : 1;
  }
  // Runs whether or not the compile succeeded, and only after findings() is done. With ec given, a
  // failed removal is ignored and does not change the exit code.
  fs::remove_all(dir, ec);
  return code;
}

}  // namespace mobi::packager
