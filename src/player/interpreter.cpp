#include "player/interpreter.h"

#include <exception>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "platform/beep.h"
#include "platform/events.h"
#include "platform/trace.h"
#include "player/arguments.h"
#include "player/command_table.h"
#include "player/commands.h"

namespace mobi::player {

namespace {

// A failure outside any command (a script that cannot be opened) ends the whole run.
struct ScriptFailure {
  std::string reason;
};

const char* openFailureReason(ScriptReader::OpenResult result) {
  switch (result) {
    case ScriptReader::OpenResult::NotFound: return "Die Datei wurde nicht gefunden.";
    case ScriptReader::OpenResult::IsDirectory: return "Der Name bezeichnet ein Verzeichnis.";
    case ScriptReader::OpenResult::Unreadable: return "Die Datei kann nicht gelesen werden.";
    case ScriptReader::OpenResult::Ok: break;
  }
  return "";
}

}  // namespace

Interpreter::Interpreter(platform::PlatformContext& context)
    : m_context(context), m_eventLoop(*this) {}

void Interpreter::resetForRun() {
  m_reader.closeAll();
  m_allClosed = false;
  m_state = InterpreterState{};
  m_windows.subWindow.resetForRun();
  m_args.clear();
  m_openFailure.clear();
}

void Interpreter::runScript(const std::string& path) {
  m_state.stopLine = false;
  m_state.quitConfirmed = false;
  m_args.clear();
  try {
    std::string located = DriveTable::inUse().locator().locate(path);
    if (m_reader.levels() >= kMaxLevels) {
      reportRuntimeError(RuntimeError::NestingTooDeep);
    } else {
      auto result = m_reader.open(located);
      if (result != ScriptReader::OpenResult::Ok) throw ScriptFailure{openFailureReason(result)};
      runLevel();
      m_reader.closeTop();
    }
  } catch (const ScriptFailure& failure) {
    platform::beep();
    if (m_reader.empty()) m_openFailure = failure.reason;
    m_reader.closeAll();
    m_allClosed = true;
  }
  if (m_state.quitConfirmed) closePresentation();
}

void Interpreter::runLevel() {
  unsigned lines = 0;
  for (;;) {
    if (m_allClosed || m_reader.atEnd() || m_state.stopLine || m_state.quitConfirmed) return;
    const uint32_t before = m_reader.position();
    // Read straight into the raw line that dispatch keeps: a line of many megabytes (a whole
    // text object) is then held once less.
    m_reader.readLine(m_raw);
    dispatch(m_raw);
    // A script that loops without ever waiting would never meet the time limit of an automated
    // run at a wait. Every loop goes back in the script (a jump, a RETURN()), and there it is
    // checked, so that even a loop of slow lines ends soon; long straight runs now and then.
    const bool wentBack = m_reader.position() <= before;
    if ((wentBack || (++lines & 0xFFF) == 0) && m_context.events().timeLimitPassedWhileRunning())
      m_state.quitConfirmed = true;
  }
}

namespace {
constexpr size_t kLongLine = 1 << 20;
}  // namespace

void Interpreter::dispatch(std::string_view rawLine) {
  m_state.stopLine = false;
  m_raw.assign(rawLine);
  std::string_view trimmedLine = trimBlanks(m_raw);
  m_command.resize(trimmedLine.size());
  for (size_t i = 0; i < trimmedLine.size(); ++i) m_command[i] = upperChar(trimmedLine[i]);
  if (m_command.empty()) return;

  try {
    if (m_command == "END()") {
      handleEnd(*this, Arguments(m_args, m_tables));
      return;
    }
    Command command = findKeyword(m_command);
    if (command == Command::Count) {
      if (m_command[0] != '[') {
        reportRuntimeError(RuntimeError::UnknownCommand, m_command);
      }
      return;
    }
    const CommandSpec& spec = commandTable()[static_cast<size_t>(command)];
    if (spec.source != ArgSource::None) {
      // Copied first: a handler may replace the line (RUN( reads on in another script).
      const std::string& source = spec.source == ArgSource::RawLine ? m_raw : m_command;
      if (!m_args.split(source)) throw CommandFailure{};
      // The upper-case copy of a long line that takes its arguments from the raw line only
      // served to find the keyword; a text object of many megabytes is then held once less
      // while its handler runs.
      if (spec.source == ArgSource::RawLine && m_command.capacity() > kLongLine) {
        m_command.clear();
        m_command.shrink_to_fit();
      }
    }
    spec.handler(*this, Arguments(m_args, m_tables, spec.types));
  } catch (const ScriptFailure&) {
    throw;
  } catch (const CommandFailure&) {
    platform::beep();
  } catch (const std::exception&) {
    platform::beep();
  }
}

bool Interpreter::gotoLabel(std::string_view label) {
  uint32_t noted = m_reader.position();
  if (!m_flags.standalone || label.empty() || m_reader.empty()) return false;
  m_state.returnMark = noted;
  std::string text(label);
  auto traceJump = [this, &text](const char* outcome) {
    if (m_context.trace().active())
      m_context.trace().line("jump " + platform::Trace::quote(text) + " " + outcome);
  };
  // An offset of the index counts only where it leads to its label; otherwise the scan decides.
  if (auto offset = m_index.findLabelIn(text, m_reader.currentBytes())) {
    m_reader.seek(*offset);
    traceJump("found");
    return true;
  }
  // No index or no match there: scan the script for a label line that contains the label.
  m_reader.seek(0);
  std::string line;
  while (!m_reader.atEnd()) {
    m_reader.readLine(line);
    std::string_view t = trimBlanks(line);
    if (!t.empty() && t[0] == '[' && upperCase(t).find(text) != std::string::npos) {
      traceJump("found");
      return true;
    }
  }
  m_reader.seek(noted);
  traceJump("missing");
  reportRuntimeError(RuntimeError::LabelNotFound, text);
  return false;
}

}  // namespace mobi::player
