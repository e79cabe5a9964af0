/*
 * Runs the editor as one event loop around the sheet model and the frame window. Input waits in a
 * queue; route() turns each event into a command or a change of the model, and the model calls
 * back into the same object to open, close and repaint windows. A repaint is just noted in m_dirty
 * and drawn at the start of the next pass, after which changed contents are traced and journalled.
 * To draw a sheet, its content is compiled into a script that the interpreter runs on the sheet's
 * own image. startUp() has to come first, because it creates the frame that the later steps use.
 */
#include "editor/ui/editor_shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/system_dirs.h"
#include "compiler/compile_paths.h"
#include "editor/model/project.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/editor.h"
#include "editor/ui/shell_messages.h"
#include "platform/automation_options.h"
#include "platform/beep.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/qt_text.h"
#include "platform/snapshot.h"
#include "platform/trace.h"
#include "platform/window.h"
#include "platform/window_registry_qt.h"
#include "player/media_controls_pictures.h"
#include "player/presentation.h"

namespace mobi::editor {

using platform::Trace;

namespace {

const char* kProgramTitle = "ZEP - Mobilix V1.1";

// An automated run whose input is used up inside a dialog ends as it would in the main loop: at
// once, asking nothing and writing no settings.
[[noreturn]] void endAutomatedRun(platform::PlatformContext& context, RecoveryJournal& journal) {
  // std::_Exit runs no destructors and no exit handlers, so the journals and the automation have
  // to be finished by hand before it.
  journal.endNormally();
  platform::finishAutomation(context);
  std::_Exit(0);
}

std::string configDirectory() {
  // A variable that is set but empty counts as not set. With HOME missing as well, the result is
  // the relative path ./.config/mobi.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::string(xdg) + "/mobi";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/mobi";
}

// The error number an exception stands for, in the numbers of the old run-time library: 7 out
// of memory, 5 an illegal function call for everything else.
int errorNumberOf(const std::exception& e) {
  // The cast of a pointer gives null where the cast of a reference would throw. Classes derived
  // from std::bad_alloc, such as std::bad_array_new_length, give 7 too.
  return dynamic_cast<const std::bad_alloc*>(&e) ? 7 : 5;
}

}  // namespace

// The model receives this object while it is still being built, and m_frame stays null until
// startUp(). That is why setStatus() and projectPathChanged() test the frame before they use it.
Editor::Editor(platform::PlatformContext& context, const EditorOptions& options)
    : m_context(context),
      m_options(options),
      m_model(*this, *this),
      m_interpreter(std::make_unique<player::Interpreter>(context)),
      m_programTitle(kProgramTitle) {}

Editor::~Editor() {
  // Both hooks hold a pointer to this object, so they go first. The window numbers and lent images
  // are withdrawn here as well, because the frame with its widgets is destroyed after this body,
  // together with the other members.
  platform::setBeforeMessageBoxHook(nullptr);
  platform::setDialogInputExhaustedHandler(nullptr);
  for (int n = 1; n <= kMaxOpenSheets; ++n) {
    platform::takeBackWindow(n);
    platform::unregisterWindow(n);
  }
  platform::unregisterWindow(kFrameWindow);
}

void Editor::startUp() {
  m_temporaryDirectory = compiler::temporaryDirectory();
  if (!m_options.settingsPath.empty()) {
    m_settingsRead = m_settingsWrite = m_options.settingsPath;
  } else {
    // Reading and writing may use different files here, while a path given as an option serves for
    // both.
    SettingsLocation where = locateEditorSettings(programDirectory(), configDirectory());
    m_settingsRead = where.readPath;
    m_settingsWrite = where.writePath;
  }
  platform::setDialogCaption(m_programTitle);
  useEditorDialogFont();
  player::buttonPictures();

  // Keeps the model's current slot and the automation's key window in step with the window Qt
  // activates. A slot that is current already returns early, so activating a window from the
  // model's side does not do the work twice.
  m_callbacks.activated = [this](int slot) {
    // A window being opened is made current by the model itself.
    if (m_opening || slot == m_model.currentSlot() || !m_model.slot(slot).hasWindow) return;
    m_model.setCurrentSlot(slot);
    m_context.automation().setKeyWindow(slot);
    trace("sheetwindow " + std::to_string(slot) + " active");
  };
  m_callbacks.scrolled = [this](int slot, bool vertical, int value) {
    SheetSlot& s = m_model.slot(slot);
    int& offset = vertical ? s.scrollY : s.scrollX;
    // A bar reporting the offset the sheet already has ends here, without a trace line or a new
    // drawing.
    if (offset == value) return;
    offset = value;
    trace("scroll " + std::to_string(slot) + " x=" + std::to_string(s.scrollX) +
          " y=" + std::to_string(s.scrollY));
    repaint(slot);
    // The main loop repaints the window before it waits again.
    platform::Event e;
    // route() does nothing with this kind of event. It is there to end the wait in run(), so that
    // the next pass reaches renderPending().
    e.kind = platform::EventKind::Repaint;
    e.window = slot;
    m_context.events().post(e);
  };
  m_callbacks.resized = [this](int slot) { repaint(slot); };
  m_callbacks.events = &m_context.events();
  m_callbacks.hover = [this](std::string hint) {
    m_hint = std::move(hint);
    setStatus(m_hint.empty() ? "Bereit" : m_hint);
  };

  // The callbacks are complete before the frame is built, since its canvases post through the
  // events pointer without testing it.
  m_frame = std::make_unique<FrameWindow>(m_callbacks);
  m_frame->setWindowTitle(platform::qtText(m_programTitle));
  m_frame->setWindowIcon(QApplication::windowIcon());
  // The whole screen, with the window manager's title bar and borders inside it.
  m_frame->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  platform::registerWindow(kFrameWindow, {m_frame->centralWidget(), m_frame.get(), nullptr});
  m_frame->showMaximized();
  // The frame's picture is taken before a message box shows; the journals go when an automated
  // run's input is used up inside a dialog.
  platform::setBeforeMessageBoxHook([this] { platform::writeSnapshotOf(*m_frame); });
  platform::setDialogInputExhaustedHandler([this] { endAutomatedRun(m_context, m_journal); });
  m_context.automation().addDelivery([this](const platform::InputAction& a) { return deliver(a); },
                                     true);
  setStatus("Bereit");

  newProject(m_model);
  std::optional<EditorSettings> settings = readEditorSettings(m_settingsRead);
  if (settings) {
    m_model.gridIndex = settings->gridIndex;
    m_model.gridColour = settings->gridColour;
    m_secondPath = settings->secondPath;
    // The stored path is compared without outer blanks and in upper case, so "noname.prj" counts
    // as well. Such a path is neither loaded nor reported as missing.
    if (upperCase(trimBlanks(settings->projectPath)) != "NONAME.PRJ") {
      // A project that is gone since the last run is reported; the new project stays.
      if (dosfs::fileExists(settings->projectPath))
        readProject(m_model, settings->projectPath);
      else
        showMessage(
            catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, settings->projectPath));
    }
  }
  for (const std::string& file : m_options.files) openFromCommandLine(file);
  // openFromCommandLine() has traced the project already if it read one. This covers the other
  // runs, and it also starts the watch that traceChanges() keeps on the project.
  if (!m_tracedOnce[kProjectSlot]) traceProject();
  // The sheets are drawn before the question, so the author sees what is there.
  renderPending();
  offerRecovery();
}

