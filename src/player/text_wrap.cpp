#include "player/text_wrap.h"

#include <cmath>

namespace mobi::player {

namespace {

bool blanksOnly(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::vector<WrappedLine> wrapText(std::string_view decoded, int x1, int y1, int x2, int y2,
                                  int alignment, int lineHeight, const TextWidth& width) {
  std::vector<WrappedLine> lines;
  double y = y1;
  const int boxWidth = x2 - x1;
  std::string rest(decoded);
  rest += ' ';
  for (;;) {
    std::string paragraph;
    const size_t cr = rest.find('\r');
    const bool more = cr != std::string::npos;
    if (more) {
      paragraph = rest.substr(0, cr);
      // The carriage return and the character after it (the line feed) end the paragraph.
      rest.erase(0, std::min(rest.size(), cr + 2));
    } else {
      paragraph.swap(rest);
    }
    if (blanksOnly(paragraph)) y += lineHeight;
    if (boxWidth == 0) break;
    while (!paragraph.empty() && y < double(y2) + lineHeight) {
      std::string line;
      for (;;) {
        const size_t blank = paragraph.find(' ');
        std::string_view word = blank == std::string::npos
                                    ? std::string_view()
                                    : std::string_view(paragraph).substr(0, blank + 1);
        if (paragraph.empty() || width(line + std::string(word)) >= boxWidth) break;
        if (blank != std::string::npos) {
          line += word;
          paragraph.erase(0, blank + 1);
        } else {
          line += paragraph;
          paragraph.clear();
        }
      }
      if (line.empty()) {
        size_t taken = 0;
        while (taken < paragraph.size() && width(line + paragraph[taken]) < boxWidth)
          line += paragraph[taken++];
        if (line.empty()) line += paragraph[taken++];
        paragraph.erase(0, taken);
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
