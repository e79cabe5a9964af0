/*
 * Keeps the registered windows by number in a table of the live context.
 */
#include "platform/window_registry.h"

#include <map>

#include "platform/context_access.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {
struct WindowTable {
  std::map<int, RegisteredWindow> windows;
};
std::map<int, RegisteredWindow>& windows() {
  return detail::liveContext().table<WindowTable>().windows;
}
}  // namespace

void registerWindow(int number, const RegisteredWindow& window) { windows()[number] = window; }

void unregisterWindow(int number) { windows().erase(number); }

// The pointer leads into the map: it holds until the number is unregistered, and registering that
// number again overwrites the entry behind it.
const RegisteredWindow* registeredWindow(int number) {
  auto it = windows().find(number);
  return it == windows().end() ? nullptr : &it->second;
}

}  // namespace mobi::platform
