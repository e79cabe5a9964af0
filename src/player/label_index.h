#pragma once
// The label index file beside a script: per label line two lines, the label line as written and
// the byte offset after it. A lookup finds the first record whose upper-cased label line
// contains the label anywhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mobi::player {

class LabelIndex {
 public:
  void setPath(std::string path);
  const std::string& path() const { return m_path; }

  // The offset stored for the first record that contains label; nothing when the index has no
  // match or cannot be read. The file is read again whenever its size or time changes.
  std::optional<int64_t> findLabel(std::string_view label);

  // The index file name of a script: its name up to and including the last ".", then "INX".
  static std::string indexNameFor(std::string_view script);

 private:
  bool refresh();
  void buildGrams();

  std::string m_path;
  std::string m_native;
  // The upper-cased label lines, each followed by a line feed.
  std::string m_joined;
  std::vector<size_t> m_lineStarts;
  std::vector<int64_t> m_offsets;
  std::vector<uint32_t> m_gramStart;  // per bucket of three-byte pieces, where its records start
  std::vector<uint32_t> m_gramRecords;
  std::unordered_map<std::string, std::optional<int64_t>> m_memo;
  int64_t m_size = -1;
  int64_t m_stamp = 0;
  bool m_loaded = false;
};

}  // namespace mobi::player
