/*
 * Turns one line of input text into an InputAction in two steps: splitWords cuts the line into
 * words, then parseAction looks the first word up in a table and runs that verb's parser. The verb
 * stays at index 0, so argc counts only the arguments and a parser has to check it before it reads
 * w[1] or beyond. Errors travel as text, and an empty string means success. Quotes are gone once
 * the words are split, which is why the raw line is passed along as well.
 */
#include "platform/automation_actions.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "common/cp1252.h"
#include "common/numbers.h"

namespace mobi::platform {

// Words are appended without clearing the vector, so the caller starts with an empty one. For
// example, `type "Name" "a b" # x` gives the three words type, Name and a b.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // "#" starts a comment, except in "#<k>", an entry number of choose.
    if (i >= line.size()) break;
    // Tested only where a word begins, so a "#" inside a word such as a#b is an ordinary
    // character. "#3" stays a word, while "# 3" ends the line.
    if (line[i] == '#' && !(i + 1 < line.size() && line[i + 1] >= '0' && line[i + 1] <= '9')) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // The escaped character is taken as it is, whichever it is: \n gives the letter n. A path
        // in quotes therefore needs each backslash doubled.
        if (c == '\\' && i < line.size()) {
          word += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      // Words read before the unclosed one remain in the vector, so its contents count only when
      // the result is true.
      if (!closed) {
        error = "missing closing quote";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    // An empty pair of quotes is pushed as an empty word. That is how an empty label reaches type
    // and choose without shifting the words after it.
    words.push_back(word);
  }
  return true;
}

// Writes value only on success, so a caller's default survives a failed parse. Blanks, decimal
// points and exponents are refused before parseNumber sees the text.
bool parseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  // One leading sign is allowed; a sign with no digit after it is refused by the next test.
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i >= text.size()) return false;
  for (size_t k = i; k < text.size(); ++k)
    if (text[k] < '0' || text[k] > '9') return false;
  // A number beyond what an int holds is a malformed line, not a value cut to some other one.
  double number = parseNumber(text);
  // The range is tested while the number is still a double, which holds every int exactly.
  // Converting a value outside the range to int would be undefined.
  if (number < -2147483648.0 || number > 2147483647.0) return false;
  value = static_cast<int>(number);
  return true;
}

namespace {

using Words = std::vector<std::string>;

// A colour as the records write it: a decimal number of 32 bits.
bool parseColour(const std::string& text, uint32_t& colour) {
  // Ten digits are enough for 4294967295, and the limit keeps the 64-bit sum from overflowing.
  // 4294967296 also has ten digits and is refused by the test after the loop.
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

// Shared by the scroll bars and the slider. It sets the kind of movement and, for thumb=, the
// position too.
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
    // Skips the six characters of "thumb=". Nothing after the equals sign fails, because parseInt
    // refuses an empty text; a negative position is accepted here.
    return parseInt(text.substr(6), a.thumb);
  } else {
    return false;
  }
  return true;
}

// Leaves buttons alone for an unknown word. Callers that get no button word skip the call, so the
// action keeps its default, the left button.
bool parseButton(const std::string& text, int& buttons) {
  if (text == "left")
    buttons = kLeftButton;
  else if (text == "right")
    buttons = kRightButton;
  else
    return false;
  return true;
}

// Each verb reads its words into the action: empty when they read, else what it expects.
using VerbParser = std::string (*)(const Words& w, size_t argc, const std::string& line,
                                   InputAction& a);

// The count is tested first, and the short circuit keeps w[1] from being read when there is no
// argument. The other parsers rely on the same order.
std::string answer(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Answer;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: answer <n>";
  return {};
}

std::string key(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Key;
  // Assigns and tests in one step: keyCodeFromName gives 0 for an unknown name, so 0 can't be a
  // key of the input file.
  if (argc != 1 || !(a.number = keyCodeFromName(w[1]))) return "unknown key";
  return {};
}

// A number is a control id of the presentation; any other word the text of a button of the
// dialog now showing.
std::string click(const Words& w, size_t argc, const std::string&, InputAction& a) {
  if (argc != 1) return "expected: click <id> or click \"<text>\"";
  // The quotes are already gone, so `click "5"` means control 5 just as `click 5` does. A word
  // that is not a whole number within int becomes a text.
  if (parseInt(w[1], a.number)) {
    a.type = InputAction::Type::Click;
  } else {
    a.type = InputAction::Type::ClickText;
    a.text = fromUtf8(w[1]);
  }
  return {};
}

// Both words go through fromUtf8, as the action holds its texts in Windows-1252 while the input
// file is read as UTF-8.
std::string type(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::TypeText;
  if (argc != 2) return "expected: type \"<label>\" \"<text>\"";
  a.label = fromUtf8(w[1]);
  a.text = fromUtf8(w[2]);
  return {};
}

