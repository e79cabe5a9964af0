#pragma once
// Where the General MIDI soundfont is: what a setting names, MOBI_SOUNDFONT, a soundfont beside
// the programs (a package carries one), or the usual places of the system. Outside the media
// module, so that the packager finds it without loading the synthesizer.

#include <string>

namespace mobi::platform {

// Empty when none exists.
std::string findSoundFont(const std::string& setting);

}  // namespace mobi::platform
