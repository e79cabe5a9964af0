#include "install/copy_pass.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/archive.h"
#include "platform/dialogs.h"
#include "platform/lzexpand.h"
#include "platform/lzh_header.h"
#include "platform/trace.h"

namespace fs = std::filesystem;

namespace mobi::install {

namespace {

using platform::Trace;

void refuse(platform::Trace& trace, const std::string& what, const std::string& reason,
            const std::string& message) {
  trace.line("refused " + Trace::quote(what) + " " + reason);
  platform::messageBox(platform::kIconStop, message, 1, " &OK ");
}

bool isSymlink(std::string_view dosPath) {
  auto native = resolvePath(dosPath);
  std::error_code ec;
  return native && fs::is_symlink(fs::symlink_status(*native, ec));
}

void keepExecutable(std::string_view source, std::string_view target);

// Expands an archive copied into the target and deletes the copy, whatever the expansion
// did. Refused and damaged members are told to the user: the package is then incomplete.
void expandCopiedArchive(platform::Trace& trace, const std::string& archive,
                         const std::string& target, bool& abort) {
  platform::ExpandReport report = platform::expandArchive(archive, target);
  trace.line("expanded " + Trace::quote(archive) + " -> " + Trace::quote(target) + " " +
             std::to_string(report.written.size()));
  // Archives keep no permissions: a program among the members becomes executable by its start.
  for (const std::string& member : report.written) {
    std::string file = target + member;
    keepExecutable(file, file);
  }
  if (!report.refused.empty()) {
    std::string names;
    for (size_t i = 0; i < report.refused.size() && i < 5; ++i) names += report.refused[i] + "|";
    if (report.refused.size() > 5) names += "...|";
    for (const std::string& member : report.refused)
      trace.line("refused " + Trace::quote(member) + " member");
    platform::messageBox(platform::kIconStop,
                         fromUtf8("Das Archiv ") + fileNameOf(archive) +
                             fromUtf8(" enthält Dateien, die außerhalb|des "
                                      "Installationsverzeichnisses landen würden.|Sie werden "
                                      "nicht installiert:| |") +
                             names,
                         1, " &OK ");
    abort = true;
  }
  // A member header cut off at the end of the file ends the walk without a word: an archive
  // that is not whole, or that yields nothing at all, is damaged too.
  std::optional<std::string> bytes = dosfs::readFile(archive);
  const bool whole = bytes && platform::lzhAppendOffset(*bytes).has_value();
  if (!report.archiveRead || !report.damaged.empty() || !whole ||
      (report.written.empty() && report.refused.empty())) {
    platform::messageBox(platform::kIconStop,
                         fromUtf8("Das Archiv ") + fileNameOf(archive) +
                             fromUtf8(" ist beschädigt.|Nicht alle Dateien konnten "
                                      "entpackt werden."),
                         1, " &OK ");
    abort = true;
  }
  dosfs::removeFile(archive);
}

}  // namespace

namespace {

// Programs of a package are ours for Linux under their DOS names: a copy of an executable file,
// or one whose expanded content is a program, must be executable too, where it can be read.
void keepExecutable(std::string_view source, std::string_view target) {
  auto from = resolvePath(source);
  auto to = resolvePath(target);
  if (!from || !to) return;
  std::error_code ec;
  const fs::perms execBits = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  bool program = (fs::status(*from, ec).permissions() & execBits) != fs::perms::none;
  if (!program) {
    char magic[4] = {};
    std::ifstream in(*to, std::ios::binary);
    in.read(magic, sizeof magic);
    program = std::string_view(magic, 4) ==
                  "\x7F"
                  "ELF" ||
              std::string_view(magic, 2) == "#!";
  }
  if (!program) return;
  fs::perms now = fs::status(*to, ec).permissions();
  if (ec) return;
  fs::perms add = fs::perms::none;
  if ((now & fs::perms::owner_read) != fs::perms::none) add |= fs::perms::owner_exec;
  if ((now & fs::perms::group_read) != fs::perms::none) add |= fs::perms::group_exec;
  if ((now & fs::perms::others_read) != fs::perms::none) add |= fs::perms::others_exec;
  fs::permissions(*to, add, fs::perm_options::add, ec);
}

}  // namespace

long copyFile(platform::Trace& trace, std::string_view source, std::string_view target) {
  long result = platform::lzCopy(source, target);
  if (result >= 0) keepExecutable(source, target);
  trace.line("copied " + Trace::quote(source) + " -> " + Trace::quote(target) + " " +
             std::to_string(result));
  return result;
}

std::string unsafeNameReason(std::string_view name) {
  if (name == "." || name == "..") return "parent";
  if (name.find('\\') != std::string_view::npos || name.find('/') != std::string_view::npos)
    return "path";
  if (name.find(':') != std::string_view::npos) return "drive";
  return {};
}

bool copyPass(platform::Trace& trace, const std::string& source, const std::string& target,
              bool& abort, const CopyPassOptions& options) {
  if (!dosfs::directoryExists(source)) return false;
  for (const std::string& name : dosfs::listDirectory(source)) {
    if (trimBlanks(name).empty() || dosfs::directoryExists(source + name)) continue;
    if (options.include && !options.include(name)) continue;
    if (options.showFile) options.showFile(name);
    std::string reason = unsafeNameReason(name);
    if (reason.empty() && isSymlink(source + name)) reason = "link";
    if (!reason.empty()) {
      refuse(trace, name, reason,
             fromUtf8("Die Datei ") + name +
                 fromUtf8(" wird nicht kopiert:|ihr Name führt aus dem "
                          "Installationsverzeichnis hinaus."));
      abort = true;
      continue;
    }
    if (copyFile(trace, source + name, target + name) < 0) {
      abort = true;
      continue;
    }
    if (options.expandArchives && name.find(".LZH") != std::string::npos)
      expandCopiedArchive(trace, target + name, target, abort);
  }
  return true;
}

}  // namespace mobi::install
