#pragma once
// The interpreter: the nesting of scripts, the recognition of commands, the control-flow commands
// and the error traps that keep one failing command from ending the presentation. It runs on the
// GUI thread and takes window events only inside its waits. The members are defined by concern:
// running, dispatch and jumps in interpreter.cpp, the error box in runtime_errors.cpp, the quit
// question and closing in presentation.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform_context.h"
#include "platform/window_numbers.h"
#include "player/argument_list.h"
#include "player/control_state.h"
#include "player/event_loop.h"
#include "player/label_index.h"
#include "player/print_form_session.h"
#include "player/run_tables.h"
#include "player/runtime_errors.h"
#include "player/script_reader.h"
#include "player/window_state.h"

namespace mobi::player {

// Set by the program that starts a run (the player, or the editor for its run modes); a run
// leaves them alone.
struct RunFlags {
  bool standalone = true;
  bool askBeforeQuit = true;
  bool editView = false;
  bool controlsSuppressed = false;
  int16_t sheetWindowNumber = 0;
  int offsetX = 0;  // the sheet window's scroll offsets in the edit view
  int offsetY = 0;
};

struct InterpreterState {
  bool stopLine = false;
  bool quitConfirmed = false;
  bool repainting = false;
  double returnMark = 0;
  std::string properties;
  // Where drawing goes and how the windows are scrolled; the window commands keep these.
  int currentWindow = platform::kPresentationWindow;
  int offsetX = 0, offsetY = 0;  // scroll offsets of the presentation window
  int16_t lastSelection = -1;
  bool mediaUsed = false;  // a video or animation device was opened during the run
};

class Interpreter {
 public:
  // The interpreter runs on the services of the program's context.
  explicit Interpreter(platform::PlatformContext& context);

  platform::PlatformContext& context() { return m_context; }

  RunFlags& flags() { return m_flags; }
  InterpreterState& state() { return m_state; }
  RunTables& tables() { return m_tables; }
  ScriptReader& reader() { return m_reader; }
  LabelIndex& labelIndex() { return m_index; }
  ArgumentList& arguments() { return m_args; }
  EventLoop& eventLoop() { return m_eventLoop; }
  WindowState& windows() { return m_windows; }
  PrintSession& printSession() { return m_printSession; }
  ControlState& controlState() { return m_controlState; }
  int level() const { return m_reader.levels(); }

  // The state a run starts from: level 0, nothing repainting, no sub-window.
  void resetForRun();

  // Runs a script as a new level until it ends.
  void runScript(const std::string& path);
  // Executes one line.
  void dispatch(std::string_view rawLine);
  // The jump of GOTO( and of the event loop; returns whether the label was found.
  bool gotoLabel(std::string_view label);
  // --- run-time errors (runtime_errors.cpp)
  // The run-time error box: the error's header, its text and what it concerns (a file, a label,
  // a line), as the text of the error places it.
  void reportRuntimeError(RuntimeError error, std::string_view context = {});
  // Finds a file the script names, on another drive if need be; when it is nowhere, reports
  // run-time error 4 with the name and gives nothing.
  std::optional<std::string> locateOrReport(const std::string& name);
  // --- ending the run (presentation.cpp)
  // The quit question; true when the program shall end.
  bool quitQuestion();
  // Closes the presentation as END() does after a confirmed quit.
  void closePresentation();

  // The line being executed, as read and as recognised.
  const std::string& rawLine() const { return m_raw; }
  const std::string& commandLine() const { return m_command; }

  // Why the main script could not be opened (empty when it could).
  const std::string& openFailure() const { return m_openFailure; }

 private:
  void runLevel();

  platform::PlatformContext& m_context;
  RunFlags m_flags;
  InterpreterState m_state;
  RunTables m_tables;
  ScriptReader m_reader;
  LabelIndex m_index;
  ArgumentList m_args;
  EventLoop m_eventLoop;
  WindowState m_windows;
  PrintSession m_printSession;
  ControlState m_controlState;
  std::string m_raw;
  std::string m_command;
  std::string m_openFailure;
  bool m_allClosed = false;
};

}  // namespace mobi::player
