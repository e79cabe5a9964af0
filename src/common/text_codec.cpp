/*
 * Swaps separators and control bytes in one pass, so a second pass restores commas and CR LF
 * pairs.
 */
#include "common/text_codec.h"

namespace mobi {

std::string decodeText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    switch (c) {
      case kEncodedComma: out += ','; break;
      case ',': out += kEncodedComma; break;
      case kEncodedLineBreak: out += "\r\n"; break;
      case '\n': out += kEncodedLineBreak; break;
      // In CR LF the LF alone yields the 0x1C.
      case '\r': break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace mobi
