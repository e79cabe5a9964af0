#pragma once
// The label index file beside a script: per label line two lines, the label line as written and
// the byte offset after it. A lookup finds the first record whose upper-cased label line
// contains the label anywhere; it takes as long for a hundred labels as for a million.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/label_automaton.h"
#include "player/label_names.h"

namespace mobi::player {

class LabelIndex {
 public:
  void setPath(std::string path);
  const std::string& path() const { return m_path; }

  // The offset stored for the first record that contains label; nothing when the index has no
  // match or cannot be read. The file is read again when its size or time has changed; a found
  // label looks at the file at most every few milliseconds, a missing one always.
  std::optional<int64_t> findLabel(std::string_view label);
  // The same for a jump in script: only an offset that leads to the line after a label line
  // equal to its record's counts. An index written for another state of the script (a compile
  // ended between writing the two) thus gives no jump to a wrong place, only a miss.
  std::optional<int64_t> findLabelIn(std::string_view label, std::string_view script);

  // The index file name of a script: its name up to and including the last ".", then "INX".
  static std::string indexNameFor(std::string_view script);

 private:
  // Whether the file was looked at now; fresh forces it, otherwise it is looked at when the
  // last look is older than a few milliseconds.
  bool refresh(bool fresh, bool& looked);
  // A record found for a label, with its offset.
  struct Found {
    size_t record;
    int64_t offset;
    std::string_view line;  // the record's label line, when already at hand
  };
  // script, where given, is the one the jump goes into.
  std::optional<Found> findRecord(std::string_view label, std::string_view script, bool& looked);
  std::optional<Found> firstRecordContaining(std::string_view label, std::string_view script) const;
  bool leadsToRecord(std::string_view script, const Found& found) const;
  std::string_view recordLine(size_t record) const;

  std::string m_path;
  std::string m_native;
  // The upper-cased label lines, each followed by a line feed.
  std::string m_joined;
  struct Record {
    int64_t offset;
    uint32_t lineBegin, lineLength;  // in m_joined
  };
  std::vector<Record> m_records;
  LabelAutomaton m_automaton;
  // The names of the label lines, for the jumps that name a whole label.
  LabelNames m_names;
  int64_t m_size = -1;
  int64_t m_stamp = 0;
  int64_t m_lookedAtNs = 0;
  bool m_loaded = false;
};

}  // namespace mobi::player
