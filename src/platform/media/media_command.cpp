/*
 * Turns one command string into a MediaCommand. tokenize() cuts the text into tokens, and Parser
 * then takes trailing flags off the end, reads the verb and handles the parameters that verb
 * allows. OPEN has its own path because its file name may span several tokens. The first problem
 * ends the parse with an error code, and the record may then be partly filled, so callers should
 * use it only when the result is kMediaOk.
 */
#include "platform/media/media_command.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

#include "common/cp1252.h"
#include "platform/media/media_errors.h"

namespace mobi::platform {

namespace {

// The verbs after OPEN, by their names in upper case.
struct VerbName {
  // Must be in upper case, since the verb is upper-cased and then compared exactly.
  std::string_view name;
  MediaVerb verb;
};
constexpr VerbName kVerbs[] = {
    {"PLAY", MediaVerb::Play}, {"PAUSE", MediaVerb::Pause},   {"STOP", MediaVerb::Stop},
    {"SEEK", MediaVerb::Seek}, {"STATUS", MediaVerb::Status}, {"WHERE", MediaVerb::Where},
    {"PUT", MediaVerb::Put},   {"WINDOW", MediaVerb::Window}, {"CLOSE", MediaVerb::Close},
};

// A half-open range of offsets into the command text: "PLAY m1" gives 0 to 4 and 5 to 7. Keeping
// offsets instead of copies lets parseOpen() cut a path out with its blanks as written.
struct Token {
  size_t begin = 0;
  size_t end = 0;
};

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits at blanks; a double-quoted stretch stays one token (quotes included), as old scripts
// quoted file names that hold blanks.
uint32_t tokenize(std::string_view text, std::vector<Token>& tokens) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSeparator(text[i])) ++i;
    if (i >= text.size()) break;
    Token t{i, i};
    // A quote matters only at the start of a token; inside a word it is an ordinary character. The
    // token ends right after the closing quote, even when no blank follows.
    if (text[i] == '"') {
      size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return kMediaNoClosingQuote;
      t.end = close + 1;
    } else {
      while (t.end < text.size() && !isSeparator(text[t.end])) ++t.end;
    }
    i = t.end;
    tokens.push_back(t);
    // A command of more than a few dozen words is not one of ours; stop before it costs memory.
    if (tokens.size() > 64) return kMediaExtraCharacters;
  }
  return kMediaOk;
}

bool parseInteger(std::string_view s, bool allowNegative, int64_t& value) {
  if (s.empty()) return false;
  bool negative = false;
  size_t i = 0;
  if (s[0] == '-' || s[0] == '+') {
    if (s[0] == '-' && !allowNegative) return false;
    negative = s[0] == '-';
    i = 1;
  }
  if (i >= s.size()) return false;
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    // Checking after each digit keeps v far from overflowing 64 bits. The limit applies to the
    // magnitude, so -2147483647 is accepted and -2147483648 is not. On failure the caller's value
    // stays untouched.
    if (v > std::numeric_limits<int32_t>::max()) return false;
  }
  value = negative ? -v : v;
  return true;
}

class Parser {
 public:
  Parser(std::string_view text, std::vector<Token> tokens)
      : m_text(text), m_tokens(std::move(tokens)) {}

  std::string_view at(size_t i) const {
    return m_text.substr(m_tokens[i].begin, m_tokens[i].end - m_tokens[i].begin);
  }
  std::string upper(size_t i) const { return upperCase(at(i)); }
  bool is(size_t i, std::string_view keyword) const {
    // An index past the end simply does not match, so callers may look ahead without a check of
    // their own. m_count, not the size of m_tokens, is the limit, which hides flags already taken
    // off.
    return i < m_count && equalsIgnoreCase(at(i), keyword);
  }

  uint32_t parse(MediaCommand& out) {
    m_count = m_tokens.size();
    if (m_count == 0) return kMediaMissingCommandString;
    // The flags "wait" and "notify" may close any command.
    while (m_count > 2) {
      if (is(m_count - 1, "wait")) {
        if (out.wait) return kMediaDuplicateFlags;
        out.wait = true;
      } else if (is(m_count - 1, "notify")) {
        if (out.notify) return kMediaDuplicateFlags;
        out.notify = true;
      } else {
        break;
      }
      --m_count;
    }
    std::string verb = upper(0);
    if (verb == "OPEN") return parseOpen(out);
    const VerbName* named = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                         [&](const VerbName& v) { return verb == v.name; });
    if (named == std::end(kVerbs)) return kMediaUnrecognizedCommand;
    out.verb = named->verb;

