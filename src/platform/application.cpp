#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/system_dirs.h"
#include "platform/bundled_runtime.h"
#include "platform/console_messages.h"
#include "platform/dialogs.h"
#include "platform/program_icon_qt.h"

namespace mobi::platform {

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
  QTranslator german;
};

Application::Application(int& argc, char** argv, const std::string& name) {
  useBundledPlatformPlugins();
  quietPlatformNotices();
  m_impl = std::make_unique<Impl>(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  QApplication::setWindowIcon(programIcon());
  // The programs speak German whatever the user's locale is, and so do Qt's own dialogs (file
  // chooser, printer dialog) when the translations are installed.
  // A package carries the translation beside the program.
  if (m_impl->german.load(QStringLiteral("qtbase_de"),
                          QString::fromStdString(programDirectory())) ||
      m_impl->german.load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&m_impl->german);
  addBundledFonts();
  setDialogCaption(name);
}

Application::~Application() = default;

}  // namespace mobi::platform
