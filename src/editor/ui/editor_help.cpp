#include "editor/ui/editor_help.h"

#include "common/dospath.h"
#include "common/system_dirs.h"
#include "compiler/compile_paths.h"
#include "editor/ui/shell_messages.h"
#include "platform/help.h"
#include "platform/trace.h"

namespace mobi::editor {

namespace {

void show(platform::Trace& trace, const char* file, const std::string& keyword) {
  const std::string path = compiler::inDirectory(programDirectory(), file);
  trace.line("help " + platform::Trace::quote(path) +
             (keyword.empty() ? "" : " " + platform::Trace::quote(keyword)));
  // A missing file is reported by the viewer itself; one that is there but cannot be shown is
  // the editor's message.
  if (!platform::openHelp(path, keyword) && dosfs::anyExists(path)) showHelpFailure();
}

}  // namespace

void showEditorHelp(platform::Trace& trace, const std::string& keyword) {
  show(trace, "MOBIEDIT.HLP", keyword);
}

void showHelpOnHelp(platform::Trace& trace) { show(trace, "WINHELP.HLP", {}); }

}  // namespace mobi::editor
