#include "compiler/render_compile.h"

#include "common/dospath.h"
#include "compiler/compile_paths.h"
#include "compiler/link_step.h"
#include "compiler/sheet_translator.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "editor/model/record_ops.h"
#include "editor/model/safe_file_write.h"

namespace mobi::compiler {

std::string renderScript(std::string_view sheet, RenderMode mode, std::string_view projectList) {
  const bool preview = mode == RenderMode::Preview;
  ScriptText out;
  out.reserve(sheet.size() * 2 + 128);
  if (preview) {
    std::string properties = findRecordText(projectList, kPropertiesKey);
    if (!properties.empty()) out.line(properties);
  }
  out.line("BEGINN()");
  out.line("[START]");
  out.line("PAINT_START()");

  // Each render counts its own controls and pictures, the pictures from 1.
  CompileCounters counters;
  counters.pictures = 1;
  JumpTargets targets = JumpTargets::single();
  SheetTranslator translator(out, targets, counters,
                             preview ? TranslationMode::Preview : TranslationMode::EditView);
  translator.beginSheet(sheet);
  constexpr std::string_view kBackgroundKey = "Hintergrund=";
  std::string background = findRecordText(sheet, kBackgroundKey);
  if (!background.empty() && background.back() == kRecordSeparator) background.pop_back();
  translator.writeBackground(readBackground(background));
  bool backgroundTaken = false;
  for (std::string_view record : splitRecords(sheet)) {
    if (!backgroundTaken && record.find(kBackgroundKey) != std::string_view::npos) {
      backgroundTaken = true;
      continue;
    }
    translator.translateRecord(record, 1);
  }
  if (preview) {
    out.line("PAINT_END()");
    out.line("[WARTEN1X]");
    out.line("WAIT()");
  }
  out.line("[ENDE]");
  out.line("End()");
  if (preview) translator.emitActionSections(1);
  return std::move(out.text());
}

RenderResult renderCompile(std::string_view sheet, RenderMode mode, std::string_view projectList,
                           std::string_view directory, CompileFeedback& feedback,
                           int locationCode) {
  BusyPointer busy(feedback);
  RenderResult result;
  std::string script = renderScript(sheet, mode, projectList);
  result.scriptPath = inDirectory(directory, kPaintScript);
  // The edit view's script is a scratch file, written anew for every drawing of a sheet window
  // and read at once: it needs no copy flushed to the disk and renamed into place, which made
  // every repaint wait for the disk. The preview's pair is renamed into place, so that its index
  // is always seen as the new one.
  const bool written = mode == RenderMode::Preview
                           ? writeFileSafely(result.scriptPath, script, Durability::Rebuildable)
                           : dosfs::writeFile(result.scriptPath, script);
  if (!written) {
    feedback.message(fileErrorMessage(kErrorFileAccess, locationCode, result.scriptPath));
    return result;
  }
  if (mode == RenderMode::Preview) {
    result.indexPath = indexPathFor(result.scriptPath);
    if (!writeFileSafely(result.indexPath, indexText(script), Durability::Rebuildable)) {
      feedback.message(fileErrorMessage(kErrorFileAccess, locationCode, result.indexPath));
      return result;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace mobi::compiler
