#include "platform/application.h"

#include <QApplication>

#include "platform/dialogs.h"
#include "platform/program_icon_qt.h"

namespace mobi::platform {

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv, const std::string& name) {
  m_impl = std::make_unique<Impl>(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  QApplication::setWindowIcon(programIcon());
  setDialogCaption(name);
}

Application::~Application() = default;

}  // namespace mobi::platform
