/*
 * Plays a script in the shared test context and returns its trace as lines. The constructor moves
 * into a temporary directory, writeScript puts the script and its label index there, and run feeds
 * in the input text, starts the presentation and reads the trace file back. The context outlives
 * each harness, so run replaces the input, empties the event queue and sets a new time limit
 * before every script.
 */
#include "player/run_harness.h"

#include <fstream>

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/trace.h"
#include "player/interpreter.h"
#include "player/presentation.h"
#include "support/test_context.h"

namespace mobi::test {

RunHarness::RunHarness() : m_cwd(m_dir.path()) {
  // Virtual from the start, so that readings taken before a run count on the same clock.
  mobi::test::context().clock().setVirtual(true);
}

std::string RunHarness::writeScript(const std::string& name, const std::vector<std::string>& lines,
                                    bool withIndex) {
  std::string script, index;
  for (const std::string& line : lines) {
    script += line + "\r\n";
    std::string_view t(line);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    // The offset is taken after the label line was added, so it points behind it: for GOTO(B) and
    // then [A] it is 9 + 5 = 14.
    if (!t.empty() && t.front() == '[')
      index += line + "\r\n" + std::to_string(script.size()) + "\r\n";
  }
  m_dir.write(name, script);
  if (withIndex) m_dir.write(name.substr(0, name.rfind('.') + 1) + "INX", index);
  return name;
}

std::vector<std::string> RunHarness::run(const std::string& script, const std::string& input,
                                         player::Interpreter* interpreter, int64_t maxMs) {
  std::string tracePath = (m_dir.path() / "trace.txt").string();
  mobi::test::context().trace().open(tracePath);
  std::string error;
  auto& automation = mobi::test::context().automation();
  EXPECT_TRUE(automation.parse(input, error)) << error;
  automation.setActive(true);
  mobi::test::context().clock().setVirtual(true);
  mobi::test::context().events().discardAll();
  // The virtual clock runs on from one run to the next, so the limit counts from its present
  // reading.
  mobi::test::context().events().setTimeLimit(mobi::test::context().clock().nowMs() + maxMs);
  player::Interpreter local{mobi::test::context()};
  // Passing an interpreter lets a test look at its state afterwards or carry it into another run.
  player::runPresentation(interpreter ? *interpreter : local, script);
  mobi::test::context().trace().close();

  std::vector<std::string> lines;
  std::ifstream in(tracePath);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int64_t RunHarness::clockMs() const { return mobi::test::context().clock().nowMs(); }

}  // namespace mobi::test
