#pragma once
// The editor settings file MOBIEDIT.CFG: 13 lines ended by CR LF with the current project and
// the grid. It lives beside the program, or in the user's configuration directory when the
// program directory cannot be written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mobi {

inline constexpr std::string_view kSettingsFileName = "MOBIEDIT.CFG";
inline constexpr std::string_view kSettingsMagic = "ZEP-FILEFORMAT";

struct EditorSettings {
  std::string projectPath = "NONAME.PRJ";
  std::string secondPath;  // kept and written back unchanged
  int32_t gridColour = 8421504;
  int gridIndex = 0;  // 0 to 4
  bool operator==(const EditorSettings&) const = default;
};

// Reads the lines of a settings file: nullopt unless the first line is "ZEP-FILEFORMAT". Values
// not in the file keep the defaults; a grid index outside 0 to 4 reads as 0.
std::optional<EditorSettings> parseEditorSettings(std::string_view text);
// Exactly the 13 lines.
std::string formatEditorSettings(const EditorSettings& settings);

std::optional<EditorSettings> readEditorSettings(std::string_view path);
bool writeEditorSettings(std::string_view path, const EditorSettings& settings);

// Where the settings are read and written. The program directory is used when a file can be
// created there; otherwise writing goes to the configuration directory, and reading takes the
// file there when it exists, else the one beside the program.
struct SettingsLocation {
  std::string readPath;
  std::string writePath;
};
SettingsLocation locateEditorSettings(std::string_view programDirectory,
                                      std::string_view configDirectory);

// A directory and a file name joined with the separator the directory uses.
std::string joinPath(std::string_view directory, std::string_view name);

}  // namespace mobi
