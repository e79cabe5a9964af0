#pragma once
// Platform-private: the Qt side of the window registry.

class QWidget;
class QMenuBar;

namespace mobi::platform {

struct RegisteredWindow {
  QWidget* client = nullptr;  // the client area; controls are its children
  QWidget* frame = nullptr;   // the top-level window, where a menu bar goes (may equal client)
  // Installs or removes (nullptr) the window's menu bar; the window keeps its client size.
  void (*setMenuBar)(int number, QMenuBar* bar) = nullptr;
};

void registerWindow(int number, const RegisteredWindow& window);
void unregisterWindow(int number);
const RegisteredWindow* registeredWindow(int number);

}  // namespace mobi::platform
