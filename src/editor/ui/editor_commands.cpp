// The commands of the menu table, one handler each; the commands of a concern live in the
// editor_*_commands.cpp files and the other editor_*.cpp files of the ui folder.

#include <QMdiSubWindow>
#include <iterator>

#include "common/cp1252.h"
#include "common/dospath.h"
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

namespace {

// The error numbers of the old run-time library for a file that is missing and for a path or
// file access error.
constexpr int kErrorFileNotFound = 53;
constexpr int kErrorFileAccess = 75;

}  // namespace

namespace {

using Handler = void (Editor::*)();

// One handler per command, in the order of the Command enum.
struct CommandHandler {
  Command command;
  Handler handler;
};

// runCommand uses a command's number as the index into this table; the command column serves only
// the compile-time checks below. The insert entries share one member template and differ in its
// InsertCommand argument.
constexpr CommandHandler kHandlers[] = {
    {Command::None, &Editor::noCommand},
    {Command::NewProject, &Editor::newProjectCommand},
    {Command::OpenProject, &Editor::openProjectCommand},
    {Command::SaveProject, &Editor::saveProjectCommand},
    {Command::SaveProjectAs, &Editor::saveProjectAsCommand},
    {Command::NewSheet, &Editor::newSheetCommand},
    {Command::AddSheet, &Editor::addSheetCommand},
    {Command::SaveSheet, &Editor::saveSheetCommand},
    {Command::SaveSheetAs, &Editor::saveSheetAsCommand},
    {Command::CloseSheet, &Editor::closeSheetCommand},
    {Command::Preview, &Editor::previewCommand},
    {Command::Print, &Editor::printCommand},
    {Command::PrinterSetup, &Editor::printerSetupCommand},
    {Command::Quit, &Editor::requestQuit},
    {Command::Undo, &Editor::undoCommand},
    {Command::Cut, &Editor::cutCommand},
    {Command::Copy, &Editor::copyCommand},
    {Command::Paste, &Editor::pasteCommand},
    {Command::Grid, &Editor::gridCommand},
    {Command::WindowProperties, &Editor::windowPropertiesCommand},
    {Command::RunOrder, &Editor::runOrderCommand},
    {Command::Background, &Editor::backgroundCommand},
    {Command::SubWindowArea, &Editor::insertCommand<InsertCommand::SubWindowArea>},
    {Command::Button, &Editor::insertCommand<InsertCommand::PushButton>},
    {Command::CheckButton, &Editor::insertCommand<InsertCommand::CheckButton>},
    {Command::RadioButton, &Editor::insertCommand<InsertCommand::RadioButton>},
    {Command::ListBox, &Editor::insertCommand<InsertCommand::ListBox>},
    {Command::ComboBox, &Editor::insertCommand<InsertCommand::ComboBox>},
    {Command::ActionField, &Editor::insertCommand<InsertCommand::ActionField>},
    {Command::MenuDesigner, &Editor::menuDesignerCommand},
    {Command::GraphicOwnSize, &Editor::insertCommand<InsertCommand::GraphicOwnSize>},
    {Command::GraphicFreeSize, &Editor::insertCommand<InsertCommand::Graphic>},
    {Command::Video, &Editor::insertCommand<InsertCommand::Video>},
    {Command::Animation, &Editor::insertCommand<InsertCommand::Animation>},
    {Command::Sound, &Editor::insertCommand<InsertCommand::Sound>},
    {Command::Text, &Editor::insertCommand<InsertCommand::Text>},
    {Command::TextBox, &Editor::insertCommand<InsertCommand::TextBox>},
    {Command::ScrollingText, &Editor::insertCommand<InsertCommand::ScrollingText>},
    {Command::Colours, &Editor::coloursCommand},
    {Command::Line, &Editor::insertCommand<InsertCommand::Line>},
    {Command::Rectangle, &Editor::insertCommand<InsertCommand::Box>},
    {Command::FilledRectangle, &Editor::insertCommand<InsertCommand::FilledBox>},
    {Command::Ellipse, &Editor::insertCommand<InsertCommand::Ellipse>},
    {Command::FilledEllipse, &Editor::insertCommand<InsertCommand::FilledEllipse>},
    {Command::InsertAction, &Editor::insertActionCommand},
    {Command::MouseMovement, &Editor::insertCommand<InsertCommand::MouseMove>},
    {Command::Wait, &Editor::waitCommand},
    {Command::JumpLabel, &Editor::jumpLabelCommand},
    {Command::Jump, &Editor::jumpCommand},
    {Command::Transition, &Editor::transitionCommand},
    {Command::Start, &Editor::startCommand},
    {Command::ProjectWindow, &Editor::projectWindowCommand},
    {Command::ProjectAssistant, &Editor::projectAssistantCommand},
    {Command::ProjectProperties, &Editor::projectPropertiesCommand},
    {Command::Cascade, &Editor::cascadeCommand},
    {Command::Tile, &Editor::tileCommand},
    {Command::ArrangeIcons, &Editor::arrangeIconsCommand},
    {Command::Help, &Editor::helpCommand},
    {Command::HelpOnHelp, &Editor::helpOnHelpCommand},
    {Command::Info, &Editor::infoCommand},
    {Command::Extras, &Editor::extrasCommand},
    {Command::About, &Editor::aboutCommand},
};
// A command added to the enum without a row here stops the build, as does a surplus row. Count
// must stay the last enumerator.
static_assert(std::size(kHandlers) == static_cast<size_t>(Command::Count));

// Row i must hold the command with the value i. Two swapped rows keep the table's size right but
// would run each other's handlers, so the size check alone is not enough.
constexpr bool inEnumOrder() {
  for (size_t i = 0; i < std::size(kHandlers); ++i)
    if (static_cast<size_t>(kHandlers[i].command) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "the handler table follows the Command enum");

}  // namespace

void Editor::runCommand(Command command) {
  auto index = static_cast<size_t>(command);
  // A value outside the table, Command::Count for instance, does nothing; a negative one turns
  // into a huge index and fails the same test.
  if (index < std::size(kHandlers)) (this->*kHandlers[index].handler)();
}

void Editor::noCommand() {
  // A menu entry without a command (none is left in the tables) does nothing.
}

// The path goes unused: the text is built from error 75 and m_location, whatever file failed.
void Editor::reportWriteFailure(std::string_view) {
  showMessage(systemErrorMessage(kErrorFileAccess, m_location));
}

void Editor::newProjectCommand() {
  if (!prepareProjectChange(m_model)) return;
  newProject(m_model);
  m_secondPath.clear();
}

void Editor::openProjectCommand() {
  // This step comes before the file is asked for, so the dialog does not appear when it returns
  // false.
  if (!prepareProjectChange(m_model)) return;
  std::string path =
      platform::chooseFile(platform::FileDialogSpec{"Projekt", "*.PRJ", "Projekt laden", false});
  if (isBlank(path)) return;
  // The error number is chosen only after the failure: 75 when the file is there but was not read,
  // 53 when it is missing.
  if (readProject(m_model, path) != FileResult::Ok)
    showMessage(systemErrorMessage(dosfs::fileExists(path) ? kErrorFileAccess : kErrorFileNotFound,
                                   m_location));
  traceProject();
}

void Editor::saveProjectCommand() { saveProject(false); }

void Editor::saveProjectAsCommand() { saveProject(true); }

// A result other than Ok or WriteFailed passes without a trace line or a message. A blank path
// ends the command before anything is written.
void Editor::saveProject(bool as) {
  FileResult result;
  if (as) {
    std::string path = askProjectSavePath();
    if (isBlank(path)) return;
    result = saveProjectAs(m_model, path);
  } else {
    // Inside the class the member saveProject(bool) hides the free function of the same name, so
    // the namespace has to be written out.
    result = mobi::saveProject(m_model);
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
    // A directory of that name gives 75, nothing at all gives 53.
    showMessage(systemErrorMessage(
        dosfs::directoryExists(path) ? kErrorFileAccess : kErrorFileNotFound, m_location));
    return;
  }
  // A file can exist and still be unreadable, which shows only when addSheet tries it; this also
  // gives 75.
  if (addSheet(m_model, path).result == FileResult::ReadFailed)
    showMessage(systemErrorMessage(kErrorFileAccess, m_location));
}

void Editor::saveSheetCommand() { saveSheet(false); }

void Editor::saveSheetAsCommand() { saveSheet(true); }

// Works on the current sheet and does nothing when there is none. Only the "as" branch asks for a
// path here, and a blank answer saves nothing. As in saveProject, only Ok and WriteFailed produce
// output.
void Editor::saveSheet(bool as) {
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
  // A failed save is reported and then leaves through the test below like a close that was called
  // off, since the result is not Closed.
  if (result == CloseResult::SaveFailed) reportWriteFailure(m_model.slot(slot).title);
  if (result != CloseResult::Closed) return;
  // The selection is cleared here only after a real close; otherwise the command has already
  // returned and leaves it alone.
  m_model.clearSelection();
  // The window system activates the next sheet window, which then becomes the current sheet.
  if (!m_frame->mdi()->activeSubWindow()) m_model.setCurrentSlot(0);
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
  // The player is given a file, not a command text, so the script must be on disk first. When it
  // cannot be written, nothing is run, not even a script left from an earlier print.
  if (!dosfs::writeFile(script, "HARDCOPY()\r\n")) {
    reportWriteFailure(script);
    return;
  }
  player::RunFlags flags;
  // Unlike startCommand, which runs with the default flags, this run turns off both standalone and
  // askBeforeQuit.
  flags.standalone = false;
  flags.askBeforeQuit = false;
  runScript(script, flags);
}

void Editor::startCommand() {
  // Sheets count here only when the project lists them; open sheets outside it change the message
  // but do not let the start go on.
  if (sheetPaths(m_model.content(kProjectSlot)).empty()) {
    showMessage(noSheetInProjectMessage(m_model.openSheetCount() > 0));
    return;
  }
  compiler::CompileContext context{m_model, *this, m_temporaryDirectory, m_location};
  compiler::CompileResult result = compiler::runCompile(context);
  // Any other status ends the command without a message from here; scriptPath is used only after
  // Done.
  if (result.status != compiler::CompileStatus::Done) return;
  runScript(result.scriptPath, player::RunFlags{});
}

void Editor::helpCommand() { showEditorHelp(m_context.trace()); }

void Editor::helpOnHelpCommand() { showHelpOnHelp(m_context.trace()); }

// Opens the same help file as helpCommand, but at a keyword's topic instead of the contents.
void Editor::extrasCommand() { showEditorHelp(m_context.trace(), "Zusatzfunktionen"); }

void Editor::infoCommand() {
  // The count comes from the project's own list, as in startCommand, so open sheets that are not
  // in it are left out.
  showProjectInfo(m_model.projectPath(),
                  static_cast<int>(sheetPaths(m_model.content(kProjectSlot)).size()));
}

void Editor::aboutCommand() { showAbout(m_programTitle); }

void Editor::printerSetupCommand() { platform::printerSetup(); }

void Editor::cascadeCommand() { m_frame->mdi()->cascadeSubWindows(); }

void Editor::tileCommand() { m_frame->mdi()->tileSubWindows(); }

void Editor::arrangeIconsCommand() {
  // Minimised sheet windows in a row along the bottom of the client area.
  int x = 0;
  // Sheet windows are placed relative to the viewport, so its height is the bottom edge. With a
  // height of 600, two minimised windows of 160 by 30 go to (0, 570) and (160, 570).
  const int bottom = m_frame->mdi()->viewport()->height();
  for (QMdiSubWindow* w : m_frame->mdi()->subWindowList()) {
    // Windows that are not minimised keep their place and take no room in the row, since x grows
    // only for the ones moved.
    if (!w->isMinimized()) continue;
    w->move(x, bottom - w->height());
    x += w->width();
  }
}

}  // namespace mobi::editor
