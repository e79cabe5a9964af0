#pragma once
// Objects on the system clipboard: "ZEP_MULTI:" and the record as the sheet holds it, as plain
// text. The record's bytes are Windows-1252 with the codec bytes 0x1B and 0x1C inside; how they
// travel on the system's clipboard byte for byte is the platform's clipboard's concern.

#include <optional>
#include <string>
#include <string_view>

namespace mobi {

inline constexpr std::string_view kClipboardPrefix = "ZEP_MULTI:";
// Paste reads no more than this many bytes of clipboard text.
inline constexpr size_t kClipboardPasteLimit = 30000;

// "ZEP_MULTI:" + selection; empty when the selection is blank (copy then does nothing).
std::string clipboardBytesFor(std::string_view selection);

// The record a clipboard text pastes: at most 30000 bytes, up to the first zero byte, blanks
// removed at both ends; then the text after the prefix, blanks removed again. Bytes that may
// never stand inside a record (the separator, CR, LF) are dropped, so one pasted text is always
// one record. None when the prefix is missing: paste refuses with a beep. The bare prefix gives
// an empty record, which appends nothing.
std::optional<std::string> pastedRecord(std::string_view clipboardBytes);

}  // namespace mobi
