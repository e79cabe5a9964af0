#pragma once
// The project list: the record string of slot 50 and of the project file. It holds the
// properties record, the sheet paths in run order and at most one "MENU=" record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mobi {

inline constexpr std::string_view kPropertiesKey = "PROJEKTEIGENSCHAFTEN=";
inline constexpr std::string_view kMenuKey = "MENU=";
inline constexpr std::string_view kNewProjectList = "PROJEKTEIGENSCHAFTEN=0,0,0,NONAME,1,0,0";
inline constexpr std::string_view kNewProjectPath = "NONAME.PRJ";

// A record that is not blank and contains neither key (compared in upper case).
bool isSheetPath(std::string_view record);
// The sheet paths in order.
std::vector<std::string> sheetPaths(std::string_view projectList);

// Appends the path when no sheet path of the list equals it; returns whether it was added.
bool addSheetPath(std::string& projectList, std::string_view path);
// Removes every sheet path equal to the path and appends it at the end.
void moveSheetPathToEnd(std::string& projectList, std::string_view path);

// The entries of the size list of the properties dialog.
enum class WindowSizeEntry : int32_t {
  FullSize = 0,    // "volle Größe": the screen size
  FreeFormat = 1,  // "freies Format": width and height fields
  Vga = 2,         // "640 x 480"
  Svga = 3,        // "800 x 600"
  Xga = 4,         // "1024 x 768"
};
inline constexpr int kMinimumWindowSide = 100;

struct ProjectProperties {
  int32_t width = 0;
  int32_t height = 0;
  int32_t size = 0;
  std::string title = "NONAME";
  bool scrollBars = true;
  bool titleBar = false;
  bool closeBox = false;
  bool operator==(const ProjectProperties&) const = default;
};

struct WindowSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The fields of the properties record found in the list (a new project's values when none).
ProjectProperties readProjectProperties(std::string_view projectList);
// "PROJEKTEIGENSCHAFTEN=" width, height, size, title, scroll bars, title bar, close box, width
// and height raised to at least 100.
std::string buildPropertiesRecord(const ProjectProperties& properties);
// Removes the old properties record and appends the new one.
void storeProjectProperties(std::string& projectList, const ProjectProperties& properties);
// The width and height the dialog shows for a size entry; unknown entries show the fields.
WindowSize windowSizeFor(int32_t size, const ProjectProperties& properties, WindowSize screen);
// The same when the author picks an entry: each side below 100 raised to 100.
WindowSize windowSizeForChosenEntry(int32_t size, const ProjectProperties& properties,
                                    WindowSize screen);

// One row of the presentation menu: a title, or an entry of the title above when the text
// begins with "- ".
struct MenuRow {
  std::string text;
  std::string action;  // an action text, empty for a row without action
  bool operator==(const MenuRow&) const = default;
};

// Rows of a "MENU=" record: the text after the key cut at every "}|", the rest ignored.
std::vector<MenuRow> readMenuRecord(std::string_view record);
// "MENU=" and text "{" action "}|" for each row.
std::string buildMenuRecord(const std::vector<MenuRow>& rows);

}  // namespace mobi
