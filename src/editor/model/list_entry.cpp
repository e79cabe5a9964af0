/*
 * Converts the entries of a list record to and from text and action pairs. Reading cuts the record
 * at commas, decodes each piece and then splits it at the braces; writing does the same in
 * reverse.
 */
#include "editor/model/list_entry.h"

#include "common/text_codec.h"
#include "editor/model/record.h"

namespace mobi {

ListEntry parseListEntry(std::string_view decoded) {
  ListEntry entry;
  size_t open = decoded.find('{');
  entry.text = std::string(decoded.substr(0, open));
  if (open == std::string_view::npos) return entry;
  std::string_view rest = decoded.substr(open + 1);
  // The last "}" closes the action, so the action may contain braces itself. For "Alpha{7,2}" rest
  // is "7,2}" and close is 3, which leaves "7,2".
  size_t close = rest.rfind('}');
  entry.action = std::string(rest.substr(0, close));
  return entry;
}

std::string formatListEntry(const ListEntry& entry) {
  return entry.text + "{" + entry.action + "}";
}

std::vector<ListEntry> readListEntries(std::string_view record) {
  std::vector<ListEntry> entries;
  size_t pos = 0;
  for (int i = 0; i < 11; ++i) {
    size_t comma = record.find(',', pos);
    if (comma == std::string_view::npos) return entries;
    pos = comma + 1;
  }
  while (true) {
    size_t comma = record.find(',', pos);
    if (comma == std::string_view::npos) break;
    std::string_view piece = record.substr(pos, comma - pos);
    pos = comma + 1;
    if (isBlank(piece)) continue;
    // Decoding comes after the cut at commas, because an action such as "7,2" has a comma of its
    // own.
    std::string decoded = decodeText(piece);
    if (decoded.find('{') == std::string::npos) decoded += "{}";
    entries.push_back(parseListEntry(decoded));
  }
  return entries;
}

std::string writeListEntries(const std::vector<ListEntry>& entries) {
  std::string out;
  for (const ListEntry& e : entries) {
    out += ',';
    out += cleanRecordText(encodeText(formatListEntry(e)));
  }
  out += ',';
  return out;
}

}  // namespace mobi
