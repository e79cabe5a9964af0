/*
 * Reads scripts line by line from files held whole in memory. Each successful open() puts a level
 * on a stack, reading and seeking work on the top one, and closeTop() returns to the level below
 * at the position it had.
 */
#include "player/script_reader.h"

#include <cstring>
#include <filesystem>

#include "common/dospath.h"

namespace mobi::player {

void appendLineBytes(std::string& line, std::string_view raw) {
  size_t start = line.size();
  line.resize(start + raw.size());
  char* out = line.data() + start;
  for (char c : raw)
    if (static_cast<unsigned char>(c) > 0x0D) *out++ = c;
  line.resize(static_cast<size_t>(out - line.data()));
}

ScriptReader::OpenResult ScriptReader::open(const std::string& path) {
  auto native = resolvePath(path);
  std::error_code ec;
  if (!native || !std::filesystem::exists(*native, ec)) return OpenResult::NotFound;
  if (std::filesystem::is_directory(*native, ec)) return OpenResult::IsDirectory;
  // Devices and pipes never end; a script is a file.
  if (!std::filesystem::is_regular_file(*native, ec)) return OpenResult::Unreadable;
  auto bytes = dosfs::readFile(path, dosfs::FileKind::Script);
  if (!bytes) return OpenResult::Unreadable;
  // Reached only on success, so a failed open leaves the current script in place.
  m_levels.push_back(RunLevel{path, std::move(*bytes), 0});
  return OpenResult::Ok;
}

void ScriptReader::closeTop() {
  if (!m_levels.empty()) m_levels.pop_back();
}

// An empty line and the end of the script both give an empty string; atEnd() tells them apart.
void ScriptReader::readLine(std::string& line) {
  line.clear();
  if (m_levels.empty()) return;
  RunLevel& level = m_levels.back();
  const char* begin = level.bytes.data() + level.position;
  size_t left = level.bytes.size() - level.position;
  const void* lf = std::memchr(begin, '\n', left);
  size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : left;
  appendLineBytes(line, std::string_view(begin, length));
  level.position += length + (lf ? 1 : 0);
}

bool ScriptReader::atEnd() const {
  return m_levels.empty() || m_levels.back().position >= m_levels.back().bytes.size();
}

uint32_t ScriptReader::position() const {
  return m_levels.empty() ? 0 : static_cast<uint32_t>(m_levels.back().position);
}

void ScriptReader::seek(int64_t offset) {
  if (m_levels.empty()) return;
  RunLevel& level = m_levels.back();
  if (offset < 0) offset = 0;
  // Keeps the position within the bytes, which the subtraction in readLine() relies on.
  level.position = std::min<size_t>(static_cast<size_t>(offset), level.bytes.size());
}

}  // namespace mobi::player
