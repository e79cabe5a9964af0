#include "player/label_index.h"

#include <algorithm>
#include <filesystem>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/numbers.h"

namespace mobi::player {

std::string LabelIndex::indexNameFor(std::string_view script) {
  size_t dot = script.rfind('.');
  size_t sep = script.find_last_of("\\/");
  // A name without an extension gets one, rather than an index called plain "INX".
  if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
    return std::string(script) + ".INX";
  return std::string(script.substr(0, dot + 1)) + "INX";
}

void LabelIndex::setPath(std::string path) {
  m_path = std::move(path);
  m_loaded = false;
  m_size = -1;
}

bool LabelIndex::refresh() {
  auto native = resolvePath(m_path);
  std::error_code ec;
  int64_t size = -1, stamp = 0;
  if (native && std::filesystem::is_regular_file(*native, ec)) {
    size = static_cast<int64_t>(std::filesystem::file_size(*native, ec));
    stamp = std::filesystem::last_write_time(*native, ec).time_since_epoch().count();
  }
  if (m_loaded && size == m_size && stamp == m_stamp) return size >= 0;
  m_loaded = true;
  m_size = size;
  m_stamp = stamp;
  m_joined.clear();
  m_lineStarts.clear();
  m_offsets.clear();
  m_memo.clear();
  if (size < 0) return false;
  auto bytes = dosfs::readFile(m_path);
  if (!bytes) return false;

  // Records of two lines; a record whose offset line is missing ends the index.
  std::string_view rest(*bytes);
  auto nextLine = [&rest](std::string_view& line) {
    if (rest.empty()) return false;
    size_t lf = rest.find('\n');
    line = rest.substr(0, lf);
    rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  };
  std::string_view label, offset;
  while (nextLine(label) && nextLine(offset)) {
    m_lineStarts.push_back(m_joined.size());
    for (char c : label)
      if (c != '\n') m_joined += upperChar(c);
    m_joined += '\n';
    m_offsets.push_back(static_cast<int64_t>(parseNumber(offset)));
  }
  return true;
}

std::optional<int64_t> LabelIndex::findLabel(std::string_view label) {
  if (m_path.empty() || !refresh()) return std::nullopt;
  std::string key(label);
  if (auto it = m_memo.find(key); it != m_memo.end()) return it->second;
  std::optional<int64_t> result;
  size_t at = m_joined.find(key);
  // A label that itself holds a line break could match across two records; such a match is
  // none, and the search goes on behind it.
  while (at != std::string::npos) {
    size_t record = static_cast<size_t>(
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), at) - m_lineStarts.begin() - 1);
    size_t end =
        record + 1 < m_lineStarts.size() ? m_lineStarts[record + 1] - 1 : m_joined.size() - 1;
    if (at + key.size() <= end) {
      result = m_offsets[record];
      break;
    }
    at = m_joined.find(key, at + 1);
  }
  if (m_memo.size() > 100000) m_memo.clear();
  m_memo.emplace(std::move(key), result);
  return result;
}

}  // namespace mobi::player
