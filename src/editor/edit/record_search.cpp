#include "editor/edit/record_search.h"

namespace mobi {

namespace {

// The start of the first record of a kind, npos when none.
size_t findRecordOfKind(std::string_view content, RecordKind kind, size_t* length) {
  size_t start = 0;
  while (start <= content.size()) {
    size_t end = content.find(kRecordSeparator, start);
    if (end == std::string_view::npos) end = content.size();
    if (end > start && classifyRecord(content.substr(start, end - start)) == kind) {
      *length = end - start;
      return start;
    }
    start = end + 1;
  }
  return std::string_view::npos;
}

}  // namespace

int removeRecordsOfKind(std::string& content, RecordKind kind) {
  int removed = 0;
  size_t length = 0;
  for (size_t at; (at = findRecordOfKind(content, kind, &length)) != std::string::npos;) {
    size_t end = at + length;
    if (end < content.size())
      content.erase(at, length + 1);
    else if (at > 0)
      // The last record takes the separator in front of it along, so that rewriting a record
      // that stands last (the window properties) leaves no empty record behind each time.
      content.erase(at - 1, length + 1);
    else
      content.erase(at, length);
    ++removed;
  }
  return removed;
}

std::string firstRecordOfKind(std::string_view content, RecordKind kind) {
  size_t length = 0;
  size_t at = findRecordOfKind(content, kind, &length);
  return at == std::string_view::npos ? std::string() : std::string(content.substr(at, length));
}

}  // namespace mobi
