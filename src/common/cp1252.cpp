/*
 * Converts between Windows-1252 and UTF-8 through single Unicode code points, and holds the byte
 * rules for case and blanks. Both directions use the same table, one by index and the other by
 * search, which keeps them inverse to each other. Bytes are handled as unsigned char, because a
 * plain char may be signed and would make values from 0x80 negative.
 */
#include "common/cp1252.h"

namespace mobi {

namespace {

// Unicode code points of 0x80-0x9F; 0 marks the bytes the code page leaves undefined.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Outside 0x80-0x9F the byte is its own code point. 0x80 gives 0x20AC, while 0x81 finds a 0 and
// stays 0x81.
char32_t codePoint(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) {
    char32_t cp = kHighTable[b - 0x80];
    return cp ? cp : b;
  }
  return b;
}

// The size of the code point chooses one to four bytes: 0x20AC takes three, 0xE2 0x82 0xAC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char fromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // Code point 0 has already returned above, so it cannot match the zeros that mark undefined
  // bytes.
  for (int i = 0; i < 32; ++i) {
    if (kHighTable[i] == cp) return static_cast<char>(0x80 + i);
  }
  // Only the undefined bytes come back as C1 controls. Code point 0x80 becomes "?", since byte
  // 0x80 stands for 0x20AC.
  if (cp >= 0x80 && cp < 0xA0 && isUndefinedCp1252(static_cast<unsigned char>(cp)))
    return static_cast<char>(cp);
  return '?';
}

}  // namespace

char upperChar(char c) {
  auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE)) return static_cast<char>(b ^ 0x20);
  return c;
}

std::string upperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = upperChar(c);
  return out;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

bool isUndefinedCp1252(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string toUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (char c : cp1252) appendUtf8(out, codePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      len = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // Checked before the loop, so a sequence cut off at the end of the text is never read past it.
    bool valid = i + len <= utf8.size();
    for (size_t k = 1; valid && k < len; ++k) {
      auto cb = static_cast<unsigned char>(utf8[i + k]);
      if ((cb & 0xC0) != 0x80)
        valid = false;
      else
        cp = (cp << 6) | (cb & 0x3F);
    }
    // Skips just one byte, so a valid character right after a broken lead byte survives: 0xC3
    // followed by "A" gives "?A".
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    out += fromCodePoint(cp);
    i += len;
  }
  return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // Upper-casing maps one byte to one byte, so texts of different length cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperChar(a[i]) != upperChar(b[i])) return false;
  return true;
}

}  // namespace mobi