    if (m_count < 2) return kMediaMissingDeviceName;
    out.alias = unquoted(upper(1));
    // Tested after the quotes are gone, so a quoted "all" counts as the keyword too.
    if (out.alias == "ALL") {
      if (out.verb != MediaVerb::Close) return kMediaCannotUseAll;
      out.all = true;
      out.alias.clear();
    }
    // Index of the first token not yet understood. Each case moves it past what it read, and
    // whatever remains after the switch is an error.
    size_t next = 2;
    switch (out.verb) {
      case MediaVerb::Play:
        // Without "from" the optional stays empty, which keeps a plain play distinct from "from
        // 0".
        if (is(next, "from")) {
          int64_t n = 0;
          if (next + 1 >= m_count) return kMediaMissingParameter;
          if (!parseInteger(at(next + 1), false, n)) return kMediaBadInteger;
          out.from = n;
          next += 2;
        }
        break;
      case MediaVerb::Seek: {
        // A wrong word and an absent one get different codes; the same test recurs in the cases
        // below.
        if (!is(next, "to"))
          return next < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        if (next + 1 >= m_count) return kMediaMissingParameter;
        if (!parseInteger(at(next + 1), false, out.to)) return kMediaBadInteger;
        next += 2;
        break;
      }
      case MediaVerb::Status:
        if (is(next, "length"))
          out.item = MediaStatusItem::Length, next += 1;
        else if (is(next, "position"))
          out.item = MediaStatusItem::Position, next += 1;
        else if (is(next, "mode"))
          out.item = MediaStatusItem::Mode, next += 1;
        else if (is(next, "window") && is(next + 1, "handle"))
          out.item = MediaStatusItem::WindowHandle, next += 2;
        else
          return next < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        break;
      case MediaVerb::Where:
        if (!is(next, "destination"))
          return next < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        next += 1;
        break;
      case MediaVerb::Put: {
        if (!is(next, "destination"))
          return next < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        if (!is(next + 1, "at"))
          return next + 1 < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        next += 2;
        // For "put m1 destination at 10 20 320 240" next is 4 and m_count is 8, so the four
        // numbers just fit. With one missing, at() would read beyond the command.
        if (next + 4 > m_count) return kMediaMissingParameter;
        int64_t v[4];
        for (int k = 0; k < 4; ++k)
          if (!parseInteger(at(next + k), true, v[k])) return kMediaBadInteger;
        // The position may be negative but the size may not. The casts below lose nothing, since
        // parseInteger() keeps values within 32 bits.
        if (v[2] < 0 || v[3] < 0) return kMediaOutOfRange;
        out.rect = MediaRect{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
        next += 4;
        break;
      }
      case MediaVerb::Window:
        if (!is(next, "handle"))
          return next < m_count ? kMediaUnrecognizedKeyword : kMediaMissingParameter;
        if (next + 1 >= m_count) return kMediaMissingParameter;
        if (!parseInteger(at(next + 1), false, out.handle)) return kMediaBadInteger;
        next += 2;
        break;
      // Pause, stop and close take no parameters, so a further word is refused after the switch.
      default: break;
    }
    if (next < m_count) return kMediaUnrecognizedKeyword;
    return kMediaOk;
  }

 private:
  static std::string unquoted(std::string s) {
    // The length check keeps a lone quote from being taken as both the opening and the closing
    // one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
  }

  // "open <path> [type <t>] alias <a>": the keywords are read from the end, so that a path may
  // hold blanks and even words that look like keywords.
  uint32_t parseOpen(MediaCommand& out) {
    out.verb = MediaVerb::Open;
    bool haveType = false;
    bool haveAlias = false;
    // Four tokens are the least that hold the verb, a path and a keyword with its value. Each
    // keyword is taken once: in "open my type b.avi type avivideo alias m1" the second "type" from
    // the end stops the loop, and the path is "my type b.avi".
    while (m_count >= 4) {
      if (!haveAlias && is(m_count - 2, "alias")) {
        out.alias = unquoted(upper(m_count - 1));
        haveAlias = true;
      } else if (!haveType && is(m_count - 2, "type")) {
        std::string type = unquoted(upper(m_count - 1));
        if (type == "AVIVIDEO")
          out.type = MediaDeviceType::AviVideo;
        else if (type == "ANIMATION1")
          out.type = MediaDeviceType::Animation;
        else
          return kMediaInvalidDeviceName;
        haveType = true;
      } else {
        break;
      }
      m_count -= 2;
    }
    if (m_count < 2) return kMediaMissingParameter;
    size_t begin = m_tokens[1].begin;
    size_t end = m_tokens[m_count - 1].end;
    // Cut from the original text instead of joined from tokens, so runs of blanks inside the name
    // survive.
    std::string path(m_text.substr(begin, end - begin));
    path = unquoted(path);
    if (path.empty()) return kMediaMissingParameter;
    out.path = path;
    // Without an alias the device goes by its file name, as it always did.
    if (!haveAlias) out.alias = upperCase(path);
    // ALL is reserved, because "close all" could not tell such a device from all of them.
    if (out.alias.empty() || out.alias == "ALL") return kMediaInvalidDeviceName;
    return kMediaOk;
  }

  std::string_view m_text;
  std::vector<Token> m_tokens;
  size_t m_count = 0;
};

}  // namespace

uint32_t parseMediaCommand(std::string_view text, MediaCommand& out) {
  // Clears what an earlier parse left; the duplicate checks for wait and notify rely on both
  // starting as false.
  out = MediaCommand{};
  std::vector<Token> tokens;
  if (uint32_t err = tokenize(text, tokens)) return err;
  // The parser only views the text, which is enough because it does not outlive this call.
  Parser parser(text, std::move(tokens));
  return parser.parse(out);
}

}  // namespace mobi::platform
