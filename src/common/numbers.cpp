#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace mobi {

namespace {

double parseRadix(std::string_view s, size_t i, int radix) {
  double value = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double parseNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i >= s.size()) return 0;
  char c = s[i];
  if (c == '$') return parseRadix(s, i + 1, 16);
  if (c == '%') return parseRadix(s, i + 1, 2);
  if (c == '&' && i + 1 < s.size()) {
    switch (s[i + 1]) {
      case 'H':
      case 'h': return parseRadix(s, i + 2, 16);
      case 'X':
      case 'x': return parseRadix(s, i + 2, 2);
      case 'O':
      case 'o':
      case 'Q':
      case 'q': return parseRadix(s, i + 2, 8);
      default: return 0;
    }
  }
  // Decimal: [sign] digits [. digits] [e|E [sign] digits], built by hand so that no locale and no
  // "inf"/"nan"/hex-float spelling of the C library can slip in.
  double sign = 1;
  if (c == '+' || c == '-') {
    if (c == '-') sign = -1;
    ++i;
  }
  // The digits are gathered and converted in one correctly rounded step, so that a number
  // written with formatReal reads back to the very same value.
  std::string digits;
  bool any = false;
  while (i < s.size() && isDigit(s[i])) {
    digits += s[i];
    ++i;
    any = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    int fractionDigits = 0;
    bool point = false;
    while (i < s.size() && isDigit(s[i])) {
      if (fractionDigits < 30) {
        if (!point) digits += '.';
        point = true;
        digits += s[i];
        ++fractionDigits;
      }
      ++i;
      any = true;
    }
  }
  if (!any) return 0;
  if (digits.empty() || digits[0] == '.') digits.insert(digits.begin(), '0');
  int exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    int esign = 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      if (s[j] == '-') esign = -1;
      ++j;
    }
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) {
        if (exponent < 10000) exponent = exponent * 10 + (s[j] - '0');
        ++j;
      }
      exponent *= esign;
    }
  }
  if (exponent != 0) digits += 'e' + std::to_string(exponent);
  double value = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as the largest number, too small as zero.
    size_t point = std::min(digits.find_first_of(".e"), digits.size());
    size_t first = std::min(digits.find_first_not_of('0'), point);
    long magnitude = static_cast<long>(point - first) + exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
  }
  if (!std::isfinite(value)) value = std::numeric_limits<double>::max();
  return sign * value;
}

int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}

int16_t toInt16(double value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(toInt32(value))));
}

std::string formatInt(long long value) { return std::to_string(value); }

std::string formatReal(double value) {
  if (value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  // to_chars ignores the locale, which Qt sets from the environment.
  // At most ten decimals and fifteen significant digits: every such text reads back to a number
  // that is written as the same text again.
  int integerDigits = 0;
  for (double a = std::fabs(value); a >= 1 && integerDigits < 400; a /= 10) ++integerDigits;
  int decimals = std::clamp(15 - integerDigits, 0, 10);
  char buffer[400];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string s(buffer, result.ptr);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative value has no digit left: zero has no sign.
  if (s == "-0") return "0";
  return s;
}

}  // namespace mobi
