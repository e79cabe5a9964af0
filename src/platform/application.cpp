#include "platform/application.h"

#include <QApplication>
#include <filesystem>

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

std::string Application::programDirectory() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

}  // namespace mobi::platform
