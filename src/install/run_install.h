#pragma once
// The "&Installieren" button: prepares the installation directory, copies the diskettes until
// the end marker has arrived, registers the program group and tells the user how it went.

#include <string>
#include <string_view>

#include "install/install_settings.h"
#include "platform/platform_context.h"

namespace mobi::install {

// What the installation needs of its dialog.
class InstallView {
 public:
  virtual ~InstallView() = default;
  virtual std::string directoryField() const = 0;
  virtual void showCurrentFile(const std::string& text) = 0;
};

struct InstallerState {
  InstallSettings settings;
  std::string sourceDirectory;  // ends in "\"
  bool quit = false;            // the program ends when the main loop sees it
  bool abort = false;           // a copy failed or the user gave up
};

inline constexpr const char* kEndMarker = "FERTIG.TXT";

// The final warning after a failure (Windows-1252).
std::string installWarningText();
std::string installSuccessText();

void runInstall(platform::PlatformContext& context, InstallerState& state, InstallView& view);

// Creates the directory and the missing ones above it; false when it is not there afterwards.
bool makeDirectories(const std::string& dosPath);

}  // namespace mobi::install
