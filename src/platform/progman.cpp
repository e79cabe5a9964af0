/*
 * Turns bracketed command texts into freedesktop menu files. initiate has to come first: it
 * creates and checks the directories and forgets the active group. execute then parses the whole
 * text before it runs anything, so a malformed text changes no file. CreateGroup sets the active
 * group that DeleteItem and AddItem work on, and each of these commands ends by rebuilding the
 * group's menu file from the .desktop files present. The file names are therefore the record of
 * which items belong to which group. Changes to files pass through writeEntry and removeEntry,
 * which report them.
 */
#include "platform/progman.h"

#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/context_access.h"
#include "platform/program_icon_qt.h"
#include "platform/staged_file.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace mobi::platform {

namespace {

// An unset and an empty HOME both give "/", so the fallback paths built below it don't start from
// an empty string.
std::string homeDirectory() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/";
}

// An XDG base directory from the environment; relative values are invalid and ignored.
std::string baseDirectory(const char* variable, const char* fallbackBelowHome) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  return (fs::path(homeDirectory()) / fallbackBelowHome).string();
}

// The letters of a name for file names: a-z and 0-9, umlauts spelled out, the rest as "-".
std::string slug(std::string_view cp1252) {
  // "Groß & Übung 2" becomes "gross-uebung-2". Different names can give the same result: "A b" and
  // "A-b" both become "a-b" and so share one file.
  std::string out;
  for (unsigned char c : cp1252) {
    std::string piece;
    if (c >= 'A' && c <= 'Z')
      piece = static_cast<char>(c + 32);
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      piece = static_cast<char>(c);
    else if (c == 0xC4 || c == 0xE4)
      piece = "ae";
    else if (c == 0xD6 || c == 0xF6)
      piece = "oe";
    else if (c == 0xDC || c == 0xFC)
      piece = "ue";
    else if (c == 0xDF)
      piece = "ss";
    else
      piece = "-";
    // A run of other characters leaves a single "-", and none is put at the start; the loop below
    // takes off the one at the end.
    if (piece == "-" && (out.empty() || out.back() == '-')) continue;
    out += piece;
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // A name without any letter or digit, such as "!!!", still needs a non-empty file name.
  return out.empty() ? "eintrag" : out;
}

// A string value of a desktop entry: control characters dropped, "\" escaped.
std::string entryValue(std::string_view cp1252) {
  std::string out;
  for (unsigned char c : cp1252) {
    // A line break kept here would end the value and let the rest of the name be read as further
    // keys of the entry.
    if (c < 0x20 || c == 0x7F) continue;
    if (c == '\\') out += '\\';
    out += static_cast<char>(c);
  }
  return toUtf8(out);
}

// One argument of an Exec line (UTF-8): quoted when it holds a reserved character, with the
// characters that quoting leaves special escaped; "%" doubled so that it is no field code.
std::string execArgument(const std::string& utf8) {
  static const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string body;
  // An empty argument is written as "" since it would otherwise vanish from the line.
  bool quote = utf8.empty();
  for (char c : utf8) {
    if (kReserved.find(c) != std::string::npos) quote = true;
    if (c == '%') {
      body += "%%";
    } else if (c == '"' || c == '`' || c == '$' || c == '\\') {
      // These four characters are also in kReserved, so the backslash ends up inside quotes: a$b
      // becomes "a\$b". "%" is not reserved, so 50% becomes 50%% without quotes.
      body += '\\';
      body += c;
    } else {
      body += c;
    }
  }
  return quote ? "\"" + body + "\"" : body;
}

// The Exec value is a string too, so every backslash of the quoted line is escaped once more.
std::string execValue(const std::string& line) {
  std::string out;
  for (char c : line) {
    // Must run after execArgument, on the finished line: \$ becomes \\$, and reading the value as
    // a string turns it back into \$ before the quoting is undone.
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Splits "[A(x,y)][B(z)]" into commands and their arguments; double quotes keep commas.
struct ParsedCommand {
  std::string name;
  std::vector<std::string> args;
};

// Appends to out and returns false for a character other than a blank between commands, a missing
// ")]", an unclosed quote, or a text with no command. After false, out may hold the commands read
// so far, so the caller has to discard it. Example: [AddItem(C:\A.EXE,"x, y")] gives the arguments
// C:\A.EXE and x, y.
bool parseCommands(std::string_view text, std::vector<ParsedCommand>& out) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    if (text[i] != '[') return false;
    size_t open = text.find('(', i);
    // Only a first guess at the end: a quoted argument may itself hold ")]", so the scan below
    // sets close again.
    size_t close = text.find(")]", i);
    ParsedCommand cmd;
    if (close == std::string_view::npos) return false;
    if (open == std::string_view::npos || open > close) {
      cmd.name = std::string(text.substr(i + 1, close - i - 1));
    } else {
      cmd.name = std::string(text.substr(i + 1, open - i - 1));
      std::string arg;
      bool quoted = false;
      size_t k = open + 1;
      for (; k < text.size(); ++k) {
        char c = text[k];
        if (c == '"') {
          quoted = !quoted;
        } else if (!quoted && c == ',') {
          cmd.args.push_back(arg);
          arg.clear();
        } else if (!quoted && c == ')' && k + 1 < text.size() && text[k + 1] == ']') {
          // A ")" ends the command only when "]" follows, so an argument like "Demo (1)" keeps its
          // brackets without quotes.
          break;
        } else {
          arg += c;
        }
      }
      // The scan ran off the end, as it does when a quote is never closed.
      if (k >= text.size()) return false;
      // The last argument has no comma behind it. "()" therefore gives one empty argument, not an
      // empty list.
      cmd.args.push_back(arg);
      close = k;
    }
    out.push_back(std::move(cmd));
    i = close + 2;
  }
  return !out.empty();
}

// Missing parent directories are created too. An error in creating is not looked at by itself,
// because the test that follows decides. Adding a file to a directory takes search permission
// (X_OK) as well as write permission.
bool writableDirectory(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

MenuDirectories MenuDirectories::fromEnvironment() {
  fs::path data = baseDirectory("XDG_DATA_HOME", ".local/share");
  fs::path config = baseDirectory("XDG_CONFIG_HOME", ".config");
  // The values are matched by position, so their order must stay that of the members in
  // MenuDirectories.
  return {(data / "applications").string(), (data / "desktop-directories").string(),
          (config / "menus" / "applications-merged").string(), (data / "icons").string()};
}

std::string menuFileStem(std::string_view cp1252Name) { return "mobi-" + slug(cp1252Name); }

NativeCommand nativeCommandLine(std::string_view commandLine) {
  std::string_view line = trimBlanks(commandLine);
  // The longest program path first: an installation directory may hold blanks.
  for (size_t end = line.size(); end > 0; --end) {
    // Cuts only at a blank or at the end of the line. For "C:\MY APP\RUN.EXE /S A.TXT" the whole
    // line is tried, then the part up to "/S", then "C:\MY APP\RUN.EXE"; if that file exists, "/S
    // A.TXT" is left as the arguments.
    if (end < line.size() && line[end] != ' ') continue;
    std::string_view program = line.substr(0, end);
    if (!dosfs::fileExists(program)) continue;
    auto native = resolvePath(program);
    if (!native) continue;
    return {native->string(), trimmed(line.substr(end))};
  }
  return {};
}

ProgramManagerConversation::ProgramManagerConversation(MenuDirectories directories)
    : m_dirs(std::move(directories)) {
  // writeEntry and removeEntry call m_report without testing it, so it has to hold a function from
  // the start.
  m_report = [](char change, const std::string& nativePath) {
    trace(std::string("desktop ") + change + " " + Trace::quote(fromUtf8(nativePath)));
  };
}

bool ProgramManagerConversation::initiate(std::string_view application, std::string_view topic) {
  // Cleared first, so a refused initiate also ends a conversation that was open before.
  m_connected = false;
  if (!equalsIgnoreCase(application, "PROGMAN") || !equalsIgnoreCase(topic, "PROGMAN"))
    return false;
  for (const std::string& dir :
       {m_dirs.applications, m_dirs.desktopDirectories, m_dirs.mergedMenus, m_dirs.icons})
    if (!writableDirectory(dir)) return false;
  m_connected = true;
  // A new conversation has no active group; DeleteItem and AddItem fail until CreateGroup has run.
  m_group.clear();
  m_groupId.clear();
  return true;
}

void ProgramManagerConversation::terminate() { m_connected = false; }

bool ProgramManagerConversation::execute(std::string_view commands) {
  if (!m_connected) return false;
  std::vector<ParsedCommand> parsed;
  if (!parseCommands(commands, parsed)) return false;
  bool all = true;
  // runCommand stands left of && so that it runs even after an earlier failure. A DeleteItem for
  // an item that isn't there makes the result false, but the AddItem behind it is still carried
  // out.
  for (const ParsedCommand& cmd : parsed) all = runCommand(cmd.name, cmd.args) && all;
  return all;
}

// Command names match in any case. An unknown command, or one without arguments, counts as failed;
// further arguments, such as the directory of CreateGroup, are ignored.
bool ProgramManagerConversation::runCommand(std::string_view name,
                                            const std::vector<std::string>& args) {
  if (equalsIgnoreCase(name, "CreateGroup") && !args.empty()) return createGroup(args[0]);
  if (equalsIgnoreCase(name, "DeleteItem") && !args.empty()) return deleteItem(args[0]);
  if (equalsIgnoreCase(name, "AddItem") && !args.empty())
    return addItem(args[0], args.size() > 1 ? args[1] : std::string());
  return false;
}

// Also serves to select a group that exists already: its files are written again, and writeMenu
// picks up the items it has. A blank name is refused and leaves the former group active.
bool ProgramManagerConversation::createGroup(const std::string& group) {
  if (trimBlanks(group).empty()) return false;
  m_group = group;
  m_groupId = menuFileStem(group);
  std::string text =
      "[Desktop Entry]\n"
      "Type=Directory\n"
      "Name=" +
      entryValue(group) + "\n";
  // The icon is optional: if it can't be written, the entry is still made, without an Icon line.
  if (writeIcon()) text += "Icon=" + entryValue(fromUtf8(m_iconName)) + "\n";
  if (!writeEntry((fs::path(m_dirs.desktopDirectories) / (m_groupId + ".directory")).string(),
                  text))
    return false;
  return writeMenu();
}

bool ProgramManagerConversation::deleteItem(const std::string& name) {
  if (m_groupId.empty()) return false;
  // Must build the same name as addItem. Item "Start" in group "Demo" is
  // "mobi-demo_start.desktop".
  fs::path file = fs::path(m_dirs.applications) / (m_groupId + "_" + slug(name) + ".desktop");
  std::error_code ec;
  // Looks at the link itself, so a symbolic link whose target is gone still counts as present and
  // can be removed.
  if (!fs::exists(fs::symlink_status(file, ec))) return false;
  if (!removeEntry(file.string())) return false;
  return writeMenu();
}

bool ProgramManagerConversation::addItem(const std::string& commandLine, const std::string& name) {
  if (m_groupId.empty()) return false;
  NativeCommand command = nativeCommandLine(commandLine);
  if (command.program.empty()) return false;
  fs::path program(command.program);
  // Without a name the item is called after its program, as the old shell did.
  std::string title = trimBlanks(name).empty() ? fromUtf8(program.stem().string()) : name;
  // The program path is native and goes in as it is, while the arguments are still Windows-1252
  // and are converted word by word.
  std::string exec = execArgument(program.string());
  std::string_view rest = command.arguments;
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    // Several blanks in a row give empty words, which are dropped.
    if (!word.empty()) exec += " " + execArgument(toUtf8(word));
    // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing away.
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=" +
      entryValue(title) + "\n" + "Exec=" + execValue(exec) + "\n" +
      "Path=" + entryValue(fromUtf8(program.parent_path().string())) + "\n" + "Terminal=false\n";
  if (writeIcon()) text += "Icon=" + entryValue(fromUtf8(m_iconName)) + "\n";
  // Adding an item whose title gives the same slug replaces the earlier entry.
  fs::path file = fs::path(m_dirs.applications) / (m_groupId + "_" + slug(title) + ".desktop");
  if (!writeEntry(file.string(), text)) return false;
  return writeMenu();
}

bool ProgramManagerConversation::writeMenu() {
  // The group's menu lists the entries of the group that are there now.
  std::vector<std::string> entries;
  std::error_code ec;
  // slug never yields "_", so the prefix marks exactly where the group's name ends: "mobi-a_" does
  // not match the items of group "A B", which start with "mobi-a-b_".
  const std::string prefix = m_groupId + "_";
  for (fs::directory_iterator it(m_dirs.applications, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string file = it->path().filename().string();
    if (file.starts_with(prefix) && file.ends_with(".desktop")) entries.push_back(file);
  }
  // Directory order is unspecified; sorting gives the same menu text for the same set of files.
  std::sort(entries.begin(), entries.end());
  // The group id holds only a-z, 0-9 and "-", so it can go into the XML without escaping.
  std::string text =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      "    \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" +
      m_groupId +
      "</Name>\n"
      "    <Directory>" +
      m_groupId +
      ".directory</Directory>\n"
      "    <Include>\n";
  for (const std::string& entry : entries) text += "      <Filename>" + entry + "</Filename>\n";
  text +=
      "    </Include>\n"
      "  </Menu>\n"
      "</Menu>\n";
  return writeEntry((fs::path(m_dirs.mergedMenus) / (m_groupId + ".menu")).string(), text);
}

bool ProgramManagerConversation::writeIcon() {
  // Set only after success, so a failed attempt is repeated with the next entry. An icon file
  // already on disk is used as it is.
  if (!m_iconName.empty()) return true;
  fs::path file = fs::path(m_dirs.icons) / "mobi-program.png";
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // Encoded in memory first, so that the icon is written and reported through writeEntry like
    // the other files.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!programIcon().pixmap(32, 32).toImage().save(&buffer, "PNG") ||
        !writeEntry(file.string(), std::string(png.constData(), static_cast<size_t>(png.size()))))
      return false;
  }
  m_iconName = file.string();
  return true;
}

bool ProgramManagerConversation::writeEntry(const std::string& nativePath,
                                            const std::string& text) {
  StagedFile file;
  if (!file.open(fs::path(nativePath)) || !file.write(text) || !file.commit()) return false;
  // Reached only when open, write and commit have all succeeded, so a failed write is not
  // reported.
  m_report('+', nativePath);
  return true;
}

bool ProgramManagerConversation::removeEntry(const std::string& nativePath) {
  std::error_code ec;
  // False both on an error and when there was nothing to remove.
  if (!fs::remove(nativePath, ec)) return false;
  m_report('-', nativePath);
  return true;
}

}  // namespace mobi::platform
