#pragma once
// Numbers as scripts and records write them: the argument reader and plain decimal output.

#include <cstdint>
#include <string>
#include <string_view>

namespace mobi {

// Reads a number from the start of a text: leading blanks skipped, then as far as the text
// allows. Decimal with optional sign, fraction and exponent; "$" or "&H" hexadecimal, "%" or "&X"
// binary, "&O" or "&Q" octal. A text without a leading number reads as 0.
double parseNumber(std::string_view text);

// Truncation toward zero. Values beyond 32 bits saturate before the cut to the smaller width,
// which then keeps the low bits as the old integer conversion did.
int32_t toInt32(double value);
int16_t toInt16(double value);

inline int32_t argInt32(std::string_view text) { return toInt32(parseNumber(text)); }
inline int16_t argInt16(std::string_view text) { return toInt16(parseNumber(text)); }

// Plain decimal: optional "-", digits, no blanks, no leading zeros.
std::string formatInt(long long value);
// A real number with "." as decimal point and no trailing zeros ("0.02", "2", "-1.5").
std::string formatReal(double value);

}  // namespace mobi
