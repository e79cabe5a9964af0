/*
 * Edits a record string in place by searching for text. The plain operations match anywhere, even
 * inside a longer record, while the exact ones use findExact, which compares whole pieces between
 * separators. Both removals share cutThroughSeparator, and text being inserted is cleaned first so
 * that it cannot split into two records.
 */
#include "editor/model/record_ops.h"

#include "editor/model/record.h"

namespace mobi {

namespace {

// Taking the following separator along closes the gap: cutting B out of A, B, C leaves A and C
// with one separator between them.
void cutThroughSeparator(std::string& content, size_t at) {
  size_t sep = content.find(kRecordSeparator, at);
  size_t end = sep == std::string::npos ? content.size() : sep + 1;
  content.erase(at, end - at);
}

// The start of the first record equal to the text, npos when there is none.
size_t findExact(std::string_view content, std::string_view record) {
  // An empty text would equal the empty piece behind a trailing separator.
  if (record.empty()) return std::string_view::npos;
  size_t start = 0;
  while (start <= content.size()) {
    size_t end = content.find(kRecordSeparator, start);
    if (end == std::string_view::npos) end = content.size();
    if (content.substr(start, end - start) == record) return start;
    start = end + 1;
  }
  return std::string_view::npos;
}

}  // namespace

void appendRecordText(std::string& content, std::string_view record) {
  std::string clean = cleanRecordText(record);
  // Tested after cleaning, so that a record of nothing but line breaks adds no separator either.
  if (clean.empty()) return;
  if (!isBlank(content)) content += kRecordSeparator;
  content += clean;
}

bool removeRecordText(std::string& content, std::string_view text) {
  // An empty text would be found at position 0 and cost the first record.
  if (isBlank(text)) return false;
  size_t at = content.find(text);
  if (at == std::string::npos) return false;
  cutThroughSeparator(content, at);
  return true;
}

std::string findRecordText(std::string_view content, std::string_view key) {
  if (isBlank(key) || isBlank(content)) return {};
  size_t at = content.find(key);
  if (at == std::string_view::npos) return {};
  size_t sep = content.find(kRecordSeparator, at);
  size_t end = sep == std::string_view::npos ? content.size() : sep + 1;
  return std::string(content.substr(at, end - at));
}

bool replaceRecordText(std::string& content, std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return false;
  std::string clean = cleanRecordText(newText);
  // This removes through the next separator, whereas the replacement below changes just the
  // matched bytes: "BOX=1" to "BOX=9" turns "BOX=1,2" into "BOX=9,2".
  if (clean.empty()) return removeRecordText(content, oldText);
  size_t at = content.find(oldText);
  if (at == std::string::npos) return false;
  content.replace(at, oldText.size(), clean);
  return true;
}

// Of several equal records one call removes the first; repeat until it returns false to remove
// them all.
bool removeExactRecord(std::string& content, std::string_view record) {
  size_t at = findExact(content, record);
  if (at == std::string_view::npos) return false;
  cutThroughSeparator(content, at);
  return true;
}

bool containsExactRecord(std::string_view content, std::string_view record) {
  return findExact(content, record) != std::string_view::npos;
}

}  // namespace mobi
