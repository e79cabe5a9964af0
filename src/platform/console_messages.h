#pragma once
// What the programs leave on the console. The libraries below us (the window system's plugin,
// the sound system) tell about things a user can do nothing about; those notices are kept off
// the console unless MOBI_DEBUG is set, and what matters is said once, in German.

namespace mobi::platform {

// MOBI_DEBUG is set to anything but "" or "0".
bool debugMessages();

// Filters Qt's notices about what the window-system plugin cannot do; call before the
// application object exists.
void quietPlatformNotices();

}  // namespace mobi::platform
