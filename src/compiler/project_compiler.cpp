#include "compiler/project_compiler.h"

#include <optional>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/numbers.h"
#include "compiler/compile_paths.h"
#include "compiler/menu_section.h"
#include "compiler/sheet_translator.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "editor/model/record_ops.h"
#include "editor/model/safe_file_write.h"

namespace mobi::compiler {

namespace {

// The plain record the lookup finds: its trailing separator dropped.
std::string plainRecord(std::string_view content, std::string_view key) {
  std::string record = findRecordText(content, key);
  if (!record.empty() && record.back() == kRecordSeparator) record.pop_back();
  return record;
}

class Compile {
 public:
  explicit Compile(CompileContext& context) : m_context(context) {}

  // Finds the project's sheets, reads them and generates the intermediate script. False, with
  // the result's status set, when the list holds no sheet or a sheet cannot be read.
  bool generateFromProject(bool build, CompileResult& result) {
    std::vector<std::string> listed;
    std::vector<std::string> files = collectSheetList(m_context.model.content(kProjectSlot), !build,
                                                      m_context.feedback, &listed);
    if (files.empty()) {
      m_context.feedback.message(noSheetMessage());
      result.status = CompileStatus::NoSheet;
      return false;
    }
    result.status = CompileStatus::FileFailed;
    if (!loadSheets(listed, files)) return false;
    generate(build);
    return true;
  }

  // Reads the sheets of the list: an open sheet from its window's slot (unsaved edits too),
  // any other from the file where it was found through the scratch slot. The paths stay as the
  // project lists them: the sub-window labels and the sheet names of the actions are written
  // with them, so that they match what the author chose from the project, wherever the file
  // was found.
  bool loadSheets(const std::vector<std::string>& paths, const std::vector<std::string>& files) {
    SheetModel& model = m_context.model;
    m_sheets.reserve(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      int slot = model.findSheetWindow(paths[i]);
      if (slot == 0) {
        if (model.loadScratch(files[i]) != FileResult::Ok) {
          fail(kErrorFileAccess, files[i]);
          return false;
        }
        slot = kScratchSlot;
      }
      m_sheets.push_back(model.content(slot));
      m_subWindow.push_back(isSubWindowSheet(m_sheets.back()));
    }
    m_targets.emplace(paths, m_subWindow);
    m_paths = paths;
    return true;
  }

  // Writes the intermediate script's text in its fixed order.
  void generate(bool build) {
    ScriptText& out = m_out;
    size_t bytes = 256;
    for (const std::string& sheet : m_sheets) bytes += sheet.size() * 2;
    out.reserve(bytes);
    const std::string& projectList = m_context.model.content(kProjectSlot);
    // The properties record keeps the separator that follows it; the player drops that byte.
    std::string properties = findRecordText(projectList, kPropertiesKey);
    if (!properties.empty()) out.line(properties);
    out.line("BEGINN()");
    std::vector<std::string> menu = writeMenuLines(out, plainRecord(projectList, kMenuKey));
    out.line("GOTO(START)");
    writeMenuHandlers(out, *m_targets, menu);
    out.line("[UNTERFESTER_WARTEN]");
    out.line("WAIT()");
    out.line("GOTO(UNTERFESTER_WARTEN)");

    CompileCounters counters;
    SheetTranslator translator(out, *m_targets, counters);
    if (build) m_context.feedback.progress(fromUtf8("Unterfenster werden übersetzt ..."));
    for (size_t i = 0; i < m_sheets.size(); ++i) {
      if (!m_subWindow[i]) continue;
      int s = ++counters.subWindows;
      out.lineOf("[UFENSTER_X.", m_paths[i], ".X]");
      translator.translateSheet(m_sheets[i], s);
      out.line("UFENSTEND()");
      translator.emitActionSections(s);
    }
    if (build) m_context.feedback.progress(fromUtf8("Hauptfenster werden übersetzt ..."));
    out.line("[START]");
    for (size_t i = 0; i < m_sheets.size(); ++i) {
      if (m_subWindow[i]) continue;
      std::string n = formatInt(static_cast<long long>(i + 1));
      out.lineOf("[FENSTER", n, "X]");
      out.lineOf("WINDOW_SET(", n, ")");
      out.line("CLOSEWINDOW()");
      out.line("PAINT_START()");
      translator.translateSheet(m_sheets[i], static_cast<int>(i + 1));
      out.line("PAINT_END()");
      out.lineOf("[WARTEN", n, "X]");
      out.line("WAIT()");
      translator.emitActionSections(static_cast<int>(i + 1));
    }
    out.line("[ENDE]");
    out.line("End()");
  }

