/*
 * Reads, writes and locates the editor's settings file. Reading goes from the file's text through
 * LineReader into an EditorSettings that starts with the defaults; writing builds the fixed list
 * of lines and hands it to writeFileSafely. The parser and the formatter must agree on the order
 * of the lines. locateEditorSettings picks the paths for both directions by testing whether the
 * program directory accepts a new file.
 */
#include "editor/model/editor_settings.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/dospath.h"
#include "common/numbers.h"
#include "editor/model/safe_file_write.h"

namespace fs = std::filesystem;

namespace mobi {

namespace {

// Hands out a text line by line as views into it, so the text must outlive the reader and the
// lines it returned.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : m_text(text) {}
  bool atEnd() const { return m_pos >= m_text.size(); }
  // The next line without its CR LF (or LF); empty at the end.
  std::string_view next() {
    if (atEnd()) return {};
    size_t end = m_text.find('\n', m_pos);
    if (end == std::string_view::npos) end = m_text.size();
    std::string_view line = m_text.substr(m_pos, end - m_pos);
    // Without a final LF this lands one past the size, which atEnd covers with >=. A text that
    // does end in LF yields no extra empty line.
    m_pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

// Whether a new file can be created in the directory; the probe is removed at once.
bool canCreateIn(const fs::path& directory) {
  std::error_code ec;
  if (!fs::is_directory(directory, ec)) return false;
  for (int i = 0; i < 8; ++i) {
    fs::path probe = directory / (".mobiedit-probe-" + std::to_string(i));
    // The "x" in the mode makes fopen fail when the name is taken, so the probe cannot overwrite
    // an existing file.
    if (std::FILE* f = std::fopen(probe.c_str(), "wbx")) {
      std::fclose(f);
      fs::remove(probe, ec);
      return true;
    }
    // A failed open with no such file present means the directory refuses new files. If the name
    // exists, the next number is tried, up to eight names.
    if (!fs::exists(probe, ec)) return false;
  }
  return false;
}

}  // namespace

std::optional<EditorSettings> parseEditorSettings(std::string_view text) {
  LineReader lines(text);
  if (lines.next() != kSettingsMagic) return std::nullopt;
  lines.next();  // version
  lines.next();  // "0"
  EditorSettings s;
  while (!lines.atEnd()) {
    std::string_view key = lines.next();
    if (key == "EOF") break;
    // The count does not steer the reading: both known sections take exactly two lines.
    lines.next();  // the count of values, read past as the format expects
    if (key == "PROJEKT") {
      s.projectPath = std::string(lines.next());
      // At the end of the text next() gives an empty line, so a file cut off after "PROJEKT"
      // yields empty paths and not the default name.
      s.secondPath = std::string(lines.next());
    } else if (key == "RASTER") {
      s.gridColour = argInt32(lines.next());
      int32_t index = argInt32(lines.next());
      s.gridIndex = index >= 0 && index <= 4 ? static_cast<int>(index) : 0;
    }
  }
  return s;
}

std::string formatEditorSettings(const EditorSettings& s) {
  // A line break inside a path would add a line and shift all later values, so CR and LF are
  // dropped.
  auto clean = [](std::string_view v) {
    std::string out;
    for (char c : v)
      if (c != '\r' && c != '\n') out += c;
    return out;
  };
  const std::vector<std::string> lines{std::string(kSettingsMagic),
                                       "VERSION 1.0",
                                       "0",
                                       "PROJEKT",
                                       "2",
                                       clean(s.projectPath),
                                       clean(s.secondPath),
                                       "RASTER",
                                       "2",
                                       formatInt(s.gridColour),
                                       formatInt(s.gridIndex),
                                       "EOF",
                                       "0"};
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::optional<EditorSettings> readEditorSettings(std::string_view path) {
  // An unreadable file and a wrong first line both end as nullopt; the caller cannot tell them
  // apart.
  std::optional<std::string> text = dosfs::readFile(path, dosfs::FileKind::Settings);
  if (!text) return std::nullopt;
  return parseEditorSettings(*text);
}

bool writeEditorSettings(std::string_view path, const EditorSettings& settings) {
  // The configuration directory may not exist yet on a first run.
  if (std::optional<fs::path> native = resolvePath(path)) {
    std::error_code ec;
    // The error code is not looked at; the result of the write below is what the caller learns.
    fs::create_directories(native->parent_path(), ec);
  }
  return writeFileSafely(path, formatEditorSettings(settings));
}

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string out(directory);
  if (out.empty()) return std::string(name);
  char last = out.back();
  if (last != '\\' && last != '/') {
    // Only a directory with "/" and without any "\" gets "/". "/home/u" becomes "/home/u/NAME",
    // while "C:" and mixed paths get "\".
    bool native = out.find('/') != std::string::npos && out.find('\\') == std::string::npos;
    out += native ? '/' : '\\';
  }
  return out + std::string(name);
}

SettingsLocation locateEditorSettings(std::string_view programDirectory,
                                      std::string_view configDirectory) {
  std::string besideProgram = joinPath(programDirectory, kSettingsFileName);
  std::optional<fs::path> programDir = resolvePath(programDirectory);
  if (programDir && canCreateIn(*programDir)) return {besideProgram, besideProgram};
  std::string inConfig = joinPath(configDirectory, kSettingsFileName);
  // Until the first write to the configuration directory, the file beside the program supplies the
  // values; afterwards the newer copy is read.
  std::string readPath = dosfs::fileExists(inConfig) ? inConfig : besideProgram;
  return {readPath, inConfig};
}

}  // namespace mobi
