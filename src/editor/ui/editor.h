#pragma once
// The editor object behind the shell: the document model, the frame and its sheet windows, the
// built-in interpreter, and the commands of the menu table. The model speaks to it through its
// view and message interfaces; the compiler through its feedback.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "compiler/compile_feedback.h"
#include "compiler/render_compile.h"
#include "editor/edit/flow_records.h"
#include "editor/edit/hit_test.h"
#include "editor/edit/insert_commands.h"
#include "editor/edit/point_setting.h"
#include "editor/model/editor_settings.h"
#include "editor/model/recovery_journal.h"
#include "editor/model/sheet_model.h"
#include "editor/ui/command_table.h"
#include "editor/ui/dialogs/action_definition.h"
#include "editor/ui/editor_shell.h"
#include "editor/ui/frame_window.h"
#include "platform/automation.h"
#include "platform/busy_cursor.h"
#include "platform/events.h"
#include "platform/platform_context.h"
#include "platform/window_numbers.h"
#include "player/interpreter.h"

namespace mobi::editor {

using platform::kFrameWindow;
// Location codes of the error handler: events and menu commands.
inline constexpr int kEventLocation = 1000;
inline constexpr int kMenuLocation = 2000;

class Editor : public SheetView, public MessageSink, public compiler::CompileFeedback {
 public:
  // The editor, and the interpreter it runs sheets with, live on the services of the context.
  Editor(platform::PlatformContext& context, const EditorOptions& options);
  ~Editor() override;
  int run();

  // SheetView
  void openWindow(int slot, std::string_view title) override;
  void setWindowTitle(int slot, std::string_view title) override;
  void closeWindow(int slot) override;
  void activateWindow(int slot) override;
  void repaint(int slot) override;
  std::string askSheetSavePath(int slot) override;
  std::string askProjectSavePath() override;
  void projectPathChanged(std::string_view path) override;
  // MessageSink
  int showMessage(const Message& message) override;
  // CompileFeedback
  void progress(std::string_view text) override;
  void message(const compiler::CompileMessage& message) override;
  void busy(bool on) override;

  // Commands (editor_commands.cpp): one handler each, in the table there.
  void runCommand(Command command);
  void newProjectCommand();
  void openProjectCommand();
  void saveProjectCommand();
  void saveProjectAsCommand();
  void newSheetCommand();
  void addSheetCommand();
  void saveSheetCommand();
  void saveSheetAsCommand();
  void closeSheetCommand();
  void previewCommand();
  void printCommand();
  void printerSetupCommand();
  void requestQuit();
  void undoCommand();
  void startCommand();
  void cascadeCommand();
  void tileCommand();
  void arrangeIconsCommand();
  void helpCommand();
  void helpOnHelpCommand();
  void infoCommand();
  void extrasCommand();
  void aboutCommand();
  void menuDesignerCommand();  // editor_menu_command.cpp
  void insertActionCommand();
  void waitCommand();
  void jumpLabelCommand();
  void projectAssistantCommand();
  // The sheet settings, the jump and transition lists and the project dialogs
  // (editor_sheet_commands.cpp).
  void gridCommand();
  void windowPropertiesCommand();
  void runOrderCommand();
  void backgroundCommand();
  void coloursCommand();
  void jumpCommand();
  void transitionCommand();
  void projectWindowCommand();
  void projectPropertiesCommand();
  // The handler of Command::None.
  void noCommand();

  // The object menu of the right button and the clipboard (editor_object_menu.cpp,
  // editor_clipboard.cpp). objectMenuMouse() takes a right-button press on a sheet window and
  // says whether it did.
  bool objectMenuMouse(const platform::Event& event);
  void cutCommand();
  void copyCommand();
  void pasteCommand();

  bool deliver(const platform::InputAction& action);

