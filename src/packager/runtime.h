#pragma once
// The runtime a package carries so that it plays on a machine without our system: the
// libraries of the player and the installer that a typical desktop does not have, found with
// the dynamic loader's own lookup, Qt's platform plugins and their libraries, Qt's German
// translation, a font and the soundfont. Everything lies flat beside the programs, which find
// the libraries through their runpath ($ORIGIN).

#include <string>
#include <string_view>
#include <vector>

#include "packager/packing_run.h"

namespace mobi::packager {

// Where copies of libraries with a system runpath are kept, in the temporary directory.
inline constexpr std::string_view kRuntimeStaging = "MOBIRUNT";

// The libraries every Linux desktop has, which the runtime leaves out: the C library and its
// companions, the X11 and Wayland client libraries, OpenGL, fontconfig and freetype, ALSA.
bool isDesktopLibrary(std::string_view soname);

struct Runtime {
  std::vector<std::string> files;  // native paths, each a distinct file name
  std::string problem;             // German, empty when the runtime is complete
};

// The runtime of the programs in the program directory: the player, and the installer when it
// is there.
Runtime gatherRuntime(const PackagePlaces& places);

// The libraries a program or library needs, as the loader finds them ("name => path" lines of
// ldd); names it cannot find are returned as problems.
std::vector<std::string> neededLibraries(const std::string& object,
                                         std::vector<std::string>& missing);

}  // namespace mobi::packager
