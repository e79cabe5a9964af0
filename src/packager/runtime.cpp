#include "packager/runtime.h"

#include <array>
#include <filesystem>
#include <set>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "packager/elf_runpath.h"
#include "platform/bundled_runtime.h"
#include "platform/media_module.h"
#include "platform/printer.h"

namespace fs = std::filesystem;

namespace mobi::packager {

namespace {

// Sonames up to their first "." (or the prefix, for the families listed with a trailing "-").
constexpr std::array kDesktopLibraries = {
    // The C library and its companions, which the compilers' runtime belongs to.
    "ld-linux-x86-64", "ld-linux-aarch64", "linux-vdso", "libc", "libm", "libdl", "libpthread",
    "librt", "libresolv", "libutil", "libmvec", "libanl", "libstdc++", "libgcc_s",
    // The X11 client libraries, XCB and its protocol extensions, and the keyboard tables.
    "libX11", "libX11-xcb", "libXau", "libXdmcp", "libXext", "libXrender", "libXfixes", "libXi",
    "libXrandr", "libXcursor", "libXinerama", "libxcb", "libxcb-render", "libxcb-shm",
    "libxcb-xfixes", "libxcb-randr", "libxcb-shape", "libxcb-sync", "libxcb-xkb", "libxcb-glx",
    "libxcb-present", "libxcb-dri2", "libxcb-dri3", "libxcb-xinput", "libxkbcommon",
    "libxkbcommon-x11",
    // The Wayland client libraries.
    "libwayland-client", "libwayland-cursor", "libwayland-egl",
    // OpenGL and what drives it.
    "libGL", "libGLX", "libGLdispatch", "libEGL", "libOpenGL", "libGLESv2", "libgbm", "libdrm",
    // Fonts and sound output.
    "libfontconfig", "libfreetype", "libasound"};

constexpr std::array kPlatformPlugins = {"libqxcb.so", "libqoffscreen.so",
                                         "libqwayland-generic.so"};

std::string stem(std::string_view soname) {
  std::string name = fileNameOf(soname);
  size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A library whose runpath names a directory of the system is carried as a copy that looks
// beside itself instead.
std::string withOwnRunpath(const std::string& library, const std::string& staging) {
  std::optional<std::string> bytes = dosfs::readFile(dosfs::fromNative(library));
  if (!bytes) return library;
  std::string runpath = elfRunpath(*bytes);
  if (runpath.empty() || runpath == "$ORIGIN" || !pointRunpathAtOrigin(*bytes)) return library;
  dosfs::makeDirectory(staging);
  std::string copy = staging + "/" + fileNameOf(library);
  return dosfs::writeFile(copy, *bytes) ? copy : library;
}

}  // namespace

bool isDesktopLibrary(std::string_view soname) {
  std::string s = stem(soname);
  for (std::string_view name : kDesktopLibraries)
    if (s == name) return true;
  return false;
}

std::vector<std::string> neededLibraries(const std::string& object,
                                         std::vector<std::string>& missing) {
  std::vector<std::string> paths;
  std::optional<std::string> out = platform::programOutput("ldd", {object});
  if (!out) {
    missing.push_back(object);
    return paths;
  }
  size_t pos = 0;
  while (pos < out->size()) {
    size_t end = out->find('\n', pos);
    std::string line = out->substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? out->size() : end + 1;
    size_t arrow = line.find("=>");
    if (arrow == std::string::npos) continue;
    std::string name = trimmed(line.substr(0, arrow));
    while (!name.empty() && name.front() == '\t') name.erase(0, 1);
    std::string rest = trimmed(line.substr(arrow + 2));
    if (rest.starts_with("not found")) {
      if (!isDesktopLibrary(name)) missing.push_back(name);
      continue;
    }
    size_t paren = rest.find(" (");
    std::string path = paren == std::string::npos ? rest : rest.substr(0, paren);
    if (path.empty() || isDesktopLibrary(name)) continue;
    // Kept under the name the loader looks for, whatever file the link points to.
    paths.push_back((fs::path(path).parent_path() / name).string());
  }
  return paths;
}

Runtime gatherRuntime(const PackagePlaces& places) {
  Runtime runtime;
  std::vector<std::string> objects;
  for (std::string_view program : {kPlayerProgram, kInstallerProgram})
    if (auto native = resolvePath(places.inProgram(program)); native && fs::exists(*native))
      objects.push_back(native->string());
  // The player loads its media libraries at the first media command and its print libraries at
  // the first print dialog, each from a module of its own.
  std::set<std::string> modules;
  for (const char* file : {platform::kMediaModuleFile, platform::kPrintModuleFile})
    if (auto native = resolvePath(places.inProgram(file)); native && fs::exists(*native)) {
      objects.push_back(native->string());
      modules.insert(objects.back());
    }
  fs::path plugins = fs::path(platform::qtPluginDirectory()) / "platforms";
  std::error_code ec;
  for (const char* plugin : kPlatformPlugins)
    if (fs::is_regular_file(plugins / plugin, ec)) objects.push_back((plugins / plugin).string());

  std::set<std::string> names;
  auto carry = [&](const std::string& path) {
    if (names.insert(fileNameOf(path)).second) runtime.files.push_back(path);
  };
  std::string staging = places.inTemporary(kRuntimeStaging);
  std::vector<std::string> missing;
  for (const std::string& object : objects) {
    if (object.find("/platforms/") != std::string::npos || modules.count(object)) carry(object);
    for (const std::string& library : neededLibraries(object, missing))
      carry(withOwnRunpath(library, staging));
  }
  fs::path translation = fs::path(platform::qtTranslationDirectory()) / "qtbase_de.qm";
  if (fs::is_regular_file(translation, ec)) carry(translation.string());
  // Arial and the other faces of the old platform stand for Liberation Sans; it must be there
  // where the audience's machine has no fonts at all.
  for (const char* font : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
    fs::path path = fs::path("/usr/share/fonts/truetype/liberation") / font;
    if (fs::is_regular_file(path, ec))
      carry(path.string());
    else
      missing.push_back(font);
  }
  std::string soundFont = platform::soundFontPath();
  if (!soundFont.empty()) carry(soundFont);
  for (const std::string& m : missing) runtime.problem += (runtime.problem.empty() ? "" : ", ") + m;
  if (!runtime.problem.empty())
    runtime.problem = fromUtf8("Für die Laufzeitumgebung fehlt: ") + runtime.problem;
  return runtime;
}

}  // namespace mobi::packager
