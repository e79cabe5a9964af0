#include "compiler/link_step.h"

#include <cstddef>
#include <vector>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/numbers.h"
#include "compiler/script_text.h"
#include "editor/model/record.h"

namespace mobi::compiler {

namespace {

struct LinkKeyword {
  std::string_view keyword;
  int argument;
  int type;
};

// In the order they are tested: "PLAYGRAFIK(" holds "GRAFIK(" and must come first.
constexpr LinkKeyword kLinkKeywords[] = {
    {"PLAYGRAFIK(", 1, kLinkGraphic}, {"GRAFIK(", 0, kLinkGraphic},
    {"GRAFIKSET(", 0, kLinkGraphic},  {"GRAFIKLOAD(", 0, kLinkGraphic},
    {"GRAFIKHINT(", 1, kLinkGraphic}, {"PLAYSOUND(", 1, kLinkSound},
    {"PLAYAVI(", 1, kLinkVideo},      {"PLAYANI(", 1, kLinkAnimation},
    {"HILFE(", 0, kLinkHelp},         {"PRINTTEXT(", 0, kLinkPackaged},
};

const std::string& directoryOfType(const MediaDirectories& directories, int type) {
  static const std::string none;
  if (type >= kLinkGraphic && type <= kLinkHelp) return directories[type - kLinkGraphic];
  return none;
}

// The file name of a path. A native path names its directories with a slash, which separates
// as a backslash does, so that its file also goes where the package keeps its kind.
std::string_view afterLastBackslash(std::string_view path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

LinkResult linkScript(std::string_view intermediate, int options,
                      const MediaDirectories& directories) {
  LinkResult result;
  result.script.reserve(intermediate.size());
  forEachScriptLine(intermediate, [&](const std::string& line, size_t) {
    std::string_view trimmedLine = trimBlanks(line);
    if (trimmedLine.empty()) return;
    std::string upper = upperCase(trimmedLine);
    const LinkKeyword* found = nullptr;
    for (const LinkKeyword& k : kLinkKeywords) {
      if (upper.find(k.keyword) != std::string::npos) {
        found = &k;
        break;
      }
    }
    std::string out = line;
    if (found) {
      std::vector<std::string_view> args = splitScriptArguments(upper);
      std::string_view path =
          found->argument < static_cast<int>(args.size()) ? args[found->argument] : "";
      // A command without a file names nothing to copy or to move.
      if (!isBlank(path)) {
        std::string newPath(path);
        if (options & kOptionOwnDirectories) {
          newPath =
              directoryOfType(directories, found->type) + std::string(afterLastBackslash(path));
          // The path is replaced where the argument stands, so that a name that also occurs
          // earlier in the line (inside the keyword, say) is left alone.
          size_t lead = line.find_first_not_of(' ');
          size_t at = lead + static_cast<size_t>(path.data() - upper.data());
          out.replace(at, path.size(), newPath);
        }
        result.linkList += formatInt(found->type);
        result.linkList += "\r\n";
        result.linkList.append(path);
        result.linkList += "\r\n";
        result.linkList += newPath;
        result.linkList += "\r\n";
      }
    }
    result.script += out;
    result.script += "\r\n";
  });
  return result;
}

namespace {

struct IndexRecord {
  std::string line;
  size_t next;
};

// The player finds a label in the first index record whose line contains it, so an author's
// label such as [LEGENDE], or a sub-window sheet named NEUSTART.BLT, standing before [ENDE] or
// [START] would catch the compiler's own jumps there: "Programmende" would not end the program.
// Such a record of the compiler's own label goes in front of the first one that would catch it;
// where nothing would, the index stays in script order.
void putAheadOfCatchers(std::vector<IndexRecord>& records, std::string_view label) {
  std::string line = "[" + std::string(label) + "]";
  size_t own = 0;
  while (own < records.size() && trimBlanks(records[own].line) != line) ++own;
  if (own == records.size()) return;
  for (size_t i = 0; i < own; ++i) {
    if (upperCase(records[i].line).find(label) == std::string::npos) continue;
    IndexRecord moved = std::move(records[own]);
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(own));
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
    return;
  }
}

}  // namespace

std::string indexText(std::string_view script) {
  std::vector<IndexRecord> records;
  forEachScriptLine(script, [&](const std::string& line, size_t next) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] != '[') return;
    records.push_back({line, next});
  });
  putAheadOfCatchers(records, "START");
  putAheadOfCatchers(records, "ENDE");
  std::string index;
  for (const IndexRecord& r : records) {
    index += r.line;
    index += "\r\n";
    index += formatInt(static_cast<long long>(r.next));
    index += "\r\n";
  }
  return index;
}

}  // namespace mobi::compiler
