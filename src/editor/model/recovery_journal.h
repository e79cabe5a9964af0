#pragma once
// Crash recovery: every changed sheet and the project list are copied, shortly after each change,
// into journal files of the user's data directory. A run that ends normally removes them; when the
// editor starts and finds journals of a run whose process is gone, it offers them back.
//
// Each run owns the files named after it ("<pid>-<start ticks>"): a marker "<run>.run" while it
// lives, a journal "<run>.<slot>.jnl" per changed slot, and "<run>.<slot>.old" for journals it has
// taken over from a dead run and not yet discarded. Taking over is a rename, so two editors
// starting at once never both offer the same journal, and a run that dies while asking leaves
// them for the next start.

#include <string>
#include <string_view>
#include <vector>

namespace mobi::editor {

inline constexpr int kProjectJournalSlot = 50;

struct JournalEntry {
  int slot;  // 1 to 20, or 50 for the project list
  std::string title;
  std::string records;
  bool operator==(const JournalEntry&) const = default;
};

// $XDG_DATA_HOME/mobi/recovery, else ~/.local/share/mobi/recovery (a native path).
std::string defaultRecoveryDirectory();

class RecoveryJournal {
 public:
  explicit RecoveryJournal(std::string nativeDirectory = defaultRecoveryDirectory());

  // Marks this run as running and returns the journals of one run that did not end normally (the
  // most recently written one; others stay for later starts), ordered by slot. Journals that are
  // not intact are never returned. A second editor running at the same time is left alone.
  std::vector<JournalEntry> begin();
  // Replaces the journal of a slot. False when the slot is not 1 to 20 or 50, or the file could
  // not be written (the previous journal is then unchanged). The path is Windows-1252 text.
  bool write(int slot, std::string_view title, std::string_view records,
             std::string* writtenPath = nullptr);
  // The slot was saved: its journal is no longer needed.
  void remove(int slot);
  // The author restored or declined these leftovers of begin().
  void discard(const std::vector<JournalEntry>& leftovers);
  // Removes every file of this run.
  void endNormally();

 private:
  std::string pathOf(std::string_view name) const;

  std::string m_directory;  // Windows-1252 text, resolved through the path layer
  std::string m_run;
};

}  // namespace mobi::editor
