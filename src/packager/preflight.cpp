/*
 * Checks a compiled project before it is packed and turns what it finds into German lines and one
 * message. runPreflight hands one shared list to four checks, for jumps, linked files, sheets and
 * names, and each appends to it, so the order of the calls is the order the author reads. A
 * finding never stops the later checks. Labels, package file names and sheet paths are compared in
 * upper case, so capitals and small letters make no difference there.
 */
#include "packager/preflight.h"

#include <map>
#include <set>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "compiler/script_text.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "platform/bitmap.h"
#include "platform/media_module.h"

namespace mobi::packager {

namespace {

using compiler::splitScriptArguments;

// The line must start with "[", which checkJumps tests first; on an empty line substr(1) would
// throw. "[Start] text" gives START, and without a "]" everything after the bracket counts as the
// label.
std::string labelOf(std::string_view line) {
  std::string_view t = trimBlanks(line);
  size_t close = t.find(']');
  return upperCase(t.substr(1, close == std::string_view::npos ? t.size() - 1 : close - 1));
}

// The labels a line jumps to: GOTO('s target, a button's action label and the section of a
// sub-window that UFENSTER( opens.
std::vector<std::string> jumpTargetsOf(std::string_view line) {
  // Raised to upper case as labelOf does, so that Goto(start) matches [Start].
  std::string upper = upperCase(trimBlanks(line));
  std::vector<std::string> targets;
  auto args = [&] { return splitScriptArguments(upper); };
  if (upper.starts_with("GOTO(")) {
    auto a = args();
    if (!a.empty()) targets.push_back(trimmed(a[0]));
  } else if (upper.starts_with("BUTTON(")) {
    // Push buttons, picture buttons and action fields jump; the other kinds keep a marker.
    auto a = args();
    std::string kind = trimmed(a.empty() ? std::string_view() : a[0]);
    // The label is the seventh argument; a shorter call or a blank label yields no target and so
    // no finding.
    if (a.size() > 6 && (kind == "0" || kind == "3" || kind == "6") && !trimBlanks(a[6]).empty())
      targets.push_back(trimmed(a[6]));
  } else if (upper.starts_with("UFENSTER(")) {
    // UFENSTER(Hilfe, ...) looks for the section UFENSTER_X.HILFE.X.
    auto a = args();
    if (!a.empty()) targets.push_back("UFENSTER_X." + std::string(a[0]) + ".X");
  }
  return targets;
}

// Jumps are collected first and compared after the last line, because a label may stand below the
// line that jumps to it. A missing label is reported once, with the first line that names it.
void checkJumps(std::string_view script, std::vector<std::string>& findings) {
  std::set<std::string> labels;
  std::vector<std::pair<std::string, std::string>> jumps;  // target, line
  compiler::forEachScriptLine(script, [&](const std::string& line, size_t) {
    std::string_view t = trimBlanks(line);
    if (t.starts_with("[")) {
      labels.insert(labelOf(t));
      return;
    }
    for (std::string& target : jumpTargetsOf(t)) jumps.emplace_back(std::move(target), t);
  });
  std::set<std::string> reported;
  for (const auto& [target, line] : jumps)
    if (!labels.count(target) && reported.insert(target).second)
      findings.push_back("Sprungziel [" + target + "] fehlt im Script: " + line);
}

bool isMedia(int type) { return type == 3 || type == 4 || type == 5; }

bool opensAsMedia(platform::MediaModule& media, std::string_view path) {
  // The alias is the same for each file, so a successful open is closed at once to free it for the
  // next.
  if (!media.sendCommand("open " + std::string(path) + " alias MOBICHECK").ok()) return false;
  media.sendCommand("close MOBICHECK");
  return true;
}

void checkLinkedFiles(platform::MediaModule& media, const PreflightInput& in,
                      std::vector<std::string>& findings) {
  std::set<std::string> seen;
  std::map<std::string, std::string> byName;  // file name in the package -> file
  // Name clashes and the 8.3 form matter only when the linked files are copied along.
  const bool oneDirectory = !(in.options & compiler::kOptionNoLinkedFiles);
  for (const LinkRecord& r : in.links) {
    if (!seen.insert(r.file).second) continue;
    std::string found = DriveTable::inUse().locator().locate(r.file);
    // Tested before fileExists, so that a directory gets its own message instead of being called
    // missing.
    if (dosfs::directoryExists(found)) {
      findings.push_back(fromUtf8("verknüpfte Datei ist ein Verzeichnis: ") + r.file);
      continue;
    }
    if (!dosfs::fileExists(found)) {
      findings.push_back(fromUtf8("verknüpfte Datei fehlt: ") + r.file);
      continue;
    }
    bool opens = true;
    std::string upper = upperCase(found);
    // A .WMF is not decoded as a picture; it falls through to the last branch, which only tests
    // that its bytes can be read.
    if (r.type == 2 && !upper.ends_with(".WMF")) {
      opens = static_cast<bool>(platform::loadPicture(found));
    } else if (isMedia(r.type)) {
      opens = opensAsMedia(media, found);
    } else {
      opens = dosfs::readFile(found).has_value();
    }
    if (!opens) findings.push_back(fromUtf8("verknüpfte Datei lässt sich nicht öffnen: ") + r.file);
    // Copied files all go next to the script, and every file of the package goes into the
    // top directory of the target: two of one name would overwrite each other there.
    std::string name = upperCase(fileNameOf(found));
    // emplace keeps the first file of a name. With A\BILD.BMP and then B\bild.bmp the second
    // insertion fails, and it->second still names the first for the message.
    auto [it, fresh] = byName.emplace(name, r.file);
    if (!fresh && oneDirectory)
      findings.push_back("zwei Dateien mit dem Namen " + fileNameOf(found) +
                         " landen im Ziel auf einer Datei: " + it->second + " und " + r.file);
    if (oneDirectory && !fitsShortName(fileNameOf(found)))
      findings.push_back("Dateiname passt nicht in die Form 8.3: " + r.file);
  }
}

void checkSheets(std::string_view projectList, std::vector<std::string>& findings) {
  std::set<std::string> seen;
  for (std::string_view piece : splitRecords(projectList)) {
    if (!isSheetPath(piece)) continue;
    if (!seen.insert(upperCase(trimBlanks(piece))).second)
      findings.push_back("Blatt steht zweimal im Projekt: " + std::string(piece));
  }
}

void checkNames(const PreflightInput& in, std::vector<std::string>& findings) {
  // With the extension added the name itself may have 1 to 8 characters and no "." of its own:
  // MESSE passes, MESSE2024 has nine and fails.
  if (!fitsShortName(in.projectName + ".PRX"))
    findings.push_back("Projektname passt nicht in die Form 8.3: " + in.projectName);
  // The directory names are tested only when linked files are copied and the author's own
  // directories are chosen.
  if (!(in.options & compiler::kOptionNoLinkedFiles) ||
      !(in.options & compiler::kOptionOwnDirectories))
    return;
  for (const std::string& directory : in.directories) {
    std::string name = directory;
    if (!name.empty() && name.back() == '\\') name.pop_back();
    if (!name.empty() && !fitsShortName(name))
      findings.push_back("Verzeichnisname passt nicht in die Form 8.3: " + name);
  }
}

}  // namespace

bool fitsShortName(std::string_view name) {
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  // Refuses a name that ends in its only ".", such as "TEXT.".
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (char c : name) {
    // Unsigned, because an umlaut of the code page could be negative as a char and would then
    // count as a control character.
    unsigned char u = static_cast<unsigned char>(c);
    if (u <= 0x20 || std::string_view("\"*+,/:;<=>?[\\]|").find(c) != std::string_view::npos)
      return false;
  }
  // A second "." can slip past the length test: "A.B.C" has the extension "B.C", which is three
  // characters long.
  return ext.find('.') == std::string_view::npos;
}

std::vector<std::string> runPreflight(platform::MediaModule& media, const PreflightInput& input) {
  std::vector<std::string> findings;
  checkJumps(input.script, findings);
  checkLinkedFiles(media, input, findings);
  checkSheets(input.projectList, findings);
  checkNames(input, findings);
  return findings;
}

std::string preflightMessage(const std::vector<std::string>& findings) {
  constexpr size_t kShown = 12;
  std::string text = fromUtf8("Beim Prüfen des Projekts wurde gefunden:");
  // At most twelve findings are listed, to keep the box readable; with 15 the line after them says
  // "... und 3 weitere".
  for (size_t i = 0; i < findings.size() && i < kShown; ++i) text += "|" + findings[i];
  if (findings.size() > kShown)
    text += "|... und " + std::to_string(findings.size() - kShown) + " weitere";
  text += "|Trotzdem weiter?";
  return text;
}

}  // namespace mobi::packager
