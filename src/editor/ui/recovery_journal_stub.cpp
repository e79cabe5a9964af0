/*
 * Keeps changed sheets on disk so that a later run can recover them after a crash. A run's marker
 * file carries its process id; begin() looks for markers whose process is gone, returns the
 * journals beside them and then writes this run's own marker. The names it collects stay in
 * m_leftoverFiles until discard() deletes them, so discard() only has an effect after begin().
 */
#include "editor/ui/recovery_journal_stub.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/dospath.h"
#include "editor/model/safe_file_write.h"

namespace mobi::editor {

std::string defaultRecoveryDirectory() {
  // An empty XDG_DATA_HOME counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/mobi/recovery";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/mobi/recovery";
}

RecoveryJournal::RecoveryJournal(std::string nativeDirectory)
    : m_directory(std::move(nativeDirectory)), m_run(std::to_string(::getpid())) {}

namespace {

bool processAlive(const std::string& pid) {
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return false;
  // Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does, but
  // belongs to another user.
  return ::kill(std::atoi(pid.c_str()), 0) == 0 || errno == EPERM;
}

}  // namespace

std::vector<JournalEntry> RecoveryJournal::begin() {
  // The parents first: the path layer makes one directory at a time.
  for (size_t end = m_directory.find('/', 1); end != std::string::npos;
       end = m_directory.find('/', end + 1))
    dosfs::makeDirectory(m_directory.substr(0, end));
  dosfs::makeDirectory(m_directory);
  std::vector<JournalEntry> found;
  for (const std::string& entry : dosfs::findEntries(m_directory, "*.RUN")) {
    std::string marker = fileNameOf(entry);
    std::string pid = marker.substr(0, marker.find('.'));
    if (pid == m_run || processAlive(pid)) continue;
    for (const std::string& journal : dosfs::findEntries(m_directory, pid + ".*.JNL")) {
      std::string name = fileNameOf(journal);
      std::optional<std::string> text = dosfs::readFile(pathOf(name));
      // Noted before the checks below, so discard() also deletes journals that begin() does not
      // return.
      m_leftoverFiles.push_back(name);
      size_t line = text ? text->find('\n') : std::string::npos;
      if (line == std::string::npos) continue;
      // For pid 4711, "4711.12.JNL" leaves "12.JNL", and atoi stops at the dot: slot 12.
      int slot = std::atoi(name.substr(pid.size() + 1).c_str());
      if (!(slot >= 1 && slot <= 20) && slot != kProjectJournalSlot) continue;
      found.push_back({slot, text->substr(0, line), text->substr(line + 1)});
    }
    // The marker comes after its journals, so a discard() cut short leaves it for the next begin()
    // to find them by.
    m_leftoverFiles.push_back(marker);
  }
  writeFileSafely(pathOf(m_run + ".run"), "");
  return found;
}

bool RecoveryJournal::write(int slot, std::string_view title, std::string_view records,
                            std::string* writtenPath) {
  if (!(slot >= 1 && slot <= 20) && slot != kProjectJournalSlot) return false;
  std::string path = pathOf(m_run + "." + std::to_string(slot) + ".jnl");
  if (!writeFileSafely(path, std::string(title) + "\n" + std::string(records))) return false;
  if (writtenPath) *writtenPath = path;
  return true;
}

void RecoveryJournal::remove(int slot) {
  dosfs::removeFile(pathOf(m_run + "." + std::to_string(slot) + ".jnl"));
}

void RecoveryJournal::discard(const std::vector<JournalEntry>&) {
  for (const std::string& name : m_leftoverFiles) dosfs::removeFile(pathOf(name));
  m_leftoverFiles.clear();
}

void RecoveryJournal::endNormally() {
  // Covers each slot write() accepts; the marker goes last here too.
  for (int slot = 1; slot <= kProjectJournalSlot; ++slot) remove(slot);
  dosfs::removeFile(pathOf(m_run + ".run"));
}

}  // namespace mobi::editor
