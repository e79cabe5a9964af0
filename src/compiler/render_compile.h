#pragma once
// The sheet rendering compile: one sheet becomes PAINT.TMP, which the editor's interpreter runs
// to draw the sheet window (edit view) or to show the page preview with working buttons.

#include <string>
#include <string_view>

#include "compiler/compile_feedback.h"

namespace mobi::compiler {

enum class RenderMode { EditView, Preview };

struct RenderResult {
  bool ok = false;
  std::string scriptPath;
  std::string indexPath;  // preview only
};

// The text of PAINT.TMP for a sheet's record string. The preview starts with the properties
// record of the project list when there is one.
std::string renderScript(std::string_view sheet, RenderMode mode, std::string_view projectList);

// Writes PAINT.TMP into the directory (and its index in preview mode). A file that cannot be
// written is reported with message 0.
RenderResult renderCompile(std::string_view sheet, RenderMode mode, std::string_view projectList,
                           std::string_view directory, CompileFeedback& feedback,
                           int locationCode = 0);

}  // namespace mobi::compiler
