// Feeds arbitrary bytes to the recovery journal as the journal of a run that died: whatever the
// file holds, starting up never crashes, and anything offered back is a whole journal of the slot
// its name gives.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/model/recovery_journal.h"
#include "scratch_directory.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  const fs::path& directory = mobi::fuzz::scratchDirectory("mobi-journal-fuzz");
  // No process has the highest process number, so the run counts as dead.
  std::ofstream(directory / "2147483646-1.05.jnl", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  mobi::editor::RecoveryJournal journal(directory.string());
  for (const mobi::editor::JournalEntry& entry : journal.begin()) check(entry.slot == 5);
  journal.endNormally();
  check(fs::is_empty(directory));
  return 0;
}
