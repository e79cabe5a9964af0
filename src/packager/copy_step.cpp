/*
 * Puts the files of a final list into a hard-disk directory or onto a diskette. run() settles the
 * target first, by probing the directory or asking for a diskette, and keeps it in m_target, from
 * which copy() builds the target paths. After that come the installer, if the project is complete,
 * and the records in list order. The first file that cannot be copied ends the run, and what was
 * copied before it stays on the target. copyFileInBlocks() moves the bytes and knows nothing of
 * the class, so it also works alone.
 */
#include "packager/copy_step.h"

#include <filesystem>
#include <fstream>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "compiler/compile_paths.h"
#include "platform/dialogs.h"
#include "platform/lzexpand.h"
#include "platform/trace.h"

namespace mobi::packager {

namespace {

constexpr std::string_view kProbeFile = "TESTV.TMP";

// Finds out by trying: an empty probe file must be both created and removed again. A directory
// that does not exist fails here too, which lets run() make it and probe a second time.
bool canWriteIn(std::string_view directory) {
  std::string probe = compiler::inDirectory(directory, kProbeFile);
  if (!dosfs::writeFile(probe, "")) return false;
  return dosfs::removeFile(probe);
}

bool writeBlocks(dosfs::FileWriter& out, std::string_view bytes) {
  // substr() cuts the last block to what is left: 70000 bytes go out as 32000, 32000 and 6000.
  // Empty input writes nothing and counts as success.
  for (size_t pos = 0; pos < bytes.size(); pos += kCopyBlock)
    if (!out.write(bytes.substr(pos, kCopyBlock))) return false;
  return true;
}

class CopyStep {
 public:
  CopyStep(const CopyRequest& request, PackingFeedback& feedback)
      : m_request(request), m_feedback(feedback) {}

  CopyOutcome run() {
    if (m_request.target == CopyTarget::HardDisk) {
      std::string directory;
      // Blanks are dropped wherever they stand, so "C:\MEIN PROJEKT" becomes "C:\MEINPROJEKT".
      for (char c : m_request.directory)
        if (c != ' ') directory += c;
      if (directory.empty()) return CopyOutcome::Cancelled;
      // The comma operator discards the result of makeDirectory(), so the second probe alone
      // decides. The directory is made only after the first probe has failed.
      if (!canWriteIn(directory) && !(dosfs::makeDirectory(directory), canWriteIn(directory))) {
        m_feedback.ask(platform::kIconStop,
                       "Verzeichnis kann nicht erstellt werden!|Noch einmal mit anderen "
                       "Namen|(max. 8 Zeichen) Versuchen!",
                       " OK ", 1);
        return CopyOutcome::NotWritable;
      }
      m_target = directory;
    } else {
      m_target = m_request.target == CopyTarget::DriveA ? "A:" : "B:";
      if (askForDiskette() != kButtonYes) return CopyOutcome::Cancelled;
    }
    // The installer is the one file copied with expansion; the listed files arrive as they are
    // stored, archives included.
    if (m_request.completeProject &&
        !copy(m_request.places.inProgram(kInstallerProgram), kInstallerInPackage, true))
      return CopyOutcome::Incomplete;
    for (const LinkRecord& r : m_request.finalList)
      if (!copy(r.file, fileNameOf(r.file), false)) return CopyOutcome::Incomplete;
    return CopyOutcome::Done;
  }

 private:
  bool diskette() const { return m_request.target != CopyTarget::HardDisk; }

  int askForDiskette() {
    return m_feedback.askCatalogue(
        catalogueMessage(MessageCode::InsertDiskette, ButtonSet::YesNo, m_target));
  }

  // One file to the target's top directory; on a diskette that is full the author may insert
  // the next one and the file is tried once more there.
  bool copy(std::string_view source, std::string_view name, bool expand) {
    std::string target = compiler::inDirectory(m_target, name);
    m_feedback.progress(fileNameOf(source));
    bool copied = copyFileInBlocks(source, target, expand);
    // The order of the tests matters: the question appears only after a failure and only for a
    // diskette. The second attempt uses the same target path, and if it fails too the file counts
    // as not copied.
    if (!copied && diskette() && askForDiskette() == kButtonYes)
      copied = copyFileInBlocks(source, target, expand);
    if (!copied) {
      m_feedback.ask(platform::kIconStop, source, "OK", 1);
      m_feedback.askCatalogue(catalogueMessage(MessageCode::PackageIncomplete, ButtonSet::Ok));
      return false;
    }
    m_feedback.trace("copied " + platform::Trace::quote(source) + " -> " +
                     platform::Trace::quote(target));
    return true;
  }

  const CopyRequest& m_request;
  PackingFeedback& m_feedback;
  // The drive ("A:" or "B:") or the directory without its blanks; run() must set it before the
  // first copy().
  std::string m_target;
};

}  // namespace

std::string defaultTargetDirectory(const InstallerTexts& installer) {
  return "C:\\" + installer.directory;
}

CopyOutcome runCopyStep(const CopyRequest& request, PackingFeedback& feedback) {
  return CopyStep(request, feedback).run();
}

bool copyFileInBlocks(std::string_view source, std::string_view target, bool expand) {
  auto native = resolvePath(source);
  if (!native || !dosfs::fileExists(source)) return false;
  // A target that is the source itself (the temporary directory chosen as target) is there.
  std::error_code ec;
  // This test has to come before create(), which would otherwise open the source itself for
  // writing. If the target does not exist yet, equivalent() reports through ec and gives false,
  // and the copy goes on.
  if (auto to = resolvePath(target); to && std::filesystem::equivalent(*native, *to, ec))
    return true;
  dosfs::FileWriter out;
  if (!out.create(target)) return false;
  bool ok = true;
  if (expand && platform::isCompressedFile(source)) {
    // Expansion works on the whole file in memory, so a packed file is read at once and only its
    // expanded bytes are written in blocks. A negative result means it could not be expanded.
    std::optional<std::string> packed = dosfs::readFile(source);
    std::string expanded;
    ok = packed && platform::lzExpandBytes(*packed, expanded) >= 0 && writeBlocks(out, expanded);
  } else {
    std::ifstream in(*native, std::ios::binary);
    std::string block(kCopyBlock, '\0');
    ok = static_cast<bool>(in);
    while (ok && in) {
      in.read(block.data(), static_cast<std::streamsize>(block.size()));
      // The last read usually meets the end of the file and puts the stream in a failed state, yet
      // gcount() still tells how many bytes came. They must be written before the loop tests the
      // stream again. A file of exactly 64000 bytes ends with a read of 0 bytes, which is skipped.
      size_t got = static_cast<size_t>(in.gcount());
      if (got > 0) ok = out.write(std::string_view(block.data(), got));
    }
    // Reaching the end is the normal way out of the loop, so only bad() marks a read error.
    ok = ok && !in.bad();
  }
  // A failing close() counts as a failed copy as well, and in both cases the unfinished target is
  // removed.
  if (!ok || !out.close()) {
    out.removePartial();
    return false;
  }
  // Programs must stay executable on the target.
  if (auto to = resolvePath(target))
    std::filesystem::permissions(*to, std::filesystem::status(*native, ec).permissions(), ec);
  return true;
}

}  // namespace mobi::packager
