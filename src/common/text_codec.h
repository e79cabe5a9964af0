#pragma once
// The text field codec keeps free text inside one comma-separated field: "," <-> 0x1B and a line
// break <-> 0x1C. One mapping serves both directions, as records and scripts store it.

#include <string>
#include <string_view>

namespace mobi {

inline constexpr char kEncodedComma = '\x1B';
inline constexpr char kEncodedLineBreak = '\x1C';

// 0x1B -> ",", "," -> 0x1B, 0x1C -> CR LF, LF -> 0x1C, CR dropped, all else unchanged.
std::string decodeText(std::string_view text);
// The same mapping under the name the writing side uses.
inline std::string encodeText(std::string_view text) { return decodeText(text); }

}  // namespace mobi