// Asks once about all the journals left behind. A project entry replaces path and content of the
// open project, while each other entry gets a new sheet, whose slot number may differ from the one
// in the journal.
void Editor::offerRecovery() {
  std::vector<JournalEntry> leftovers = m_journal.begin();
  if (leftovers.empty()) return;
  int answer = platform::messageBox(
      platform::kIconQuestion,
      fromUtf8("Der Editor wurde beim letzten Mal nicht ordnungsgemäß beendet.|"
               "Sollen die nicht gespeicherten Änderungen wiederhergestellt werden?"),
      1, " &Ja | &Nein ");
  if (answer == kButtonYes) {
    for (const JournalEntry& entry : leftovers) {
      if (entry.slot == kProjectSlot) {
        // The project comes back as changed: its saved copy stays the one on disk.
        m_model.setProjectPath(entry.title);
        m_model.setContent(kProjectSlot, entry.records);
        updateTitle();
        continue;
      }
      int slot = m_model.newSheet();
      if (slot == 0) break;
      m_model.setContent(slot, entry.records);
      m_model.slot(slot).title = entry.title;
      setWindowTitle(slot, entry.title);
      repaint(slot);
    }
  }
  // Reached with both answers, so declining drops the old journals too.
  m_journal.discard(leftovers);
}

