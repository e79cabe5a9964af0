#pragma once
// Text inside the system is a std::string of Windows-1252 bytes. These are the byte rules that
// scripts and records rely on, and the one pair of conversions to and from UTF-8 at the edges.

#include <string>
#include <string_view>

namespace mobi {

// Flips bit 0x20 in a-z and in 0xE0-0xFE, so "ä" becomes "Ä"; "ß" (0xDF) and "ÿ" (0xFF) stay.
char upperChar(char c);
std::string upperCase(std::string_view text);

// Removes blanks (0x20 only, not tabs) at both ends.
std::string_view trimBlanks(std::string_view text);
std::string trimmed(std::string_view text);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to the C1 controls
// of the same value, so every byte string survives the round trip.
std::string toUtf8(std::string_view cp1252);
// UTF-8 to Windows-1252; characters the code page cannot hold become "?".
std::string fromUtf8(std::string_view utf8);

// Whether the code page leaves this byte undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool isUndefinedCp1252(unsigned char byte);

// Case-insensitive comparison of Windows-1252 text by the upper-casing rule above.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace mobi