std::string choose(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Choose;
  if (argc != 2) return "expected: choose \"<label>\" \"<entry>\"|#<k>";
  a.label = fromUtf8(w[1]);
  a.text = fromUtf8(w[2]);
  // "#3" sets byIndex and number 3, while the text still holds "#3". A word such as "#x" in quotes
  // fails parseInt and remains the text of an entry; "#0" is an error, since entries count from 1.
  if (w[2].size() > 1 && w[2][0] == '#' && parseInt(w[2].substr(1), a.number)) {
    if (a.number < 1) return "expected an entry number from 1";
    a.byIndex = true;
  }
  return {};
}

std::string colour(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Colour;
  // cancel is settled first so that the colour is parsed only when there is one to parse.
  a.cancel = argc == 1 && w[1] == "cancel";
  if (argc != 1 || (!a.cancel && !parseColour(w[1], a.colour)))
    return "expected: colour <number>|cancel";
  return {};
}

std::string font(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Font;
  // Only a lone word cancels. With a colour behind it, "cancel" is read as a font text like any
  // other.
  a.cancel = argc == 1 && w[1] == "cancel";
  if (!a.cancel && (argc != 2 || !parseColour(w[2], a.colour)))
    return "expected: font \"<font text>\" <colour>|cancel";
  if (!a.cancel) a.text = fromUtf8(w[1]);
  return {};
}

std::string drive(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Drive;
  // Any count but two leaves the letter empty, and the length test below then refuses the line.
  // w[2] is read only after that test has passed.
  std::string letter = argc == 2 ? w[1] : std::string();
  // Both `a` and `a:` are accepted, and both end up as the number of the capital letter A.
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  // The cast matters: std::isalpha and std::toupper are undefined for negative values, which a
  // plain char can hold for bytes above 127.
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
    return "expected: drive <letter> \"<dir>\"";
  a.number = std::toupper(static_cast<unsigned char>(letter[0]));
  // The directory is kept in the bytes of the input file, without fromUtf8, unlike the path of the
  // file verb.
  a.path = w[2];
  return {};
}

// press and release: with coordinates the editor's form, a mouse button at client coordinates
// of the active sheet window; with one number the player's, a control held and let go.
std::string pressOrRelease(const Words& w, size_t argc, const std::string&, InputAction& a) {
  // Two verbs share this parser, so the first word tells which one was written; it also goes into
  // the error text.
  const bool press = w[0] == "press";
  // Two or more arguments settle on the pointer form. A malformed coordinate then gives the
  // pointer message and is not tried as a control id.
  if (argc >= 2) {
    a.type = press ? InputAction::Type::PointerPress : InputAction::Type::PointerRelease;
    if (argc > 3 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second) ||
        (argc == 3 && !parseButton(w[3], a.buttons)))
      return "expected: " + w[0] + " <x> <y> [left|right]";
    return {};
  }
  a.type = press ? InputAction::Type::Press : InputAction::Type::Release;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: " + w[0] + " <id>";
  return {};
}

std::string move(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Move;
  if (argc != 2 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second))
    return "expected: move <x> <y>";
  return {};
}

std::string mouse(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Mouse;
  if (argc < 2 || argc > 3 || !parseInt(w[1], a.first) || !parseInt(w[2], a.second))
    return "expected: mouse <x> <y> [left|right]";
  // Without a third word the action keeps the left button it was created with.
  if (argc == 3 && !parseButton(w[3], a.buttons)) return "expected left or right";
  return {};
}

// With a bar the editor's form: the menu title and the entry as shown, "&" included; with a
// number the player's, the menu item k.
std::string menu(const Words& w, size_t argc, const std::string&, InputAction& a) {
  // Cut at the first bar, so further bars belong to the entry: "&File|A|B" gives the label &File
  // and the text A|B. The bar is looked up again after the conversion, because fromUtf8 can
  // shorten the text before it.
  if (argc == 1 && w[1].find('|') != std::string::npos) {
    a.type = InputAction::Type::MenuPath;
    std::string path = fromUtf8(w[1]);
    size_t bar = path.find('|');
    a.label = path.substr(0, bar);
    a.text = path.substr(bar + 1);
    return {};
  }
  a.type = InputAction::Type::Menu;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: menu <k>";
  return {};
}

// The picture's text is the only argument of both verbs; w[0] decides between pressing the button
// and moving the pointer over it.
std::string toolbarOrHover(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = w[0] == "toolbar" ? InputAction::Type::Toolbar : InputAction::Type::Hover;
  if (argc != 1) return "expected: " + w[0] + " \"<picture>\"";
  a.text = fromUtf8(w[1]);
  return {};
}

std::string activate(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Activate;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: activate <n>";
  return {};
}