// Brings the journals in line with the model on each pass of the main loop. A slot is written when
// it has unsaved changes and its text differs from the last one written; once it is saved or
// closed, its journal is removed.
void Editor::journalChanges() {
  auto journal = [this](int n, bool changed) {
    if (!changed) {
      if (m_hasJournal[n]) m_journal.remove(n);
      m_hasJournal[n] = false;
      return;
    }
    const std::string& content = m_model.content(n);
    if (m_hasJournal[n] && m_journaled[n] == content) return;
    const std::string title = n == kProjectSlot ? m_model.projectPath() : m_model.slot(n).title;
    std::string path;
    // After a failed write the two notes below stay as they were, so the next pass tries again.
    if (!m_journal.write(n, title, content, &path)) return;
    m_journaled[n] = content;
    m_hasJournal[n] = true;
    trace("journal " + std::to_string(n) + " " + Trace::quote(path));
  };
  // A slot without a window counts as unchanged, which clears away the journal of a sheet that was
  // closed.
  for (int n = 1; n <= kMaxOpenSheets; ++n)
    journal(n, m_model.slot(n).hasWindow && m_model.isChanged(n));
  journal(kProjectSlot, m_model.isChanged(kProjectSlot));
}

void Editor::traceProject() {
  m_traced[kProjectSlot] = m_model.content(kProjectSlot);
  m_tracedOnce[kProjectSlot] = true;
  trace("sheet 50 " + Trace::quote(m_traced[kProjectSlot]));
}

void Editor::openFromCommandLine(const std::string& path) {
  // The ending is tested in upper case, so "demo.prj" is a project too. A path with another ending
  // is opened as a sheet.
  std::string upper = upperCase(path);
  if (upper.ends_with(".PRJ")) {
    if (!dosfs::fileExists(path)) {
      showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, path));
      return;
    }
    // This can refuse the change; then the open project stays and the given path is passed over.
    if (!prepareProjectChange(m_model)) return;
    readProject(m_model, path);
    traceProject();
    return;
  }
  if (!dosfs::fileExists(path)) {
    showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, path));
    return;
  }
  addSheet(m_model, path);
}

EditorSettings Editor::currentSettings() const {
  EditorSettings s;
  s.projectPath = m_model.projectPath();
  s.secondPath = m_secondPath;
  s.gridColour = m_model.gridColour;
  s.gridIndex = m_model.gridIndex;
  return s;
}

void Editor::deleteTemporaryFiles() {
  // The compiles' and the painting's own files only: where the temporary directory is the
  // author's project directory, "PROJEKT*.*" would take PROJEKT.PRJ and its sheets with it.
  for (const char* pattern :
       {"PROJEKT.TMP", "PROJEKT.INX", "PROJEKT.VER", "PROJEKT.VEX", "PAINT*.TMP", "PAINT*.INX"})
    for (const std::string& entry : dosfs::findEntries(m_temporaryDirectory, pattern))
      dosfs::removeFile(compiler::inDirectory(m_temporaryDirectory, fileNameOf(entry)));
}

void Editor::shutDown() {
  // If the settings can't be written, just the trace line is left out, and the clean-up goes on.
  if (writeEditorSettings(m_settingsWrite, currentSettings()))
    trace("saved " + Trace::quote(m_settingsWrite));
  deleteTemporaryFiles();
  m_frame->hide();
}

