#include "player/label_index.h"

#include <sys/stat.h>
#include <time.h>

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
  m_native.clear();
  m_loaded = false;
  m_size = -1;
}

namespace {

// How long a found label trusts the file it was found in. A jump that lands on a line holding its
// label is right whatever became of the file meanwhile; a stale offset is caught by that check.
constexpr int64_t kTrustNs = 50'000'000;

int64_t coarseNowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A label line as the interpreter and the index see it: bytes 0x00-0x0D dropped, blanks trimmed
// at both ends, upper-cased.
std::string normalLabelLine(std::string_view line) {
  std::string kept;
  kept.reserve(line.size());
  for (char c : line)
    if (static_cast<unsigned char>(c) > 0x0D) kept += upperChar(c);
  size_t begin = kept.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  return kept.substr(begin, kept.find_last_not_of(' ') + 1 - begin);
}

// Offsets are 32-bit; a number beyond them saturates rather than wrapping to any place. The
// compiler writes plain digits, read here at once; anything else goes to the number reader.
int64_t offsetValue(std::string_view text) {
  if (!text.empty() && text.size() <= 9 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    int64_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return value;
  }
  return toInt32(parseNumber(text));
}

}  // namespace

bool LabelIndex::refresh(bool fresh, bool& looked) {
  const int64_t now = coarseNowNs();
  if (m_loaded && !fresh && now - m_lookedAtNs < kTrustNs) return m_size >= 0;
  looked = true;
  m_lookedAtNs = now;
  // The native name is found once; one stat per look then tells whether the file changed.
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
  m_records.clear();
  m_automaton.clear();
  m_names.clear();
  if (size < 0) return false;
  auto bytes = dosfs::readFile(m_native);
  if (!bytes) {
    m_automaton.finish();
    return false;
  }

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
  m_joined.reserve(bytes->size());
  m_automaton.reserve(bytes->size() / 2);
  std::vector<LabelNames::Name> names;
  names.reserve(bytes->size() / 16);
  while (nextLine(label) && nextLine(offset)) {
    size_t begin = m_joined.size();
    for (char c : label) m_joined += upperChar(c);
    m_records.push_back(
        {offsetValue(offset), static_cast<uint32_t>(begin), static_cast<uint32_t>(label.size())});
    if (auto first = m_automaton.addLine(std::string_view(m_joined).substr(begin)))
      names.push_back({static_cast<uint32_t>(begin + 1), static_cast<uint32_t>(label.size() - 2),
                       *first, static_cast<int32_t>(m_records[*first].offset),
                       *first == m_records.size() - 1});
    m_joined += '\n';
  }
  m_automaton.finish();
  m_names.assign(names, m_joined);
  return true;
}

std::string_view LabelIndex::recordLine(size_t record) const {
  return std::string_view(m_joined).substr(m_records[record].lineBegin,
                                           m_records[record].lineLength);
}

std::optional<LabelIndex::Found> LabelIndex::firstRecordContaining(std::string_view label,
                                                                   std::string_view script) const {
  if (auto hit = m_names.find(label, m_joined, script))
    return Found{hit->record, hit->offset, hit->line};
  if (auto line = m_automaton.firstLineContaining(label))
    return Found{*line, m_records[*line].offset, {}};
  return std::nullopt;
}

std::optional<LabelIndex::Found> LabelIndex::findRecord(std::string_view label,
                                                        std::string_view script, bool& looked) {
  if (m_path.empty()) return std::nullopt;
  if (refresh(false, looked)) {
    if (auto found = firstRecordContaining(label, script)) return found;
  }
  // Not found: perhaps the file has changed since it was looked at last.
  if (looked || !refresh(true, looked)) return std::nullopt;
  return firstRecordContaining(label, script);
}

std::optional<int64_t> LabelIndex::findLabel(std::string_view label) {
  bool looked = false;
  auto found = findRecord(label, {}, looked);
  if (!found) return std::nullopt;
  return found->offset;
}

bool LabelIndex::leadsToRecord(std::string_view script, const Found& found) const {
  const int64_t offset = found.offset;
  if (offset < 1 || offset > static_cast<int64_t>(script.size())) return false;
  // The offset is the first byte after the label line's line feed; a last line may end without.
  size_t end = static_cast<size_t>(offset);
  if (script[end - 1] == '\n')
    --end;
  else if (end != script.size())
    return false;
  std::string_view want = found.line.empty() ? recordLine(found.record) : found.line;
  // A label line is short: a search back further than the record's line could reach is no use.
  const size_t reach = want.size() + 256;
  size_t from = end > reach ? end - reach : 0;
  size_t lf = script.substr(from, end - from).rfind('\n');
  if (lf == std::string_view::npos && from > 0) return false;
  size_t begin = lf == std::string_view::npos ? 0 : from + lf + 1;
  std::string_view line = script.substr(begin, end - begin);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // As the compiler writes them, the two lines are the same bytes; only other lines need the
  // rules of the reader.
  if (line.size() == want.size() && std::equal(line.begin(), line.end(), want.begin(),
                                               [](char a, char b) { return upperChar(a) == b; }))
    return true;
  return normalLabelLine(line) == normalLabelLine(want);
}

std::optional<int64_t> LabelIndex::findLabelIn(std::string_view label, std::string_view script) {
  bool looked = false;
  auto found = findRecord(label, script, looked);
  if (found && !leadsToRecord(script, *found) && !looked) {
    // The file may have been replaced since it was looked at last; one fresh look.
    found.reset();
    if (refresh(true, looked)) found = firstRecordContaining(label, script);
  }
  if (!found || !leadsToRecord(script, *found)) return std::nullopt;
  return found->offset;
}

}  // namespace mobi::player
