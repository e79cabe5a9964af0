#pragma once
// Platform-private view of fonts: the QFont behind a Font and the Windows-1252 to QString
// conversion that text drawing uses. Only code in src/platform includes this header.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string_view>

#include "platform/font.h"

namespace mobi::platform {

struct Font::Impl {
  QFont font;
  QFontMetrics fontMetrics;
  FontDescription description;
  FontMetrics metrics;
  bool system = false;
};

const QFont& qFont(const Font& font);
const QFontMetrics& qFontMetrics(const Font& font);

// Windows-1252 bytes to a QString, one character per byte.
QString qStringFromCp1252(std::string_view text);

}  // namespace mobi::platform
