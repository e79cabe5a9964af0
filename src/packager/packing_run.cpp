#include "packager/packing_run.h"

#include <filesystem>
#include <set>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/system_dirs.h"
#include "compiler/compile_paths.h"
#include "packager/install_ini.h"
#include "platform/archive.h"
#include "platform/dialogs.h"
#include "platform/trace.h"

namespace mobi::packager {

using compiler::inDirectory;
using compiler::kLinkPackaged;

std::string PackagePlaces::playerPath() const { return inProgram(kPlayerProgram); }
std::string PackagePlaces::inTemporary(std::string_view name) const {
  return inDirectory(temporaryDirectory, name);
}
std::string PackagePlaces::inProgram(std::string_view name) const {
  return inDirectory(programDirectory, name);
}

PackagePlaces PackagePlaces::ofThisProgram() {
  return {compiler::temporaryDirectory(), mobi::programDirectory()};
}

bool compressing(int options) {
  return (options & compiler::kOptionCompress) && !(options & compiler::kOptionScriptOnly);
}

std::string archiveNameFor(std::string_view file) {
  std::string name = fileNameOf(file);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos)
    name += ".LZH";
  else
    name = name.substr(0, dot + 1) + "LZH";
  return name;
}

void removePackingFiles(const PackagePlaces& places) {
  for (std::string_view pattern : {"*.LZH", "PROJEKT*.*"})
    for (const std::string& name : dosfs::findEntries(places.temporaryDirectory, pattern))
      dosfs::removeFile(places.inTemporary(name));
}

namespace {

constexpr std::string_view kMissingFile = "ACHTUNG: Folgende Datei konnte nicht|gefunden werden : ";

uint64_t fileSize(std::string_view path, bool& ok) {
  auto native = resolvePath(path);
  std::error_code ec;
  ok = native && std::filesystem::is_regular_file(*native, ec);
  if (!ok) return 0;
  uint64_t size = std::filesystem::file_size(*native, ec);
  ok = !ec;
  return ok ? size : 0;
}

class PackingRun {
 public:
  PackingRun(const PackingInput& input, PackingFeedback& feedback)
      : m_in(input), m_feedback(feedback), m_compress(compressing(input.values.options)) {}

  PackingResult run() {
    std::vector<LinkRecord> records = completedLinkList();
    m_feedback.description(m_compress ? "Dateien zum komprimiert vorbereitet..."
                                      : "Dateien werden gemessen: Bitte warten ...");
    if (m_compress) {
      m_feedback.description("Es wird folgende Datei komprimiert:");
      for (const std::string& name : dosfs::findEntries(m_in.places.temporaryDirectory, "*.LZH"))
        dosfs::removeFile(m_in.places.inTemporary(name));
    }
    std::vector<LinkRecord> packing;
    for (const LinkRecord& record : records) {
      if (!m_result.aborted && m_feedback.abortRequested()) m_result.aborted = true;
      gather(record, packing);
      if (m_result.aborted) break;
    }
    std::string packingText;
    for (const LinkRecord& r : packing) packingText += linkRecordText(r);
    dosfs::writeFile(m_in.places.inTemporary(kPackingList), packingText);

    std::string marker = writeMarker();
    if (m_result.aborted) return m_result;
    m_feedback.description(fromUtf8("Dateien erfolgreich komprimiert!") + "\n\r" +
                           "Dateien werden gemessen: Bitte warten ...");
    writeFinalList(packing, marker);
    m_feedback.description(sizeText(m_result.total));
    m_feedback.progress("");
    return m_result;
  }

 private:
  bool completeProject() const { return !(m_in.values.options & compiler::kOptionScriptOnly); }

  // The link list of the compile, with the script, its index, the player and the runtime after
  // it. Without linked files the compile's media records are dropped.
  std::vector<LinkRecord> completedLinkList() {
    const std::string& path = m_in.compiled.linkListPath;
    std::vector<LinkRecord> records;
    if (!(m_in.values.options & compiler::kOptionNoLinkedFiles))
      if (auto text = dosfs::readFile(path)) records = readLinkRecords(*text);
    addHelpPages(records);
    for (const std::string& file :
         {m_in.compiled.scriptPath, m_in.compiled.indexPath, m_in.places.playerPath()})
      records.push_back({kLinkPackaged, file, file});
    for (const std::string& file : m_in.runtime) records.push_back({kLinkPackaged, file, file});
    std::string text;
    for (const LinkRecord& r : records) text += linkRecordText(r);
    dosfs::writeFile(path, text);
    // Read back as written, so that what is packed is what the list file says.
    auto written = dosfs::readFile(path);
    return written ? readLinkRecords(*written) : records;
  }

