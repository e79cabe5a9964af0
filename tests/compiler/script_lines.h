#pragma once
// Compiled scripts as lines for line-by-line comparison, with the check that every line of the
// text ends with CR LF.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mobi::test {

using Lines = std::vector<std::string>;

inline Lines scriptLines(std::string_view text) {
  Lines lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "line without CR LF at the end: " << text.substr(pos);
      lines.emplace_back(text.substr(pos));
      break;
    }
    std::string line(text.substr(pos, end - pos));
    EXPECT_EQ(line.find('\n'), std::string::npos) << "line feed inside a line: " << line;
    lines.push_back(std::move(line));
    pos = end + 2;
  }
  return lines;
}

// Records joined by the record separator, as sheets and project lists hold them.
inline std::string records(const Lines& list) {
  std::string out;
  for (const std::string& r : list) {
    if (!out.empty()) out += '\x03';
    out += r;
  }
  return out;
}

}  // namespace mobi::test