  bool write(std::string_view name, std::string_view bytes, std::string* path = nullptr) {
    std::string full = inDirectory(m_context.directory, name);
    if (path) *path = full;
    if (writeFileSafely(full, bytes, Durability::Rebuildable)) return true;
    fail(kErrorFileAccess, full);
    return false;
  }

  void fail(int error, std::string_view path) {
    m_context.feedback.message(fileErrorMessage(error, m_context.locationCode, path));
  }

  const std::string& script() const { return m_out.text(); }

 private:
  CompileContext& m_context;
  std::vector<std::string> m_sheets;
  std::vector<bool> m_subWindow;
  std::vector<std::string> m_paths;
  std::optional<JumpTargets> m_targets;
  ScriptText m_out;
};

}  // namespace

std::vector<std::string> collectSheetList(std::string_view projectList, bool located,
                                          CompileFeedback& feedback,
                                          std::vector<std::string>* listed) {
  std::vector<std::string> paths;
  for (std::string_view piece : splitRecords(projectList)) {
    if (!isSheetPath(piece)) continue;
    std::string path(piece);
    if (located) path = DriveTable::inUse().locator().locate(path);
    if (dosfs::fileExists(path)) {
      paths.push_back(std::move(path));
      if (listed) listed->emplace_back(piece);
    } else {
      feedback.message(missingSheetMessage(piece));
    }
  }
  return paths;
}

BuildOptions adjustedOptions(const BuildOptions& options) {
  BuildOptions adjusted = options;
  if (adjusted.options & kOptionScriptOnly) adjusted.options &= ~kOptionCompress;
  if (!(adjusted.options & kOptionNoLinkedFiles)) {
    adjusted.options |= kOptionOwnDirectories;
    for (std::string& directory : adjusted.directories) directory.clear();
  }
  return adjusted;
}

CompileResult buildCompile(CompileContext& context, const BuildOptions& requested) {
  BusyPointer busy(context.feedback);
  CompileResult result;
  BuildOptions options = adjustedOptions(requested);
  context.feedback.progress(fromUtf8("Blätter (Fenster) werden gesucht ..."));
  Compile compile(context);
  if (!compile.generateFromProject(true, result)) return result;
  if (!compile.write(kIntermediateScript, compile.script())) return result;

  context.feedback.progress(fromUtf8("Verknüpfungen werden erstellt ..."));
  LinkResult linked = linkScript(compile.script(), options.options, options.directories);

  context.feedback.progress(fromUtf8("Index wird erstellt ..."));
  result.scriptPath = inDirectory(context.directory, options.projectName + ".PRX");
  result.indexPath = indexPathFor(result.scriptPath);
  result.linkListPath = inDirectory(context.directory, kLinkList);
  // The player jumps by the index into the script: a new script beside an old index sends it
  // to the wrong lines. All files are written in full first and then take their names one
  // right after the other, script and index first.
  std::string index = indexText(linked.script);
  std::vector<FileToWrite> files = {{result.scriptPath, linked.script},
                                    {result.indexPath, index},
                                    {result.linkListPath, linked.linkList}};
  if (int failed = writeFilesSafely(files, Durability::Rebuildable); failed >= 0) {
    compile.fail(kErrorFileAccess, files[size_t(failed)].path);
    return result;
  }
  result.status = CompileStatus::Done;
  return result;
}

CompileResult runCompile(CompileContext& context) {
  BusyPointer busy(context.feedback);
  CompileResult result;
  Compile compile(context);
  if (!compile.generateFromProject(false, result)) return result;
  if (!compile.write(kIntermediateScript, compile.script(), &result.scriptPath)) return result;
  if (!compile.write(kRunIndex, indexText(compile.script()), &result.indexPath)) return result;
  result.status = CompileStatus::Done;
  return result;
}

}  // namespace mobi::compiler
