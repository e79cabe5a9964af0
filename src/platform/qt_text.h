#pragma once
// Platform-private: Windows-1252 text to and from QString, the one crossing point for Qt.

#include <QString>
#include <string>
#include <string_view>

#include "common/cp1252.h"

namespace mobi::platform {

inline QString qtText(std::string_view cp1252) { return QString::fromStdString(toUtf8(cp1252)); }

inline std::string fromQt(const QString& text) { return fromUtf8(text.toStdString()); }

}  // namespace mobi::platform
