#pragma once
// The labels' own names, the text between a label line's brackets ("FENSTER3X" of
// "[FENSTER3X]"), each with the first record whose line contains it. A jump names a label so
// nearly always; one probe of a hash table then answers it, in the same few memory accesses
// however large the index is.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mobi::player {

class LabelNames {
 public:
  struct Name {
    uint32_t begin, length;  // in the joined label lines
    uint32_t firstRecord;    // the first record whose line contains the name
    int32_t offset;          // that record's offset
    bool own;                // whether that record is the name's own, "[" name "]"
  };
  struct Hit {
    uint32_t record;
    int32_t offset;
    std::string_view line;  // the record's line, when it is the name's own; else empty
  };

  void clear();
  // Names that occur more than once keep their first entry.
  void assign(const std::vector<Name>& names, std::string_view joined);
  // The first record containing text, when text is one of the names; joined is the text
  // assign() was given. The line of script at the record's offset, which the jump reads next,
  // is fetched from memory while the name is compared.
  std::optional<Hit> find(std::string_view text, std::string_view joined,
                          std::string_view script = {}) const;

 private:
  struct Slot {
    uint32_t hash;
    uint32_t begin, length;
    uint32_t firstRecord;  // kEmpty: a free slot
    int32_t offset;
    uint32_t own;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static uint32_t hashOf(std::string_view text);

  std::vector<Slot> m_slots;
  uint32_t m_mask = 0;
};

}  // namespace mobi::player