// Each pass first settles what the last event left behind and then waits for the next one.
// Journals are written before the wait, so changes are on disk while the editor stands idle.
int Editor::run() {
  startUp();
  platform::EventQueue& queue = m_context.events();
  while (!m_quit) {
    renderPending();
    applyEnabling();
    traceChanges();
    journalChanges();
    setStatus(m_hint.empty() ? "Bereit" : m_hint);
    // With more events waiting the picture would soon be out of date, so a burst of input gives
    // one snapshot at its end.
    if (queue.empty()) platform::writeSnapshotOf(*m_frame);
    std::optional<platform::Event> e = queue.wait(std::nullopt);
    if (!e) continue;
    if (e->kind == platform::EventKind::InputExhausted ||
        e->kind == platform::EventKind::TimeLimit) {
      // An automated run that ran out of input ends here, asking nothing and keeping the
      // settings as they were.
      m_endAtOnce = true;
      break;
    }
    // An exception thrown while an event is handled becomes a message and the loop goes on. The
    // message names m_location, which route() sets before it starts the work.
    try {
      route(*e);
    } catch (const std::exception& error) {
      showMessage(systemErrorMessage(errorNumberOf(error), m_location));
    }
  }
  if (!m_endAtOnce) shutDown();
  // An automated run that ran out of input is no crash: its journals go too.
  m_journal.endNormally();
  return 0;
}

void Editor::route(const platform::Event& e) {
  using platform::EventKind;
  switch (e.kind) {
    case EventKind::Menu:
      if (e.window != kFrameWindow) return;
      // The pointer went to the menu or stays on the toolbar button that sent the command.
      if (!m_pressedByToolbar) m_hint.clear();
      // The flag holds for one command. Left set, it would keep the old hint in the status line
      // after the next menu choice.
      m_pressedByToolbar = false;
      m_location = kMenuLocation + e.menuItem;
      // Stands in the status line while the command runs; the next pass of run() puts the hint or
      // "Bereit" back.
      setStatus("...");
      runCommand(static_cast<Command>(e.menuItem));
      break;
    case EventKind::Close:
      m_location = kEventLocation + 1;
      if (e.window == kFrameWindow) {
        requestQuit();
      } else if (SheetModel::isSheetSlot(e.window)) {
        if (m_model.closeSheet(e.window) == CloseResult::SaveFailed)
          reportWriteFailure(m_model.slot(e.window).title);
      }
      break;
    case EventKind::KeyDown:
      m_location = kEventLocation + 2;
      if (e.key == platform::key::Delete && SheetModel::isSheetSlot(e.window)) {
        int slot = m_model.currentSlot();
        // Without a current sheet or a selection there is nothing to delete, and a beep is the
        // whole answer.
        if (slot == 0 || m_model.selection().empty()) {
          platform::beep();
          break;
        }
        // The order matters: the undo copy must still contain the record, and the selection is
        // what tells removeRecord() which record to take, so it is cleared last.
        m_model.storeUndo(slot);
        m_model.removeRecord(slot, m_model.selection());
        m_model.clearSelection();
        repaint(slot);
      }
      break;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
    case EventKind::MouseMove:
      m_location = kEventLocation + 3;
      // The object menu is asked first. When it returns true it has used up the press, and
      // sheetMouse() does not see it.
      if (SheetModel::isSheetSlot(e.window) && !objectMenuMouse(e)) sheetMouse(e);
      break;
    default: break;
  }
}

void Editor::requestQuit() {
  if (showMessage(quitMessage(m_programTitle)) != kButtonYes) return;
  // The project prompt and every sheet's own; "Abbruch" in any keeps the editor running.
  if (!prepareProjectChange(m_model)) return;
  // run() tests this before its next pass, so the current event is finished first and shutDown()
  // follows after the loop.
  m_quit = true;
}

void Editor::applyEnabling() {
  const bool sheetOpen = m_model.openSheetCount() > 0;
  const auto& rows = menuRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The index is that of menuRows(); rows without an action, such as separators, give null here.
    QAction* a = m_frame->rowAction(i);
    if (!a) continue;
    bool enabled = sheetOpen || usableWithoutSheet(i);
    if (a->isEnabled() != enabled) a->setEnabled(enabled);
  }
  for (ToolbarPictureButton* b : m_frame->toolbar()) {
    bool enabled = sheetOpen || b->button().alwaysUsable;
    if (b->isEnabled() != enabled) b->setEnabled(enabled);
  }
}