  // Placing and editing objects with the mouse (sheet_mouse.cpp, editor_insert_commands.cpp).
  void toggleHandles(int slot, std::string_view record) override;
  // Point setting on the current sheet: a loop of its own until the author sets the points or
  // cancels; traced as "points ...".
  PointResult setPoints(PointMode mode);
  template <InsertCommand C>
  void insertCommand() {
    insertObject(C);
  }

 private:
  void insertObject(InsertCommand command);
  void insertText(InsertCommand command);
  // Moves or resizes the selection from a left press until the button is released.
  void dragSelection(int slot, SheetPoint press);
  // The next mouse event of the sheet window inside point setting or dragging; nothing when the
  // interaction must end (the event that ends it stays queued for the main loop).
  std::optional<platform::Event> nextSheetMouse(int slot, const std::optional<Figure>& shown);
  SheetPoint sheetPointOf(int slot, const platform::Event& event) const;
  // Selects what lies at the point, as a click does; a failed search shows its message and
  // gives nothing.
  std::optional<HitResult> selectUnderPointer(int slot, const platform::Event& event);
  void showXor(int slot, const XorUpdate& update);
  // A render drew the sheet anew: the selection's handles go back on it, and the mouse reaches
  // the sheet through the controls, which the edit view shows as pictures only.
  void sheetRendered(int slot);
  int m_buttonsHeld = 0;        // the buttons down after the last mouse event of a sheet window
  int m_automationButtons = 0;  // an input file's press holds its button until its release

  void startUp();
  void shutDown();
  void route(const platform::Event& event);
  // Mouse input on a sheet window (sheet_mouse.cpp): selecting, moving and resizing with the
  // left button; the right button opens the object menu.
  void sheetMouse(const platform::Event& event);
  void applyEnabling();
  void traceChanges();
  // Journals every changed slot and drops the journals of saved or closed ones.
  void journalChanges();
  // Offers the journals of a run that did not end normally.
  void offerRecovery();
  // The project list as it is now, traced after start-up and after each project is opened.
  void traceProject();
  // A line of the run's trace.
  void trace(std::string_view line) { m_context.trace().line(line); }
  void renderPending();
  void render(int slot, compiler::RenderMode mode);
  void drawGrid(int slot);
  void runScript(const std::string& path, const player::RunFlags& flags);
  void setStatus(const std::string& text);
  void updateTitle();
  void openFromCommandLine(const std::string& path);
  void deleteTemporaryFiles();
  EditorSettings currentSettings() const;
  // The project's sheets for the window choosers of the action definition.
  ProjectSheets projectSheets();

  void saveProject(bool as);
  void saveSheet(bool as);
  void reportWriteFailure(std::string_view path);

  platform::PlatformContext& m_context;
  EditorOptions m_options;
  FrameCallbacks m_callbacks;
  std::unique_ptr<FrameWindow> m_frame;
  SheetModel m_model;
  std::unique_ptr<player::Interpreter> m_interpreter;
  std::string m_programTitle;
  std::string m_temporaryDirectory;
  std::string m_settingsRead;
  std::string m_settingsWrite;
  std::string m_secondPath;
  std::string m_title;
  std::string m_hint;
  std::set<int> m_dirty;
  std::array<std::string, kSlotCount + 1> m_traced{};
  std::array<bool, kSlotCount + 1> m_tracedOnce{};
  std::string m_tracedSelection;
  int m_location = 0;
  bool m_quit = false;
  bool m_running = false;  // the built-in interpreter runs a preview or the project
  bool m_endAtOnce = false;
  bool m_opening = false;
  bool m_pressedByToolbar =
      false;  // the next command comes from a toolbar button  // a sheet window is being opened
  std::unique_ptr<platform::BusyCursor> m_busy;
  RecoveryJournal m_journal;
  std::array<std::string, kSlotCount + 1> m_journaled{};
  std::array<bool, kSlotCount + 1> m_hasJournal{};
  // The colours of the last transition inserted, for the effects that do not ask for them.
  TransitionColours m_lastTransition;
};

}  // namespace mobi::editor
