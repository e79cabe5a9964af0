/*
 * Finds a soundfont by trying sources in a fixed order: the setting, the environment variable, the
 * program's directory, well-known system files, then whatever the system directories hold. The
 * first two are final: if one is given but names no regular file, the result is empty and the
 * search does not go on.
 */
#include "platform/sound_font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/system_dirs.h"

namespace mobi::platform {

std::string findSoundFont(const std::string& setting) {
  std::error_code ec;
  // With ec, a missing path gives false and does not throw.
  auto usable = [&](const std::string& p) {
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
  };
  if (!setting.empty()) return usable(setting) ? setting : std::string();
  if (const char* env = std::getenv("MOBI_SOUNDFONT"); env && *env)
    return usable(env) ? std::string(env) : std::string();
  // A package carries its soundfont beside the player.
  std::vector<std::string> beside;
  for (const auto& entry : std::filesystem::directory_iterator(programDirectory(), ec)) {
    std::string ext = entry.path().extension().string();
    if ((ext == ".sf2" || ext == ".SF2") && usable(entry.path().string()))
      beside.push_back(entry.path().string());
  }
  // Directory order is unspecified, so sorting keeps the choice the same from run to run.
  std::sort(beside.begin(), beside.end());
  if (!beside.empty()) return beside.front();
  // The order is the preference: the first one present wins.
  for (const char* p :
       {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
    if (usable(p)) return p;
  }
  std::vector<std::string> found;
  for (const char* dir : {"/usr/share/sounds/sf2", "/usr/share/soundfonts"}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".sf2" && usable(entry.path().string()))
        found.push_back(entry.path().string());
    }
  }
  // Full paths are compared, so a file in /usr/share/soundfonts comes before one in
  // /usr/share/sounds/sf2, although that directory is read first.
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

}  // namespace mobi::platform
