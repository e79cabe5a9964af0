#pragma once
// Records found by their kind, that is by the key they start with, rather than by a text that
// may also stand inside another record's free text.

#include <string>
#include <string_view>

#include "editor/model/record.h"

namespace mobi {

// Removes every record of a kind (matched by its key at the start of the record), each with its
// following separator, or the one in front of it when it is the last. Returns how many went.
int removeRecordsOfKind(std::string& content, RecordKind kind);
// The first record of a kind, without separator; empty when there is none.
std::string firstRecordOfKind(std::string_view content, RecordKind kind);

}  // namespace mobi
