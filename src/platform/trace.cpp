/*
 * Writes lines to a file that open() empties first, and turns Windows-1252 text into quoted UTF-8
 * fields. With no file open, line() does nothing. quote() gathers ordinary characters into a run
 * and converts them together, while escapes go straight to the result.
 */
#include "platform/trace.h"

#include "common/cp1252.h"

namespace mobi::platform {

Trace::~Trace() { close(); }

bool Trace::open(const std::string& nativePath) {
  close();
  m_file = std::fopen(nativePath.c_str(), "wb");
  return m_file != nullptr;
}

void Trace::line(std::string_view text) {
  if (!m_file) return;
  std::fwrite(text.data(), 1, text.size(), m_file);
  std::fputc('\n', m_file);
  // Flushed at once, so that a run that is killed still leaves everything it did.
  std::fflush(m_file);
}

void Trace::close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

std::string Trace::quote(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  std::string plain;
  auto flushPlain = [&] {
    out += toUtf8(plain);
    plain.clear();
  };
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    const char* escape = nullptr;
    switch (c) {
      case '"': escape = "\\\""; break;
      case '\\': escape = "\\\\"; break;
      case '\r': escape = "\\r"; break;
      case '\n': escape = "\\n"; break;
      case '\t': escape = "\\t"; break;
      default: break;
    }
    if (escape) {
      // The pending run goes out first, or the escape would overtake the characters before it.
      flushPlain();
      out += escape;
    } else if (b < 0x20 || b == 0x7F || isUndefinedCp1252(b)) {
      flushPlain();
      out += "\\x";
      // The high half of the byte comes first: 0x1F gives \x1F.
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else {
      plain += c;
    }
  }
  flushPlain();
  out += '"';
  return out;
}

}  // namespace mobi::platform
