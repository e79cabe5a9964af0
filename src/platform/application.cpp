#include "platform/application.h"

#include <QApplication>

#include "platform/dialogs.h"

namespace mobi::platform {

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv, const std::string& name) {
  m_impl = std::make_unique<Impl>(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(name));
  setDialogCaption(name);
}

Application::~Application() = default;

}  // namespace mobi::platform