// Writes the contents that differ from their last trace, so a pass without changes adds no lines.
void Editor::traceChanges() {
  auto traceSlot = [this](int n) {
    const std::string& content = m_model.content(n);
    if (m_tracedOnce[n] && content == m_traced[n]) return;
    m_traced[n] = content;
    m_tracedOnce[n] = true;
    trace("sheet " + std::to_string(n) + " " + Trace::quote(content));
  };
  for (int n = 1; n <= kMaxOpenSheets; ++n) {
    if (m_model.slot(n).hasWindow) {
      traceSlot(n);
    } else {
      // Forgetting the closed slot makes the next sheet opened in it appear in the trace even if
      // its content is the same.
      m_tracedOnce[n] = false;
    }
  }
  if (m_tracedOnce[kProjectSlot]) traceSlot(kProjectSlot);
  if (m_model.selection() != m_tracedSelection) {
    m_tracedSelection = m_model.selection();
    trace("selection " + std::to_string(m_model.currentSlot()) + " " +
          Trace::quote(m_tracedSelection));
  }
}

void Editor::setStatus(const std::string& text) {
  // run() sets the status on each pass, and the frame reports whether the text really changed,
  // which keeps repeats out of the trace.
  if (m_frame && m_frame->setStatusText(text)) trace("status " + Trace::quote(text));
}

void Editor::updateTitle() {
  std::string title = m_programTitle + " (" + m_model.projectPath() + ")";
  if (title == m_title) return;
  m_title = title;
  m_frame->setWindowTitle(platform::qtText(title));
  trace("title " + Trace::quote(title));
}

// SheetView

void Editor::openWindow(int slot, std::string_view title) {
  trace("sheetwindow " + std::to_string(slot) + " open title=" + Trace::quote(title));
  // openSheet() activates the new window, and that runs the activated callback before it returns.
  // The flag makes this inner call do nothing.
  m_opening = true;
  SheetWindow* w = m_frame->openSheet(slot, std::string(title));
  m_opening = false;
  if (!w) return;
  platform::registerWindow(slot, {w->canvas(), w, nullptr});
  // The interpreter draws into the canvas's own image through this pointer, so closeWindow() has
  // to take it back before the window is deleted.
  platform::lendWindow(slot, &w->canvas()->image());
  m_context.automation().setKeyWindow(slot);
  repaint(slot);
}

void Editor::setWindowTitle(int slot, std::string_view title) {
  if (SheetWindow* w = m_frame->sheet(slot)) w->setWindowTitle(platform::qtText(title));
  trace("sheetwindow " + std::to_string(slot) + " title=" + Trace::quote(title));
}

void Editor::closeWindow(int slot) {
  // Controls, image and registration go while the widgets still exist, because closeSheet()
  // deletes the window they belong to.
  platform::destroyChildControls(slot);
  platform::takeBackWindow(slot);
  platform::unregisterWindow(slot);
  trace("sheetwindow " + std::to_string(slot) + " close");
  m_frame->closeSheet(slot);
  m_dirty.erase(slot);
  // The window that is active now becomes the current sheet.
  if (auto* active = dynamic_cast<SheetWindow*>(m_frame->mdi()->activeSubWindow()))
    m_callbacks.activated(active->slot());
  else
    m_context.automation().setKeyWindow(0);
}

void Editor::activateWindow(int slot) {
  if (SheetWindow* w = m_frame->sheet(slot)) m_frame->mdi()->setActiveSubWindow(w);
}

// Just notes the slot, so several changes during one event cost one drawing. Numbers that belong
// to no sheet, such as the project's, are ignored.
void Editor::repaint(int slot) {
  if (SheetModel::isSheetSlot(slot)) m_dirty.insert(slot);
}

std::string Editor::askSheetSavePath(int) {
  return platform::chooseFile(platform::FileDialogSpec{"Blatt", "*.BLT", "Blatt speichern", true});
}

std::string Editor::askProjectSavePath() {
  // The save dialog of the project carries the title of the open one, as it always did.
  return platform::chooseFile(platform::FileDialogSpec{"Projekt", "*.PRJ", "Projekt laden", true});
}

void Editor::projectPathChanged(std::string_view) {
  if (m_frame) updateTitle();
}

// The namespace has to be named here; a plain showMessage() would call this method again without
// end.
int Editor::showMessage(const Message& message) { return editor::showMessage(message); }

void Editor::progress(std::string_view text) { setStatus(std::string(text)); }

void Editor::message(const compiler::CompileMessage& m) {
  int icon = m.icon == compiler::CompileIcon::Exclamation ? platform::kIconExclamation
                                                          : platform::kIconStop;
  platform::messageBox(icon, m.text, 1, m.buttons.empty() ? " &OK " : m.buttons);
}

