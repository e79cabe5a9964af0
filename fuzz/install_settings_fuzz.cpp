// Feeds arbitrary bytes to the reading of INSTALL.INI, the settings a package brings along.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "install/install_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mobi::install::InstallSettings settings;
  mobi::install::readInstallSettingsText(settings, bytes);
  // Every value is a line of the input: none can be longer than the input itself.
  for (const auto& item : settings.items)
    if (item.name.size() > size + 18 || item.command.size() > size + 12) __builtin_trap();
  return 0;
}
