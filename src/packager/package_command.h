#pragma once
// The project assistant without its window, for authors who build by script: the check, the
// build compile, the packing run and the copy step, with progress on standard output and what
// the assistant would show in a message box on standard error.

#include <string>

#include "packager/assistant_values.h"

#include "platform/platform_context.h"

namespace mobi::packager {

struct PackageRequest {
  std::string project;  // the .PRJ file
  AssistantValues values;
  bool installerGiven = false;  // otherwise the installer texts come from the project
  std::string target;           // "A:", "B:" or a directory
  bool runtime = true;
};

// Returns the exit code: 0 when the package is complete on the target, 1 with the reason.
int runPackageCommand(platform::PlatformContext& context, const PackageRequest& request);

// Prints each finding of the check on one line; 1 when there is any (or the project cannot be
// compiled), 0 otherwise.
int runCheckCommand(platform::PlatformContext& context, const PackageRequest& request);

}  // namespace mobi::packager
