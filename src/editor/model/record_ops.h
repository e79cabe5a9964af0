#pragma once
// The four record operations on a record string, by plain text as the formats were designed:
// every edit of a sheet or of the project list is one of these. The sheet slots add undo,
// selection and slot rules on top (sheet_model.h).

#include <string>
#include <string_view>

namespace mobi {

// Appends the separator (unless the content is blank) and the record. Bytes that may not stand
// in a record (separator, CR, LF) are dropped from it. Nothing happens for an empty record.
void appendRecordText(std::string& content, std::string_view record);

// Cuts the first occurrence of the text through the next separator (or the end). A record that
// was last leaves the separator in front of it. Returns whether the text occurred.
bool removeRecordText(std::string& content, std::string_view text);

// The first record containing the key, from the key to the next separator inclusive (or to
// the end); empty when the key is blank, the content is blank or the key does not occur.
std::string findRecordText(std::string_view content, std::string_view key);

// Replaces the first occurrence of the old text by the new one; an empty new text removes the
// record as removeRecordText does. Returns whether the old text occurred.
bool replaceRecordText(std::string& content, std::string_view oldText, std::string_view newText);

// Whole-record variants for texts that must match a record exactly (sheet paths of the project
// list): the first record equal to the text, cut through its following separator.
bool removeExactRecord(std::string& content, std::string_view record);
bool containsExactRecord(std::string_view content, std::string_view record);

}  // namespace mobi
