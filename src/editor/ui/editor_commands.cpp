// The commands of the menu table, one handler each. The entries whose dialogs and point setting
// come with later steps are enabled by the same rule as the others and show "..." until then.

#include <QMdiSubWindow>
#include <array>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/system_dirs.h"
#include "compiler/compile_paths.h"
#include "compiler/project_compiler.h"
#include "editor/model/project.h"
#include "editor/ui/editor.h"
#include "editor/ui/editor_help.h"
#include "editor/ui/shell_dialogs.h"
#include "editor/ui/shell_messages.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/trace.h"

namespace mobi::editor {

using platform::Trace;
using platform::trace;

namespace {

// The error numbers of the old run-time library for a file that is missing and for a path or
// file access error.
constexpr int kErrorFileNotFound = 53;
constexpr int kErrorFileAccess = 75;

}  // namespace

void Editor::runCommand(Command command) {
  using C = Command;
  switch (command) {
    case C::NewProject: newProjectCommand(); break;
    case C::OpenProject: openProjectCommand(); break;
    case C::SaveProject: saveProjectCommand(false); break;
    case C::SaveProjectAs: saveProjectCommand(true); break;
    case C::NewSheet: newSheetCommand(); break;
    case C::AddSheet: addSheetCommand(); break;
    case C::SaveSheet: saveSheetCommand(false); break;
    case C::SaveSheetAs: saveSheetCommand(true); break;
    case C::CloseSheet: closeSheetCommand(); break;
    case C::Preview: previewCommand(); break;
    case C::Print: printCommand(); break;
    case C::PrinterSetup:
      trace(std::string("printsetup -> ") + (platform::printerSetup() ? "confirmed" : "cancelled"));
      break;
    case C::Quit: requestQuit(); break;
    case C::Undo: undoCommand(); break;
    case C::Start: startCommand(); break;
    case C::Cascade: m_frame->mdi()->cascadeSubWindows(); break;
    case C::Tile: m_frame->mdi()->tileSubWindows(); break;
    case C::ArrangeIcons: {
      // Minimised sheet windows in a row along the bottom of the client area.
      int x = 0;
      const int bottom = m_frame->mdi()->viewport()->height();
      for (QMdiSubWindow* w : m_frame->mdi()->subWindowList()) {
        if (!w->isMinimized()) continue;
        w->move(x, bottom - w->height());
        x += w->width();
      }
      break;
    }
    case C::Help:
    case C::HelpOnHelp:
    case C::Extras: helpCommand(command); break;
    case C::Info:
      showProjectInfo(m_model.projectPath(),
                      static_cast<int>(sheetPaths(m_model.content(kProjectSlot)).size()));
      break;
    case C::About: showAbout(m_programTitle); break;
    case C::None:
    case C::Count: break;
    default: notYetBuilt(); break;
  }
}

void Editor::notYetBuilt() {
  // Placing objects, the dialogs of the objects and sheets, the menu designer, the clipboard
  // and the assistant take their places here; until then the status line says "...".
  setStatus("...");
}

void Editor::reportWriteFailure(std::string_view) {
  showMessage(systemErrorMessage(kErrorFileAccess, m_location));
}

void Editor::newProjectCommand() {
  if (!prepareProjectChange(m_model)) return;
  newProject(m_model);
  m_secondPath.clear();
}

void Editor::openProjectCommand() {
  if (!prepareProjectChange(m_model)) return;
  std::string path =
      platform::chooseFile(platform::FileDialogSpec{"Projekt", "*.PRJ", "Projekt laden", false});
  if (isBlank(path)) return;
  if (readProject(m_model, path) != FileResult::Ok)
    showMessage(systemErrorMessage(dosfs::fileExists(path) ? kErrorFileAccess : kErrorFileNotFound,
                                   m_location));
  traceProject();
}

void Editor::saveProjectCommand(bool as) {
  FileResult result;
  if (as) {
    std::string path = askProjectSavePath();
    if (isBlank(path)) return;
    result = saveProjectAs(m_model, path);
  } else {
    result = saveProject(m_model);
  }
  if (result == FileResult::Ok)
    trace("saved " + Trace::quote(m_model.projectPath()));
  else if (result == FileResult::WriteFailed)
    reportWriteFailure(m_model.projectPath());
}

void Editor::newSheetCommand() { m_model.newSheet(); }

void Editor::addSheetCommand() {
  std::string path =
      platform::chooseFile(platform::FileDialogSpec{"Blatt", "*.BLT", "Blatt laden", false});
  if (isBlank(path)) return;
  // A directory or a file that cannot be read takes no window.
  if (!dosfs::fileExists(path)) {
    showMessage(systemErrorMessage(
        dosfs::directoryExists(path) ? kErrorFileAccess : kErrorFileNotFound, m_location));
    return;
  }
  if (addSheet(m_model, path).result == FileResult::ReadFailed)
    showMessage(systemErrorMessage(kErrorFileAccess, m_location));
}

void Editor::saveSheetCommand(bool as) {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  FileResult result;
  if (as) {
    std::string path = askSheetSavePath(slot);
    if (isBlank(path)) return;
    result = m_model.saveSheetAs(slot, path);
  } else {
    result = m_model.saveSheet(slot);
  }
  if (result == FileResult::Ok)
    trace("saved " + Trace::quote(m_model.slot(slot).title));
  else if (result == FileResult::WriteFailed)
    reportWriteFailure(m_model.slot(slot).title);
}

void Editor::closeSheetCommand() {
  const int slot = m_model.currentSlot();
  if (slot == 0) return;
  CloseResult result = m_model.closeSheet(slot);
  if (result == CloseResult::SaveFailed) reportWriteFailure(m_model.slot(slot).title);
  if (result != CloseResult::Closed) return;
  m_model.clearSelection();
  m_model.setCurrentSlot(0);
}

void Editor::undoCommand() {
  const int slot = m_model.currentSlot();
  if (slot != 0) m_model.undo(slot);
}

void Editor::previewCommand() {
  const int slot = m_model.currentSlot();
  if (slot != 0) render(slot, compiler::RenderMode::Preview);
}

void Editor::printCommand() {
  // The hard copy of the frame window is the player's HARDCOPY(, run outside a presentation.
  std::string script = compiler::inDirectory(m_temporaryDirectory, "PAINTDRU.TMP");
  if (!dosfs::writeFile(script, "HARDCOPY()\r\n")) {
    reportWriteFailure(script);
    return;
  }
  player::RunFlags flags;
  flags.standalone = false;
  flags.askBeforeQuit = false;
  runScript(script, flags);
}

void Editor::startCommand() {
  if (sheetPaths(m_model.content(kProjectSlot)).empty()) {
    showMessage(noSheetInProjectMessage(m_model.openSheetCount() > 0));
    return;
  }
  compiler::CompileContext context{m_model, *this, m_temporaryDirectory, m_location};
  compiler::CompileResult result = compiler::runCompile(context);
  if (result.status != compiler::CompileStatus::Done) return;
  runScript(result.scriptPath, player::RunFlags{});
}

void Editor::helpCommand(Command command) {
  if (command == Command::HelpOnHelp)
    showHelpOnHelp();
  else
    showEditorHelp(command == Command::Extras ? "Zusatzfunktionen" : "");
}

}  // namespace mobi::editor
