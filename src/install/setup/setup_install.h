#pragma once
// The setup of the authoring system: its fixed settings, the files of its distribution and the
// "&Installieren" button, on the presentation installer's copy and registration mechanism.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "install/install_settings.h"
#include "install/run_install.h"

namespace mobi::install::setup {

inline constexpr int kSetupItemCount = 7;
// The items from this entry on are the examples, which lie in the DEMO directory.
inline constexpr int kFirstExampleItem = 3;

// The setup reads no settings file: these are its values.
struct SetupSettings {
  std::string titleLine1 = "ZEP - Mobilix";
  std::string titleLine2 = "Version 1.x";
  std::string defaultDirectory = "MOBIEDIT";
  std::string group = "ZEP - Multimedia - Anwendungen";
  std::array<ProgramItem, kSetupItemCount> items{{{"ZEP - Mobilix", "MOBIEDIT.EXE"}}};
};

// The setup's own program in the distribution, and its lower-case link.
inline constexpr std::string_view kSetupProgram = "MOBIGO.EXE";
inline constexpr std::string_view kSetupLink = "mobigo";
inline constexpr std::string_view kPlayer = "MOBIPLAY.EXE";
inline constexpr std::string_view kDemoDirectory = "DEMO";
inline constexpr std::string_view kExampleDirectory = "BEISPIEL";

// The files of the system stored compressed in the distribution, in their order.
const std::vector<std::string>& compressedDistributionFiles();
// The name a compressed file has in the distribution: its last character replaced by "_".
std::string compressedName(std::string_view name);
// Whether an entry of the distribution's directory is one of its plain files: the runtime the
// programs need, which lies beside the setup under its own names. The setup itself and the
// compressed files are not.
bool isPlainDistributionFile(std::string_view name);

// What the installation needs of its dialog besides the directory and the current file.
class SetupView : public InstallView {
 public:
  virtual bool examplesWanted() const = 0;
};

struct SetupState {
  SetupSettings settings;
  std::string sourceDirectory;  // ends in "\"
  bool quit = false;            // the program ends when the main loop sees it
  bool error = false;           // a copy failed
};

void runSetupInstall(platform::PlatformContext& context, SetupState& state, SetupView& view);

}  // namespace mobi::install::setup
