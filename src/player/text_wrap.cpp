#include "player/text_wrap.h"

#include <cmath>

namespace mobi::player {

namespace {

bool blanksOnly(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// Whether line + piece is narrower than the box. A long piece is measured by ever longer
// prefixes, since text only grows wider as characters are added: one word of many megabytes
// then costs the layout of a few hundred characters, not of the whole word.
bool narrowerThan(const TextWidth& width, const std::string& line, std::string_view piece,
                  int boxWidth) {
  std::string text = line;
  size_t length = std::max<size_t>(256, size_t(std::max(boxWidth, 0)) + 1);
  while (length < piece.size()) {
    text.assign(line).append(piece.substr(0, length));
    if (width(text) >= boxWidth) return false;
    length *= 2;
  }
  text.assign(line).append(piece);
  return width(text) < boxWidth;
}

}  // namespace

std::vector<WrappedLine> wrapText(std::string text, int x1, int y1, int x2, int y2, int alignment,
                                  int lineHeight, const TextWidth& width) {
  std::vector<WrappedLine> lines;
  double y = y1;
  const int boxWidth = x2 - x1;
  text += ' ';
  // Paragraphs and words are views into the one copy of the text; nothing is erased from its
  // front, which would move the rest of a long text once for every line.
  std::string_view rest(text);
  for (;;) {
    std::string_view paragraph;
    const size_t cr = rest.find('\r');
    const bool more = cr != std::string_view::npos;
    if (more) {
      paragraph = rest.substr(0, cr);
      // The carriage return and the character after it (the line feed) end the paragraph.
      rest.remove_prefix(std::min(rest.size(), cr + 2));
    } else {
      paragraph = rest;
      rest = {};
    }
    if (blanksOnly(paragraph)) y += lineHeight;
    if (boxWidth == 0) break;
    while (!paragraph.empty() && y < double(y2) + lineHeight) {
      std::string line;
      for (;;) {
        const size_t blank = paragraph.find(' ');
        std::string_view word =
            blank == std::string_view::npos ? std::string_view() : paragraph.substr(0, blank + 1);
        if (paragraph.empty() || !narrowerThan(width, line, word, boxWidth)) break;
        if (blank != std::string_view::npos) {
          line += word;
          paragraph.remove_prefix(blank + 1);
        } else {
          line += paragraph;
          paragraph = {};
        }
      }
      if (line.empty()) {
        size_t taken = 0;
        while (taken < paragraph.size() && width(line + paragraph[taken]) < boxWidth)
          line += paragraph[taken++];
        if (line.empty()) line += paragraph[taken++];
        paragraph.remove_prefix(taken);
      }
      WrappedLine out;
      out.y = static_cast<int>(std::trunc(y));
      if (alignment == 2) {
        out.x = x2 - width(line);
      } else if (alignment == 1) {
        out.x = static_cast<int>(std::trunc(x1 + boxWidth * 0.5 - width(line) * 0.5));
      } else {
        out.x = x1;
      }
      out.text = std::move(line);
      lines.push_back(std::move(out));
      y += lineHeight;
    }
    if (!more) break;
  }
  return lines;
}

}  // namespace mobi::player
