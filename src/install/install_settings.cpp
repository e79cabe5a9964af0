#include "install/install_settings.h"

#include <optional>

#include "common/dospath.h"

namespace mobi::install {

namespace {

// Lines ended by CR LF as the packager writes them; a lone CR or a lone LF ends a line too, so
// a file edited on another system reads the same.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

  bool atEnd() const { return m_pos >= m_bytes.size(); }

  std::optional<std::string> next() {
    if (atEnd()) return std::nullopt;
    size_t end = m_bytes.find_first_of("\r\n", m_pos);
    if (end == std::string_view::npos) end = m_bytes.size();
    std::string line(m_bytes.substr(m_pos, end - m_pos));
    m_pos = end;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\r') ++m_pos;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
    return line;
  }

 private:
  std::string_view m_bytes;
  size_t m_pos = 0;
};

// A count line: blanks around an optional sign and decimal digits. Counts beyond any real file
// are held at a limit that reading then runs out of lines before reaching.
std::optional<long long> parseCount(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  size_t digits = i;
  long long value = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    if (value < 1'000'000'000'000LL) value = value * 10 + (line[i] - '0');
    ++i;
  }
  if (i == digits) return std::nullopt;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i != line.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

bool readInstallSettingsText(InstallSettings& settings, std::string_view bytes) {
  LineReader in(bytes);
  while (!in.atEnd()) {
    std::optional<std::string> key = in.next();
    std::optional<std::string> countLine = in.next();
    if (!key || !countLine) return false;
    std::optional<long long> count = parseCount(*countLine);
    if (!count) return false;
    if (*key == "DDE") {
      long long pairs = *count / 2;
      for (long long k = 1; k <= pairs; ++k) {
        if (k > kProgramItemCount) return false;
        ProgramItem& item = settings.items[static_cast<size_t>(k - 1)];
        auto name = in.next();
        if (!name) return false;
        item.name = *name;
        auto command = in.next();
        if (!command) return false;
        item.command = *command;
      }
    } else if (*key == "VERZEICHNIS" || *key == "GRUPPE") {
      // The count is read, but these sections always hold one value line.
      auto value = in.next();
      if (!value) return false;
      (*key == "GRUPPE" ? settings.group : settings.defaultDirectory) = *value;
    } else if (*key == "TITEL") {
      auto first = in.next();
      if (!first) return false;
      settings.titleLine1 = *first;
      auto second = in.next();
      if (!second) return false;
      settings.titleLine2 = *second;
    } else {
      for (long long k = 0; k < *count; ++k)
        if (!in.next()) return false;
    }
  }
  return true;
}

bool readInstallSettings(InstallSettings& settings, std::string_view path) {
  std::optional<std::string> bytes = dosfs::readFile(path);
  if (!bytes) return false;
  return readInstallSettingsText(settings, *bytes);
}

}  // namespace mobi::install
