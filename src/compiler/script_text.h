#pragma once
// The script as the compiler writes and rereads it: lines of Windows-1252 text ended by CR LF,
// the player's line reader (bytes 0x00 to 0x0D dropped, a line ends at its line feed) and its
// argument splitter. The compiler keeps its own copies so that it does not depend on the player.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mobi::compiler {

// The text of a script being written. Every line gets CR LF; the compiler adds no blanks.
class ScriptText {
 public:
  void line(std::string_view text) {
    m_text.append(text);
    m_text.append("\r\n");
  }
  // A line made of pieces, without building a temporary for each.
  template <typename... Pieces>
  void lineOf(const Pieces&... pieces) {
    (m_text.append(std::string_view(pieces)), ...);
    m_text.append("\r\n");
  }
  const std::string& text() const { return m_text; }
  std::string& text() { return m_text; }
  void reserve(size_t bytes) { m_text.reserve(bytes); }

 private:
  std::string m_text;
};

// One line as the player reads it and the byte offset right after its line feed.
struct ReadLine {
  std::string text;
  size_t nextOffset = 0;
};

// Calls visit(line, offsetAfter) for every line of a script, in order. The last line without a
// line feed counts when it holds anything.
template <typename Visit>
void forEachScriptLine(std::string_view script, Visit&& visit) {
  std::string line;
  size_t pos = 0;
  while (pos < script.size()) {
    size_t end = script.find('\n', pos);
    size_t stop = end == std::string_view::npos ? script.size() : end;
    line.clear();
    for (size_t i = pos; i < stop; ++i) {
      unsigned char c = static_cast<unsigned char>(script[i]);
      if (c > 0x0D) line.push_back(static_cast<char>(c));
    }
    pos = end == std::string_view::npos ? script.size() : end + 1;
    visit(static_cast<const std::string&>(line), pos);
  }
}

// The argument list of a command line: the text after the first "(" and before the last ")",
// cut at every comma. Arguments are not trimmed.
std::vector<std::string_view> splitScriptArguments(std::string_view source);
// Where the argument list starts in the source (after the first "(", or 0).
size_t argumentListStart(std::string_view source);

}  // namespace mobi::compiler
