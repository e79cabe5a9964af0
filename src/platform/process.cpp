#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include "common/dospath.h"
#include "platform/qt_text.h"

namespace mobi::platform {

bool startProgram(std::string_view program, std::string_view parameters) {
  auto native = resolvePath(program);
  if (!native) return false;
  QStringList args;
  for (const QString& part : qtText(parameters).split(' ', Qt::SkipEmptyParts)) {
    // Arguments that name existing files are passed as native paths, so that a program started
    // with "INFO.TXT" finds "info.txt".
    std::string cp = fromQt(part);
    auto asPath = resolvePath(cp);
    if (asPath && std::filesystem::exists(*asPath))
      args << QString::fromStdString(asPath->string());
    else
      args << part;
  }
  return QProcess::startDetached(QString::fromStdString(native->string()), args);
}

}  // namespace mobi::platform
