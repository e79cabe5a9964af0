#include "platform/console_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mobi::platform {

namespace {

QtMessageHandler previousHandler = nullptr;
bool installed = false;

// Notices of the plugin and of Qt's set-up that say nothing the user could act on.
bool isPlatformNotice(const QString& message) {
  return message.startsWith(QLatin1String("This plugin does not support")) ||
         message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void filterNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && isPlatformNotice(message)) return;
  if (previousHandler) {
    previousHandler(type, context, message);
    return;
  }
  // Qt's own output, as its default handler writes it.
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool debugMessages() {
  const char* value = std::getenv("MOBI_DEBUG");
  return value && *value && std::strcmp(value, "0") != 0;
}

void quietPlatformNotices() {
  if (debugMessages() || installed) return;
  installed = true;
  previousHandler = qInstallMessageHandler(filterNotices);
}

}  // namespace mobi::platform
