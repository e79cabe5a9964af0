#pragma once
// Platform-private view of fonts: the QFont behind a Font and the Windows-1252 to QString
// conversion that text drawing uses. Only code in src/platform includes this header.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/font.h"

namespace mobi::platform {

struct Font::Impl {
  QFont font;
  QFontMetrics fontMetrics;
  FontDescription description;
  FontMetrics metrics;
  bool system = false;
  // Widths already measured: a repaint measures the same words of the same texts again, and
  // shaping a text costs far more than drawing it.
  mutable std::unordered_map<std::string, int> widths;
};

const QFont& qFont(const Font& font);
const QFontMetrics& qFontMetrics(const Font& font);

// Windows-1252 bytes to a QString, one character per byte.
QString qStringFromCp1252(std::string_view text);

}  // namespace mobi::platform
