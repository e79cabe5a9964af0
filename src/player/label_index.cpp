#include "player/label_index.h"

#include <sys/stat.h>
#include <algorithm>

#include <cstring>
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
  m_native.clear();
  m_loaded = false;
  m_size = -1;
}

bool LabelIndex::refresh() {
  // The native name is found once; one stat per lookup then tells whether the file changed.
  struct stat info {};
  bool present = !m_native.empty() && ::stat(m_native.c_str(), &info) == 0;
  if (!present) {
    auto native = resolvePath(m_path);
    m_native = native ? native->string() : std::string();
    present = !m_native.empty() && ::stat(m_native.c_str(), &info) == 0;
  }
  int64_t size = -1, stamp = 0;
  if (present && S_ISREG(info.st_mode)) {
    size = static_cast<int64_t>(info.st_size);
    stamp = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  }
  if (m_loaded && size == m_size && stamp == m_stamp) return size >= 0;
  m_loaded = true;
  m_size = size;
  m_stamp = stamp;
  m_joined.clear();
  m_lineStarts.clear();
  m_offsets.clear();
  m_memo.clear();
  m_gramStart.clear();
  m_gramRecords.clear();
  if (size < 0) return false;
  auto bytes = dosfs::readFile(m_native);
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
    // Offsets are 32-bit; a number beyond them saturates rather than wrapping to any place.
    m_offsets.push_back(toInt32(parseNumber(offset)));
  }
  buildGrams();
  return true;
}

namespace {

constexpr size_t kGramBuckets = 1 << 16;

size_t gramBucket(const char* p) {
  uint32_t v = static_cast<unsigned char>(p[0]) << 16 | static_cast<unsigned char>(p[1]) << 8 |
               static_cast<unsigned char>(p[2]);
  return (v * 2654435761u) >> 16;
}

}  // namespace

void LabelIndex::buildGrams() {
  // For every three-byte piece, the records that contain it, in file order. A record holding the
  // label holds all of its pieces, so the rarest piece names every candidate.
  m_gramStart.assign(kGramBuckets + 1, 0);
  std::vector<uint32_t> last(kGramBuckets, UINT32_MAX);
  size_t records = m_offsets.size();
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<uint32_t> fill;
    if (pass == 1) {
      for (size_t b = 0; b < kGramBuckets; ++b) m_gramStart[b + 1] += m_gramStart[b];
      m_gramRecords.assign(m_gramStart[kGramBuckets], 0);
      fill.assign(m_gramStart.begin(), m_gramStart.end() - 1);
      last.assign(kGramBuckets, UINT32_MAX);
    }
    for (size_t r = 0; r < records; ++r) {
      size_t begin = m_lineStarts[r];
      size_t end = r + 1 < records ? m_lineStarts[r + 1] - 1 : m_joined.size() - 1;
      for (size_t i = begin; i + 3 <= end; ++i) {
        size_t b = gramBucket(m_joined.data() + i);
        if (last[b] == r) continue;
        last[b] = static_cast<uint32_t>(r);
        if (pass == 0)
          ++m_gramStart[b + 1];
        else
          m_gramRecords[fill[b]++] = static_cast<uint32_t>(r);
      }
    }
  }
}

std::optional<int64_t> LabelIndex::findLabel(std::string_view label) {
  if (m_path.empty() || !refresh()) return std::nullopt;
  std::string key(label);
  if (auto it = m_memo.find(key); it != m_memo.end()) return it->second;
  std::optional<int64_t> result;
  size_t records = m_offsets.size();
  auto recordEnd = [&](size_t r) {
    return r + 1 < records ? m_lineStarts[r + 1] - 1 : m_joined.size() - 1;
  };
  auto holds = [&](size_t r) {
    size_t begin = m_lineStarts[r];
    return memmem(m_joined.data() + begin, recordEnd(r) - begin, key.data(), key.size()) != nullptr;
  };
  if (key.size() >= 3 && !m_gramStart.empty()) {
    size_t best = 0, bestCount = SIZE_MAX;
    for (size_t i = 0; i + 3 <= key.size(); ++i) {
      size_t b = gramBucket(key.data() + i);
      size_t count = m_gramStart[b + 1] - m_gramStart[b];
      if (count < bestCount) {
        bestCount = count;
        best = b;
      }
    }
    for (size_t k = m_gramStart[best]; k < m_gramStart[best + 1]; ++k) {
      if (holds(m_gramRecords[k])) {
        result = m_offsets[m_gramRecords[k]];
        break;
      }
    }
  } else {
    for (size_t r = 0; r < records; ++r) {
      if (holds(r)) {
        result = m_offsets[r];
        break;
      }
    }
  }
  if (m_memo.size() > 100000) m_memo.clear();
  m_memo.emplace(std::move(key), result);
  return result;
}

}  // namespace mobi::player
