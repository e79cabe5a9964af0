#pragma once
// The field extractor of records, project properties and the property line of a script.

#include <string>
#include <string_view>

namespace mobi {

// The text between the a-th and the b-th comma. Position 0 is right after the first "=" or "("
// within the first 22 characters (the earlier of the two), else the start. b = 0, b beyond the
// last comma, or a > b run to the end. A text without any comma is returned whole.
std::string field(std::string_view s, int a, int b);

// Where field 0 starts (the rule above), exposed for the record readers.
size_t fieldListStart(std::string_view s);

}  // namespace mobi
