#pragma once
// Registering the installed programs in a program group through the program-group service:
// the initiate, its wait of at most 5000 ms, CreateGroup, DeleteItem and AddItem for every item,
// the terminate.

#include <functional>
#include <string>
#include <vector>

#include "install/install_settings.h"
#include "platform/platform_context.h"

namespace mobi::install {

inline constexpr int kInitiateWaitMs = 5000;

struct Registration {
  std::string group;
  std::string directory;           // the installation directory, without a final "\"
  std::vector<ProgramItem> items;  // in table order; entries with a blank command are left out
  // From this entry on the items point into directory + "\DEMO" (the setup's examples); -1 for
  // none.
  int demoFrom = -1;
  // Called after each AddItem and before the terminate (the setup serves one message there).
  std::function<void()> afterAdd;
};

// The conversation state: 0 waiting, 1 acknowledged, 2 refused, 3 timed out.
enum class ConversationState { Waiting = 0, Acknowledged = 1, Refused = 2, TimedOut = 3 };

// Runs the exchange. An item whose program lies outside the installation directory is refused
// with a message and not sent. Returns the state after the initiate.
ConversationState registerProgramItems(platform::PlatformContext& context,
                                       const Registration& registration);

// The items of the installer's table, ready for registration.
Registration presentationRegistration(const InstallSettings& settings,
                                      const std::string& directory);

// Why an item command may not become a menu entry: its program, taken relative to the
// installation directory, lies outside it. Empty when it is fine.
std::string itemCommandRefusal(const std::string& directory, const std::string& command);

}  // namespace mobi::install