// The cursor lasts as long as the object in m_busy. Calls do not nest: one busy(false) ends it,
// however many busy(true) came before.
void Editor::busy(bool on) {
  if (on)
    m_busy = std::make_unique<platform::BusyCursor>();
  else
    m_busy.reset();
}

// Rendering

void Editor::renderPending() {
  while (!m_dirty.empty()) {
    int slot = *m_dirty.begin();
    // Taken out before the drawing, so that a repaint asked for meanwhile stays noted and is drawn
    // by this same loop.
    m_dirty.erase(m_dirty.begin());
    if (m_model.slot(slot).hasWindow) render(slot, compiler::RenderMode::EditView);
  }
}

void Editor::runScript(const std::string& path, const player::RunFlags& flags) {
  m_running = true;
  m_interpreter->flags() = flags;
  player::runPresentation(*m_interpreter, path);
  m_interpreter->flags() = player::RunFlags{};
  m_running = false;
  int current = m_model.currentSlot();
  // The presentation may have moved the key window elsewhere; input goes back to the current
  // sheet, or to 0 when none is open.
  m_context.automation().setKeyWindow(current);
}

void Editor::render(int slot, compiler::RenderMode mode) {
  const bool edit = mode == compiler::RenderMode::EditView;
  trace("render " + std::to_string(slot) + (edit ? " edit" : " preview"));
  compiler::RenderResult result =
      compiler::renderCompile(m_model.content(slot), mode, m_model.content(kProjectSlot),
                              m_temporaryDirectory, *this, m_location);
  // Nothing has been cleared yet, so after a failed compile the canvas keeps its last drawing.
  if (!result.ok) return;
  const int current = m_model.currentSlot();
  if (edit) {
    SheetWindow* w = m_frame->sheet(slot);
    if (!w) return;
    // The controls of the last drawing are taken over where they come again, and only they
    // that changed are touched: a change repaints without making every control anew.
    platform::WindowRedraw redraw(slot);
    // White first, or objects that were moved or deleted would still show from the last drawing.
    w->canvas()->image().fill(0xFFFFFF);
    player::RunFlags flags;
    flags.standalone = false;
    flags.askBeforeQuit = false;
    flags.editView = true;
    flags.sheetWindowNumber = static_cast<int16_t>(slot);
    flags.offsetX = m_model.slot(slot).scrollX;
    // The sign is turned for the vertical offset alone: a sheet scrolled by x=40 and y=60 runs
    // with offsets 40 and -60.
    flags.offsetY = -m_model.slot(slot).scrollY;
    runScript(result.scriptPath, flags);
    drawGrid(slot);
    sheetRendered(slot);
    // The script has drawn into the image, not on the screen; this asks Qt to copy it there.
    w->canvas()->update();
  } else {
    player::RunFlags flags;
    flags.askBeforeQuit = false;
    // The frame makes room for the presentation and comes back when the script has ended.
    m_frame->showMinimized();
    runScript(result.scriptPath, flags);
    m_frame->showMaximized();
  }
  // A script run can change the current sheet, so the one noted before is put back.
  if (m_model.currentSlot() != current) m_model.setCurrentSlot(current);
}

void Editor::drawGrid(int slot) {
  const int step = m_model.gridStep();
  // A step of 0 or less means no grid, and it must not reach the remainders below.
  SheetWindow* w = m_frame->sheet(slot);
  if (step <= 0 || !w) return;
  platform::PixelImage& image = w->canvas()->image();
  const SheetSlot& s = m_model.slot(slot);
  const auto colour = static_cast<platform::Colour>(m_model.gridColour);
  // The dots sit on the sheet's grid, so they move with the scrolled sheet.
  for (int y = (step - s.scrollY % step) % step; y < image.height(); y += step)
    for (int x = (step - s.scrollX % step) % step; x < image.width(); x += step)
      image.setPixel(x, y, colour);
}

// The editor lives just for this call; its destructor takes the hooks and window numbers back
// before the caller goes on.
int runEditor(platform::PlatformContext& context, const EditorOptions& options) {
  Editor editor(context, options);
  return editor.run();
}

}  // namespace mobi::editor
