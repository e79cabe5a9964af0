/*
 * Wraps a selected record in prefixed clipboard text and unwraps it again on paste.
 */
#include "editor/edit/clipboard_text.h"

#include "common/cp1252.h"
#include "editor/model/record.h"

namespace mobi {

std::string clipboardBytesFor(std::string_view selection) {
  if (isBlank(selection)) return {};
  return std::string(kClipboardPrefix) + std::string(selection);
}

std::optional<std::string> pastedRecord(std::string_view bytes) {
  // The limit counts the prefix as well.
  bytes = bytes.substr(0, kClipboardPasteLimit);
  size_t zero = bytes.find('\0');
  if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);
  bytes = trimBlanks(bytes);
  // substr stops at the end of the text, so input shorter than the prefix simply compares unequal.
  if (bytes.substr(0, kClipboardPrefix.size()) != kClipboardPrefix) return std::nullopt;
  return cleanRecordText(trimBlanks(bytes.substr(kClipboardPrefix.size())));
}

}  // namespace mobi
