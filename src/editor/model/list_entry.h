#pragma once
// Entries of list and combo boxes: the entry text, "{", the entry's action and "}", each entry
// one field through the text field codec, the record closed by one more ",".

#include <string>
#include <string_view>
#include <vector>

namespace mobi {

struct ListEntry {
  std::string text;    // what the list shows, decoded
  std::string action;  // the action text between "{" and "}", possibly empty

  bool operator==(const ListEntry&) const = default;
};

// One decoded entry text such as "Alpha{7,2}"; an entry without "{" has no action.
ListEntry parseListEntry(std::string_view decoded);
// "Alpha{7,2}" (not encoded).
std::string formatListEntry(const ListEntry& entry);

// The entries of a list record: in the text after its 11th comma, every piece that ends at a
// "," is a candidate (a last piece without a comma after it is ignored), blank ones skipped.
std::vector<ListEntry> readListEntries(std::string_view record);

// The tail a list record ends with: "," and the encoded entry for each entry, then one ",".
std::string writeListEntries(const std::vector<ListEntry>& entries);

}  // namespace mobi