// With a window number first the editor's form, the scroll bar of sheet window n; else the
// player's, the presentation window's or the sub-window's.
std::string scroll(const Words& w, size_t argc, const std::string&, InputAction& a) {
  // The second argument tells the forms apart, since no scroll word is v or h. `scroll 2 v page+`
  // is window 2, while `scroll v page+ sub` also has three arguments but falls through to the form
  // below.
  if (argc == 3 && (w[2] == "v" || w[2] == "h")) {
    a.type = InputAction::Type::WindowScroll;
    if (!parseInt(w[1], a.number) || !parseScroll(w[3], a))
      return "expected: scroll <n> v|h line+|line-|page+|page-|thumb=<pos>";
    a.vertical = w[2] == "v";
    return {};
  }
  a.type = InputAction::Type::Scroll;
  if (argc < 2 || argc > 3 || (w[1] != "v" && w[1] != "h") || !parseScroll(w[2], a) ||
      (argc == 3 && w[3] != "sub"))
    return "expected: scroll v|h line+|line-|page+|page-|thumb=<n> [sub]";
  a.vertical = w[1] == "v";
  // A third argument can only be "sub" at this point, so the count alone sets the flag.
  a.sub = argc == 3;
  return {};
}

std::string popup(const Words& w, size_t argc, const std::string& line, InputAction& a) {
  a.type = InputAction::Type::Popup;
  if (argc != 1) return "expected: popup \"<entry>\"|cancel";
  // A quoted "cancel" is an entry of that name.
  a.cancel = w[1] == "cancel" && line.find('"') == std::string::npos;
  // The text is filled for cancel as well, so whoever takes the action has to look at the cancel
  // flag first.
  a.text = fromUtf8(w[1]);
  return {};
}

std::string cell(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Cell;
  if (argc < 1 || argc > 2 || !parseInt(w[1], a.number)) return "expected: cell <row> [\"<text>\"]";
  // Without a text the row only becomes the active one.
  a.cancel = argc == 1;
  // An empty text in quotes still counts as a text: `cell 2 ""` has cancel false, unlike `cell 2`.
  if (argc == 2) a.text = fromUtf8(w[2]);
  return {};
}

// The grid's row only becomes the active one, as `cell <row>` without a text.
std::string row(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Cell;
  // Gives the same action as cell without a text, so a delivery needs no case of its own for this
  // verb.
  a.cancel = true;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: row <n>";
  return {};
}

std::string clipboard(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Clipboard;
  if (argc != 1) return "expected: clipboard \"<text>\"";
  a.text = fromUtf8(w[1]);
  return {};
}

std::string crash(const Words&, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Crash;
  if (argc != 0) return "expected: crash";
  return {};
}

std::string select(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Select;
  if (argc != 2 || !parseInt(w[1], a.number) || !parseInt(w[2], a.second))
    return "expected: select <id> <k>";
  return {};
}

std::string slider(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Slider;
  if (argc != 2 || !parseInt(w[1], a.number) || !parseScroll(w[2], a))
    return "expected: slider <id> line+|line-|page+|page-|thumb=<n>";
  return {};
}

std::string close(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Close;
  // The number is optional. Without it number stays 0, so `close` and `close 0` give the same
  // action.
  if (argc > 1 || (argc == 1 && !parseInt(w[1], a.number))) return "expected: close [<n>]";
  return {};
}

std::string file(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::File;
  if (argc != 1) return "expected: file \"<path>\"";
  a.path = fromUtf8(w[1]);
  return {};
}

std::string repaint(const Words& w, size_t argc, const std::string&, InputAction& a) {
  a.type = InputAction::Type::Repaint;
  if (argc != 1 || !parseInt(w[1], a.number)) return "expected: repaint <n>";
  return {};
}

struct Verb {
  std::string_view name;
  VerbParser parse;
};

// A new verb needs its parser above and a line here. The names differ from each other, so the
// order of the entries has no effect on the lookup.
constexpr Verb kVerbs[] = {
    {"answer", answer},
    {"key", key},
    {"click", click},
    {"type", type},
    {"choose", choose},
    {"colour", colour},
    {"font", font},
    {"drive", drive},
    {"press", pressOrRelease},
    {"release", pressOrRelease},
    {"move", move},
    {"mouse", mouse},
    {"menu", menu},
    {"toolbar", toolbarOrHover},
    {"hover", toolbarOrHover},
    {"activate", activate},
    {"scroll", scroll},
    {"popup", popup},
    {"cell", cell},
    {"row", row},
    {"clipboard", clipboard},
    {"crash", crash},
    {"select", select},
    {"slider", slider},
    {"close", close},
    {"file", file},
    {"repaint", repaint},
};

}  // namespace

// Needs at least one word: words[0] is read unchecked, and size() - 1 would wrap round for an
// empty vector. The action should be freshly made, because parsers such as choose set byIndex but
// never reset it.
std::string parseAction(const Words& words, const std::string& line, InputAction& action) {
  const Verb* verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                  [&](const Verb& v) { return words[0] == v.name; });
  if (verb == std::end(kVerbs)) return "unknown action";
  return verb->parse(words, words.size() - 1, line, action);
}

}  // namespace mobi::platform
