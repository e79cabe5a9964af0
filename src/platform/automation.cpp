#include "platform/automation.h"

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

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
    // "#" starts a comment, except in "#<k>", an entry number of choose.
    if (i >= line.size()) break;
    if (line[i] == '#' && !(i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9')) break;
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

// A colour as the records write it: a decimal number of 32 bits.
bool parseColour(const std::string& text, uint32_t& colour) {
  if (text.empty() || text.size() > 10) return false;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFu) return false;
  colour = static_cast<uint32_t>(value);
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

bool parseButton(const std::string& text, int& buttons) {
  if (text == "left")
    buttons = kLeftButton;
  else if (text == "right")
    buttons = kRightButton;
  else
    return false;
  return true;
}

}  // namespace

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
      // A number is a control id of the presentation; any other word the text of a button of
      // the dialog now showing.
      if (argc != 1) return fail("expected: click <id> or click \"<text>\"");
      if (parseInt(w[1], a.number)) {
        a.type = InputAction::Type::Click;
      } else {
        a.type = InputAction::Type::ClickText;
        a.text = fromUtf8(w[1]);
      }
    } else if (verb == "type") {
      a.type = InputAction::Type::TypeText;
      if (argc != 2) return fail("expected: type \"<label>\" \"<text>\"");
      a.label = fromUtf8(w[1]);
      a.text = fromUtf8(w[2]);
    } else if (verb == "choose") {
      a.type = InputAction::Type::Choose;
      if (argc != 2) return fail("expected: choose \"<label>\" \"<entry>\"|#<k>");
      a.label = fromUtf8(w[1]);
      a.text = fromUtf8(w[2]);
      if (w[2].size() > 1 && w[2][0] == '#' && parseInt(w[2].substr(1), a.number)) {
        if (a.number < 1) return fail("expected an entry number from 1");
        a.byIndex = true;
      }
    } else if (verb == "colour") {
      a.type = InputAction::Type::Colour;
      a.cancel = argc == 1 && w[1] == "cancel";
      if (argc != 1 || (!a.cancel && !parseColour(w[1], a.colour)))
        return fail("expected: colour <number>|cancel");
    } else if (verb == "font") {
      a.type = InputAction::Type::Font;
      a.cancel = argc == 1 && w[1] == "cancel";
      if (!a.cancel && (argc != 2 || !parseColour(w[2], a.colour)))
        return fail("expected: font \"<font text>\" <colour>|cancel");
      if (!a.cancel) a.text = fromUtf8(w[1]);
    } else if (verb == "drive") {
      a.type = InputAction::Type::Drive;
      std::string letter = argc == 2 ? w[1] : std::string();
      if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
      if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
        return fail("expected: drive <letter> \"<dir>\"");
      a.number = std::toupper(static_cast<unsigned char>(letter[0]));
      a.path = w[2];
    } else if ((verb == "press" || verb == "release") && argc >= 2) {
      // The editor's form: a mouse button at client coordinates of the active sheet window.
      a.type =
          verb == "press" ? InputAction::Type::PointerPress : InputAction::Type::PointerRelease;
      if (argc > 3 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second) ||
          (argc == 3 && !parseButton(w[3], a.buttons)))
        return fail("expected: " + verb + " <x> <y> [left|right]");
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
      if (argc == 3 && !parseButton(w[3], a.buttons)) return fail("expected left or right");
    } else if (verb == "menu" && argc == 1 && w[1].find('|') != std::string::npos) {
      // The editor's form: the menu title and the entry as shown, "&" included.
      a.type = InputAction::Type::MenuPath;
      std::string path = fromUtf8(w[1]);
      size_t bar = path.find('|');
      a.label = path.substr(0, bar);
      a.text = path.substr(bar + 1);
    } else if (verb == "menu") {
      a.type = InputAction::Type::Menu;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: menu <k>");
    } else if (verb == "toolbar" || verb == "hover") {
      a.type = verb == "toolbar" ? InputAction::Type::Toolbar : InputAction::Type::Hover;
      if (argc != 1) return fail("expected: " + verb + " \"<picture>\"");
      a.text = fromUtf8(w[1]);
    } else if (verb == "activate") {
      a.type = InputAction::Type::Activate;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: activate <n>");
    } else if (verb == "scroll" && argc == 3 && (w[2] == "v" || w[2] == "h")) {
      // The editor's form: the scroll bar of sheet window n.
      a.type = InputAction::Type::WindowScroll;
      if (!parseInt(w[1], a.number) || !parseScroll(w[3], a))
        return fail("expected: scroll <n> v|h line+|line-|page+|page-|thumb=<pos>");
      a.vertical = w[2] == "v";
    } else if (verb == "popup") {
      a.type = InputAction::Type::Popup;
      if (argc != 1) return fail("expected: popup \"<entry>\"|cancel");
      // A quoted "cancel" is an entry of that name.
      a.cancel = w[1] == "cancel" && line.find('"') == std::string::npos;
      a.text = fromUtf8(w[1]);
    } else if (verb == "cell") {
      a.type = InputAction::Type::Cell;
      if (argc < 1 || argc > 2 || !parseInt(w[1], a.number))
        return fail("expected: cell <row> [\"<text>\"]");
      // Without a text the row only becomes the active one.
      a.cancel = argc == 1;
      if (argc == 2) a.text = fromUtf8(w[2]);
    } else if (verb == "row") {
      // The grid's row only becomes the active one, as `cell <row>` without a text.
      a.type = InputAction::Type::Cell;
      a.cancel = true;
      if (argc != 1 || !parseInt(w[1], a.number)) return fail("expected: row <n>");
    } else if (verb == "clipboard") {
      a.type = InputAction::Type::Clipboard;
      if (argc != 1) return fail("expected: clipboard \"<text>\"");
      a.text = fromUtf8(w[1]);
    } else if (verb == "crash") {
      a.type = InputAction::Type::Crash;
      if (argc != 0) return fail("expected: crash");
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
  deliver(take());
}

void Automation::deliverEnvironmentActions() {
  while (const InputAction* a = next()) {
    if (!a->isEnvironment()) return;
    waitForNextDue();
    deliverNext();
  }
}

void Automation::waitForNextDue() {
  Clock& clock = Clock::instance();
  int64_t due = nextDueMs();
  if (clock.isVirtual()) {
    clock.advanceTo(due);
    return;
  }
  while (clock.nowMs() < due) {
    EventQueue::instance().processPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Automation::deliver(const InputAction& a) {
  bool delivered = false;
  for (auto& delivery : m_deliveries)
    if ((delivered = delivery(a))) break;
  if (!delivered) delivered = deliverDefault(a);
  if (!delivered) trace("ignored " + Trace::quote(a.source));
}

bool Automation::deliverDefault(const InputAction& a) {
  if (a.type == InputAction::Type::Drive) {
    // The directory is native: a test names where the next diskette lies.
    DriveTable::current().map(static_cast<char>(a.number), std::filesystem::u8path(a.path));
    return true;
  }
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
