#pragma once
// The open scripts, one stream per nesting level, read line by line under the byte rules:
// a line ends at a line feed, and bytes 0x00 to 0x0D never reach the interpreter.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mobi::player {

inline constexpr int kMaxLevels = 99;

struct RunLevel {
  std::string path;   // as opened
  std::string bytes;  // the whole script; scripts are small and jumps seek often
  size_t position = 0;
};

class ScriptReader {
 public:
  enum class OpenResult { Ok, NotFound, Unreadable, IsDirectory };

  // Opens a script as the new highest level.
  OpenResult open(const std::string& path);
  void closeTop();
  void closeAll() { m_levels.clear(); }

  int levels() const { return static_cast<int>(m_levels.size()); }
  bool empty() const { return m_levels.empty(); }

  // Reads the next line of the current level into line (reusing its storage).
  void readLine(std::string& line);
  bool atEnd() const;
  uint32_t position() const;
  void seek(int64_t offset);

  // Reads a line from the current level starting at the given offset, for the label scan.
  const std::string& currentBytes() const { return m_levels.back().bytes; }

 private:
  std::vector<RunLevel> m_levels;
};

// The byte rules on one piece of a script: drops 0x00-0x0D.
void appendLineBytes(std::string& line, std::string_view raw);

}  // namespace mobi::player
