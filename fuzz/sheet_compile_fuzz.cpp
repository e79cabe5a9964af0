// Translates arbitrary bytes as a sheet in every mode, then runs the link step and the index
// over the result: hostile records, missing fields and odd actions must end in a script.

#include <cstdint>
#include <string>

#include "compiler/action_lines.h"
#include "compiler/link_step.h"
#include "compiler/script_text.h"
#include "compiler/sheet_translator.h"

using namespace mobi::compiler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string sheet(reinterpret_cast<const char*>(data), size);
  static const JumpTargets targets({"A.BLT", "B.BLT", "C.BLT"}, {false, true, false});
  static const MediaDirectories directories = {"BILDER\\", "SOUNDS\\", "VIDEOS\\", "ANIMAT\\",
                                               "HILFE\\"};
  for (TranslationMode mode :
       {TranslationMode::Compile, TranslationMode::EditView, TranslationMode::Preview}) {
    ScriptText out;
    CompileCounters counters;
    SheetTranslator translator(out, targets, counters, mode);
    translator.translateSheet(sheet, 2);
    translator.emitActionSections(2);
    // Only a build compile links its script; the sheet windows and the preview index theirs.
    if (mode != TranslationMode::Compile) {
      (void)indexText(out.text());
      continue;
    }
    for (int options : {0, 2, 255}) {
      LinkResult linked = linkScript(out.text(), options, directories);
      (void)indexText(linked.script);
    }
  }
  return 0;
}