  // Our help viewer shows a help file's HTML page beside it (same name, .HTM or .HTML); the
  // audience's machine needs that page too, under the name the help file's page will have.
  static void addHelpPages(std::vector<LinkRecord>& records) {
    std::vector<LinkRecord> pages;
    for (const LinkRecord& r : records) {
      if (r.type != 6 || r.file.size() < 4 || upperCase(r.file.substr(r.file.size() - 4)) != ".HLP")
        continue;
      for (const char* extension : {".HTM", ".HTML"}) {
        std::string page = r.file.substr(0, r.file.size() - 4) + extension;
        if (!dosfs::fileExists(DriveTable::inUse().locator().locate(page))) continue;
        std::string newPath =
            r.newPath.size() >= 4 ? r.newPath.substr(0, r.newPath.size() - 4) + extension : page;
        pages.push_back({6, page, newPath});
        break;
      }
    }
    records.insert(records.end(), pages.begin(), pages.end());
  }

  void gather(const LinkRecord& record, std::vector<LinkRecord>& packing) {
    if (!m_handled.insert(record.file).second) return;
    m_feedback.progress(fileNameOf(record.file));
    std::string found = DriveTable::inUse().locator().locate(record.file);
    if (!dosfs::fileExists(found)) {
      reportMissing(found);
      return;
    }
    std::string toCopy = found;
    const int t = record.type;
    if (m_compress && (t == 2 || t == 3 || t == 6 || t == kLinkPackaged)) {
      std::string archive = m_in.places.inTemporary(archiveNameFor(found));
      platform::appendToArchive(archive, found);
      if (!dosfs::fileExists(archive))
        m_feedback.askCatalogue(catalogueMessage(MessageCode::CompressionFailed, ButtonSet::Ok));
      // Script and index share the archive of the project's name; when that name is PROJEKT
      // the archive is listed once. Only the same archive counts: another one whose name holds
      // PROJEKT carries other files.
      if (upperCase(fileNameOf(archive)).find("PROJEKT") != std::string::npos &&
          !m_listedArchives.insert(upperCase(archive)).second)
        return;
      toCopy = archive;
    }
    packing.push_back({t, toCopy, record.newPath});
  }

  void reportMissing(std::string_view path) {
    m_feedback.ask(platform::kIconStop, std::string(kMissingFile) + std::string(path), " &Weiter ",
                   1);
    m_result.leftOut.emplace_back(path);
  }

  // FERTIG.TXT goes into the program directory; where that cannot take a file (an installation
  // owned by root) it goes into the temporary directory, so the package still gets its marker.
  std::string writeMarker() {
    std::string marker = m_in.places.inProgram(kFinishedMarker);
    if (!dosfs::writeFile(marker, "FERTIG\r\n")) {
      marker = m_in.places.inTemporary(kFinishedMarker);
      dosfs::writeFile(marker, "FERTIG\r\n");
    }
    return marker;
  }

  void list(LinkRecord record) {
    m_feedback.trace("packed " + std::to_string(record.type) + " " +
                     platform::Trace::quote(record.file) + " " +
                     platform::Trace::quote(record.newPath) + " " + std::to_string(record.total));
    m_result.finalList.push_back(std::move(record));
  }

  void writeFinalList(const std::vector<LinkRecord>& packing, const std::string& marker) {
    if (completeProject()) {
      std::string ini = m_in.places.inTemporary(kInstallIni);
      dosfs::writeFile(ini, installIniText(m_in.values.installer, m_in.values.projectName));
      // The old platform's expansion library followed INSTALL.INI here. Ours is built into
      // the installer and travels with the runtime, so no record names it.
      list({kLinkPackaged, ini, ini, 100});
    }
    uint64_t total = 0;
    for (const LinkRecord& r : packing) {
      bool ok = false;
      uint64_t size = fileSize(r.file, ok);
      if (!ok) {
        reportMissing(r.file);
        continue;
      }
      total += size;
      list({r.type, r.file, r.newPath, total});
    }
    m_result.total = total;
    list({kLinkPackaged, marker, marker, 100});
    std::string text;
    for (const LinkRecord& r : m_result.finalList) text += finalRecordText(r);
    dosfs::writeFile(m_in.compiled.linkListPath, text);
  }

  const PackingInput& m_in;
  PackingFeedback& m_feedback;
  const bool m_compress;
  PackingResult m_result;
  std::set<std::string> m_handled;
  std::set<std::string> m_listedArchives;
};

}  // namespace

PackingResult runPackingRun(const PackingInput& input, PackingFeedback& feedback) {
  return PackingRun(input, feedback).run();
}

}  // namespace mobi::packager
