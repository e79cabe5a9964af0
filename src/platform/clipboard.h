#pragma once
// The system clipboard's plain text (X11, Wayland, and Qt's own store where the platform has
// none). Text is Windows-1252 bytes on our side. On the clipboard it is Unicode plain text,
// each byte as the character the code page gives it (the one helper pair of qt_text.h): the
// text field codec's bytes 0x1B and 0x1C stay the control characters U+001B and U+001C, and
// the five bytes the code page leaves undefined travel as the C1 controls of the same value.
// So another program reads readable text, and another instance of the editor reads back
// exactly the bytes this one wrote.

#include <string>
#include <string_view>

namespace mobi::platform {

// Replaces everything on the clipboard with the text. False when there is no clipboard.
// Traced `clipboard put "<text>"`.
bool putClipboardText(std::string_view cp1252);

struct ClipboardText {
  enum class Status {
    Text,         // the clipboard offers plain text: text holds it
    NoText,       // the clipboard holds something else, or nothing
    Unavailable,  // there is no clipboard to open
  };
  Status status = Status::Unavailable;
  std::string text;  // Windows-1252
};

// The clipboard's plain text. Traced `clipboard get "<text>"|none|unavailable`.
ClipboardText readClipboardText();

}  // namespace mobi::platform
