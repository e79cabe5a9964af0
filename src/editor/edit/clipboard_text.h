#pragma once
// Objects on the system clipboard: "ZEP_MULTI:" and the record as the sheet holds it, as plain
// text. The record's bytes are Windows-1252 with the codec bytes 0x1B and 0x1C inside.
//
// On the system clipboard the text travels as UTF-8 (what Qt's plain text is on X11 and
// Wayland), converted by the one helper pair of the code page: every byte keeps its character,
// 0x1B and 0x1C stay the control characters U+001B and U+001C, and the five bytes the code page
// leaves undefined travel as the C1 controls of the same value. So another editor reads back
// exactly the bytes this one wrote, and other programs see readable text.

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

// The Windows-1252 bytes as the system's text clipboard carries them, and back.
std::string toClipboardText(std::string_view bytes);
std::string fromClipboardText(std::string_view utf8);

}  // namespace mobi
