/*
 * Plays a user from a text script: parse turns the lines into a list of actions, each with the
 * pause before it, and the delivery methods hand them out in order. m_next marks the next action
 * and m_lastDelivery is the time its pause counts from; take moves both on. An action goes first
 * to the registered deliveries and then to a default for drives and keys. Waiting is a separate
 * step, so a caller that wants the pauses kept must wait before it delivers.
 */
#include "platform/automation.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/numbers.h"
#include "platform/automation_actions.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/trace.h"

namespace mobi::platform {

// Tries the fixed names, then f1 to f12, then a single character; 0 means no key. The names are
// compared exactly, in lower case. A lone "f" is too short for a function key and becomes the
// letter.
int keyCodeFromName(const std::string& name) {
  static const struct {
    const char* name;
    int code;
  } kNames[] = {
      {"escape", key::Escape}, {"return", key::Return},  {"space", key::Space},
      {"tab", key::Tab},       {"up", key::Up},          {"down", key::Down},
      {"left", key::Left},     {"right", key::Right},    {"home", key::Home},
      {"end", key::End},       {"pageup", key::PageUp},  {"pagedown", key::PageDown},
      {"delete", key::Delete}, {"backspace", key::Back}, {"insert", key::Insert},
  };
  for (auto& k : kNames)
    if (name == k.name) return k.code;
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    // "f5" gives F1 + 4; "f13" fails the range, is no single character either, and ends as 0.
    if (parseInt(name.substr(1), n) && n >= 1 && n <= 12) return key::F1 + n - 1;
  }
  // An umlaut takes two bytes in UTF-8 but one in Windows-1252, so the length test has to follow
  // the conversion.
  std::string cp = fromUtf8(name);
  if (cp.size() == 1) {
    auto c = static_cast<unsigned char>(cp[0]);
    // Letters are coded by their capitals: "a" is 97 and gives 65.
    if (c >= 'a' && c <= 'z') return c - 32;
    return c;
  }
  return 0;
}

bool Automation::load(const std::string& nativePath, std::string& error) {
  // The input file plays the user as a script of actions; it is read under the same rule.
  std::optional<std::string> text = dosfs::readFile(nativePath, dosfs::FileKind::Script);
  if (!text) {
    error = "cannot read input file " + nativePath;
    return false;
  }
  return parse(*text, error);
}

// Starts over on each call. A bad line ends the parse with its number in error, and the actions
// before it stay in the list.
bool Automation::parse(const std::string& text, std::string& error) {
  m_actions.clear();
  m_next = 0;
  m_lastDelivery = m_clock.nowMs();
  int64_t pendingSleep = 0;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::vector<std::string> w;
    std::string why;
    auto fail = [&](const std::string& message) {
      error = "line " + std::to_string(lineNo) + ": " + message + ": " + line;
      return false;
    };
    if (!splitWords(line, w, why)) return fail(why);
    if (w.empty()) continue;
    InputAction a;
    std::string src = line;
    while (!src.empty() && (src.back() == '\r' || src.back() == ' ')) src.pop_back();
    a.source = fromUtf8(src);
    if (w[0] == "sleep") {
      int ms = 0;
      if (w.size() != 2 || !parseInt(w[1], ms) || ms < 0) return fail("expected: sleep <ms>");
      // Pauses in a row add up: "sleep 100" and "sleep 50" give the next action 150. A pause after
      // the last action has no effect.
      pendingSleep += ms;
      continue;
    }
    if (std::string expected = parseAction(w, line, a); !expected.empty()) return fail(expected);
    a.sleepBefore = pendingSleep;
    pendingSleep = 0;
    m_actions.push_back(std::move(a));
  }
  return true;
}

const InputAction* Automation::next() const {
  return m_next < m_actions.size() ? &m_actions[m_next] : nullptr;
}

// Without a further action this is the time of the last delivery, so waiting for it ends at once.
int64_t Automation::nextDueMs() const {
  const InputAction* a = next();
  return a ? m_lastDelivery + a->sleepBefore : m_lastDelivery;
}

// Needs an action to be left; callers ask next() first.
InputAction Automation::take() {
  InputAction a = m_actions[m_next++];
  // Last delivery at 1000 and a pause of 200 make 1200 due. Taken at 1250, the next pause counts
  // from 1250; taken early at 1100, it still counts from 1200.
  m_lastDelivery = std::max(m_clock.nowMs(), m_lastDelivery + a.sleepBefore);
  return a;
}

void Automation::deliverNext() {
  if (!next()) return;
  deliver(take());
}

void Automation::deliverEnvironmentActions() {
  while (const InputAction* a = next()) {
    // The first action of another kind ends the run and stays next in line.
    if (!a->isEnvironment()) return;
    waitForNextDue();
    deliverNext();
  }
}

void Automation::waitForNextDue() {
  Clock& clock = m_clock;
  int64_t due = nextDueMs();
  // A virtual clock jumps to the due time, so scripted pauses cost no real time.
  if (clock.isVirtual()) {
    clock.advanceTo(due);
    return;
  }
  while (clock.nowMs() < due) {
    // Events go on being handled during a real wait, so the program keeps responding.
    m_events.processPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Automation::deliver(const InputAction& a) {
  bool delivered = false;
  // The first delivery that returns true takes the action, and later ones do not see it.
  for (auto& delivery : m_deliveries)
    if ((delivered = delivery(a))) break;
  if (!delivered) delivered = deliverDefault(a);
  if (!delivered) m_trace.line("ignored " + Trace::quote(a.source));
}

bool Automation::deliverDefault(const InputAction& a) {
  if (a.type == InputAction::Type::Drive) {
    // The directory is native: a test names where the next diskette lies.
    DriveTable::inUse().map(static_cast<char>(a.number), std::filesystem::u8path(a.path));
    return true;
  }
  if (a.type != InputAction::Type::Key) return false;
  Event e;
  e.kind = EventKind::KeyDown;
  e.window = m_keyWindow;
  e.key = a.number;
  m_events.post(e);
  // Only the kind changes, so press and release carry the same window and key.
  e.kind = EventKind::KeyUp;
  m_events.post(e);
  return true;
}

}  // namespace mobi::platform
