#include "platform/automation.h"

#include <sstream>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

// Splits a line into words; a word in double quotes may hold blanks and \" or \\ escapes.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "missing closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    words.push_back(word);
  }
  return true;
}

bool parseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i >= text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  // A number beyond what an int holds is a malformed line, not a value cut to some other one.
  double number = parseNumber(text);
  if (number < -2147483648.0 || number > 2147483647.0) return false;
  value = static_cast<int>(number);
  return true;
}

bool parseScroll(const std::string& text, InputAction& a) {
  if (text == "line+")
    a.scroll = ScrollAction::LineDown;
  else if (text == "line-")
    a.scroll = ScrollAction::LineUp;
  else if (text == "page+")
    a.scroll = ScrollAction::PageDown;
  else if (text == "page-")
    a.scroll = ScrollAction::PageUp;
  else if (text.rfind("thumb=", 0) == 0) {
    a.scroll = ScrollAction::Thumb;
    return parseInt(text.substr(6), a.thumb);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int keyCodeFromName(const std::string& name) {
  static const struct {
    const char* name;
    int code;
  } kNames[] = {
      {"escape", key::Escape}, {"return", key::Return}, {"space", key::Space},
      {"tab", key::Tab},       {"up", key::Up},         {"down", key::Down},
      {"left", key::Left},     {"right", key::Right},   {"home", key::Home},
      {"end", key::End},       {"pageup", key::PageUp}, {"pagedown", key::PageDown},
  };
  for (auto& k : kNames)
    if (name == k.name) return k.code;
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    if (parseInt(name.substr(1), n) && n >= 1 && n <= 12) return key::F1 + n - 1;
  }
  std::string cp = fromUtf8(name);
  if (cp.size() == 1) {
    auto c = static_cast<unsigned char>(cp[0]);
    if (c >= 'a' && c <= 'z') return c - 32;
    return c;
  }
  return 0;
}

Automation& Automation::instance() {
  static Automation automation;
  return automation;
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

bool Automation::parse(const std::string& text, std::string& error) {
  m_actions.clear();
  m_next = 0;
  m_lastDelivery = Clock::instance().nowMs();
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
    const std::string& verb = w[0];
    size_t argc = w.size() - 1;
    std::string src = line;
    while (!src.empty() && (src.back() == '\r' || src.back() == ' ')) src.pop_back();
    a.source = fromUtf8(src);
    if (verb == "sleep") {
      int ms = 0;
      if (argc != 1 || !parseInt(w[1], ms) || ms < 0) return fail("expected: sleep <ms>");
      pendingSleep += ms;
      continue;
    } else if (verb == "answer") {
      a.type = InputAction::Type::Answer;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: answer <n>");
    } else if (verb == "key") {
      a.type = InputAction::Type::Key;
      if (argc != 1 || !(a.number = keyCodeFromName(w[1]))) return fail("unknown key");
    } else if (verb == "click") {
      a.type = InputAction::Type::Click;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: click <id>");
    } else if (verb == "press" || verb == "release") {
      a.type = verb == "press" ? InputAction::Type::Press : InputAction::Type::Release;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: " + verb + " <id>");
    } else if (verb == "move") {
      a.type = InputAction::Type::Move;
      if (argc != 2 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second))
        return fail("expected: move <x> <y>");
    } else if (verb == "mouse") {
      a.type = InputAction::Type::Mouse;
      if (argc < 2 || argc > 3 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second))
        return fail("expected: mouse <x> <y> [left|right]");
      if (argc == 3) {
        if (w[3] == "left")
          a.buttons = kLeftButton;
        else if (w[3] == "right")
          a.buttons = kRightButton;
        else
          return fail("expected left or right");
      }
    } else if (verb == "menu") {
      a.type = InputAction::Type::Menu;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: menu <k>");
    } else if (verb == "select") {
      a.type = InputAction::Type::Select;
      if (argc != 2 || !parseInt(w[1], a.number) || !parseInt(w[2], a.second))
        return fail("expected: select <id> <k>");
    } else if (verb == "scroll") {
      a.type = InputAction::Type::Scroll;
      if (argc < 2 || argc > 3 || (w[1] != "v" && w[1] != "h") || !parseScroll(w[2], a) ||
          (argc == 3 && w[3] != "sub"))
        return fail("expected: scroll v|h line+|line-|page+|page-|thumb=<n> [sub]");
      a.vertical = w[1] == "v";
      a.sub = argc == 3;
    } else if (verb == "slider") {
      a.type = InputAction::Type::Slider;
      if (argc != 2 || !parseInt(w[1], a.number) || !parseScroll(w[2], a))
        return fail("expected: slider <id> line+|line-|page+|page-|thumb=<n>");
    } else if (verb == "close") {
      a.type = InputAction::Type::Close;
      if (argc > 1 || (argc == 1 && !parseInt(w[1], a.number)))
        return fail("expected: close [<n>]");
    } else if (verb == "file") {
      a.type = InputAction::Type::File;
      if (argc != 1) return fail("expected: file \"<path>\"");
      a.path = fromUtf8(w[1]);
    } else if (verb == "repaint") {
      a.type = InputAction::Type::Repaint;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: repaint <n>");
    } else {
      return fail("unknown action");
    }
    a.sleepBefore = pendingSleep;
    pendingSleep = 0;
    m_actions.push_back(std::move(a));
  }
  return true;
}

const InputAction* Automation::next() const {
  return m_next < m_actions.size() ? &m_actions[m_next] : nullptr;
}

int64_t Automation::nextDueMs() const {
  const InputAction* a = next();
  return a ? m_lastDelivery + a->sleepBefore : m_lastDelivery;
}

InputAction Automation::take() {
  InputAction a = m_actions[m_next++];
  m_lastDelivery = std::max(Clock::instance().nowMs(), m_lastDelivery + a.sleepBefore);
  return a;
}

void Automation::deliverNext() {
  if (!next()) return;
  InputAction a = take();
  bool delivered = false;
  for (auto& delivery : m_deliveries)
    if ((delivered = delivery(a))) break;
  if (!delivered) delivered = deliverDefault(a);
  if (!delivered) trace("ignored " + Trace::quote(a.source));
}

bool Automation::deliverDefault(const InputAction& a) {
  if (a.type != InputAction::Type::Key) return false;
  Event e;
  e.kind = EventKind::KeyDown;
  e.window = m_keyWindow;
  e.key = a.number;
  EventQueue::instance().post(e);
  e.kind = EventKind::KeyUp;
  EventQueue::instance().post(e);
  return true;
}

}  // namespace mobi::platform
