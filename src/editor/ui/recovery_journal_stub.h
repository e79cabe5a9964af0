#pragma once
// Crash recovery until the journal module of the model is there: the same interface, a plain
// implementation. Each run owns "<pid>.run" while it lives and "<pid>.<slot>.jnl" per changed
// slot (the title on the first line, the records after it).

#include <string>
#include <string_view>
#include <vector>

namespace mobi::editor {

inline constexpr int kProjectJournalSlot = 50;

struct JournalEntry {
  int slot;  // 1 to 20, or 50 for the project list
  std::string title;
  std::string records;
};

// $XDG_DATA_HOME/mobi/recovery, else ~/.local/share/mobi/recovery.
std::string defaultRecoveryDirectory();

class RecoveryJournal {
 public:
  explicit RecoveryJournal(std::string nativeDirectory = defaultRecoveryDirectory());
  std::vector<JournalEntry> begin();
  bool write(int slot, std::string_view title, std::string_view records,
             std::string* writtenPath = nullptr);
  void remove(int slot);
  void discard(const std::vector<JournalEntry>& leftovers);
  void endNormally();

 private:
  std::string pathOf(const std::string& name) const { return m_directory + "/" + name; }
  std::string m_directory;
  std::string m_run;
  std::vector<std::string> m_leftoverFiles;
};

}  // namespace mobi::editor
