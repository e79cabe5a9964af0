#pragma once
// A package that plays anywhere carries the player's libraries, Qt's platform plugins, its
// translation, a font and a soundfont flat beside the programs. The programs find the
// libraries through their runpath; this is how they find the rest, and how the packager learns
// where the system keeps those files.

#include <optional>
#include <string>
#include <vector>

namespace mobi::platform {

// Before the application object exists: when platform plugins lie beside the program, Qt takes
// them from there (unless the user named a plugin directory).
void useBundledPlatformPlugins();
// Once it exists: the fonts beside the program join the font database, so that texts show on
// a machine without fonts of its own.
void addBundledFonts();

// Where this program's Qt keeps its plugins and its translations.
std::string qtPluginDirectory();
std::string qtTranslationDirectory();

// The General MIDI soundfont the player would use here; empty when there is none.
std::string soundFontPath();

// Runs a program (no shell) and returns what it wrote to standard output, or nothing when it
// could not run or did not end within the time.
std::optional<std::string> programOutput(const std::string& program,
                                         const std::vector<std::string>& arguments,
                                         int timeoutMs = 30000);

}  // namespace mobi::platform
