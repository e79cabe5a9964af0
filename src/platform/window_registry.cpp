#include "platform/window_registry.h"

#include <map>

#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {
std::map<int, RegisteredWindow>& windows() {
  static std::map<int, RegisteredWindow> table;
  return table;
}
}  // namespace

void registerWindow(int number, const RegisteredWindow& window) { windows()[number] = window; }

void unregisterWindow(int number) { windows().erase(number); }

const RegisteredWindow* registeredWindow(int number) {
  auto it = windows().find(number);
  return it == windows().end() ? nullptr : &it->second;
}

}  // namespace mobi::platform
