#include "editor/model/recovery_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/dospath.h"
#include "support/temp_dir.h"

namespace mobi::editor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Records as the editor keeps them: Windows-1252 bytes with the record and field separators.
const std::string kRecords =
    "RECHTECK\x03"
    "10\x1b"
    "20\x1c\r\n\xc4\xd6\xdc\xdf\x03\x00\xff"
    "ENDE\x03"s;
const std::string kTitle =
    "C:\\KURS\\\xdc"
    "BUNG 1.BLT\n";

// Another editor that starts, journals and then ends as a killed process would, leaving its
// files. True when everything it checked held.
bool editorThatCrashes(const std::string& directory,
                       const std::function<bool(RecoveryJournal&)>& edit) {
  pid_t pid = ::fork();
  if (pid == 0) {
    RecoveryJournal journal(directory);
    ::_exit(edit(journal) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> filesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RecoveryJournal, ACrashedRunIsOfferedBackByteForByte) {
  test::TempDir dir;
  std::string recovery = dir.str() + "/data/mobi/recovery";
  EXPECT_TRUE(editorThatCrashes(recovery, [&](RecoveryJournal& j) {
    std::string written;
    bool ok = j.begin().empty() && j.write(50, "C:\\KURS\\KURS.PRJ", "A.BLT\x03B.BLT\x03") &&
              j.write(3, kTitle, "altes Blatt") &&
              j.write(3, kTitle, kRecords, &written) &&  // the newer journal replaces the old
              written.ends_with(".03.jnl") && j.write(7, "", "");
    j.remove(7);  // saved before the crash: nothing to offer
    return ok;
  }));
  EXPECT_EQ(fs::status(recovery).permissions() & fs::perms::all, fs::perms::owner_all);

  RecoveryJournal next(recovery);
  std::vector<JournalEntry> leftovers = next.begin();
  ASSERT_EQ(leftovers.size(), 2u);
  EXPECT_EQ(leftovers[0], (JournalEntry{3, kTitle, kRecords}));
  EXPECT_EQ(leftovers[1], (JournalEntry{50, "C:\\KURS\\KURS.PRJ", "A.BLT\x03B.BLT\x03"}));

  // Until the author has answered, the journals belong to this run: a third start finds nothing.
  EXPECT_TRUE(editorThatCrashes(recovery, [](RecoveryJournal& j) {
    bool none = j.begin().empty();
    j.endNormally();
    return none;
  }));
  next.discard(leftovers);
  EXPECT_TRUE(next.write(1, "NONAME 1", "TEXT\x03"));
  next.endNormally();
  EXPECT_TRUE(filesIn(recovery).empty());
  EXPECT_TRUE(RecoveryJournal(recovery).begin().empty());
}

TEST(RecoveryJournal, ARunThatDiesWhileAskingLeavesTheJournalsForTheNextStart) {
  test::TempDir dir;
  EXPECT_TRUE(editorThatCrashes(dir.str(), [](RecoveryJournal& j) {
    return j.begin().empty() && j.write(2, "NONAME 2", kRecords);
  }));
  EXPECT_TRUE(editorThatCrashes(dir.str(), [](RecoveryJournal& j) {
    return j.begin().size() == 1 &&  // offered, and then the editor died before the answer
           j.write(2, "NONAME 2", "neuer") &&  // its own edit of slot 2 is the newer one
           j.write(5, "NONAME 5", "f\xfcnf");
  }));
  RecoveryJournal next(dir.str());
  std::vector<JournalEntry> leftovers = next.begin();
  ASSERT_EQ(leftovers.size(), 2u);
  EXPECT_EQ(leftovers[0], (JournalEntry{2, "NONAME 2", "neuer"}));
  EXPECT_EQ(leftovers[1], (JournalEntry{5, "NONAME 5", "f\xfcnf"}));
}

TEST(RecoveryJournal, OfTwoCrashedRunsTheLatestComesFirstAndTheOtherNextTime) {
  test::TempDir dir;
  EXPECT_TRUE(editorThatCrashes(
      dir.str(), [](RecoveryJournal& j) { return j.begin().empty() && j.write(1, "ALT", "1"); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The later run had not looked for leftovers yet.
  EXPECT_TRUE(
      editorThatCrashes(dir.str(), [](RecoveryJournal& j) { return j.write(1, "NEU", "2"); }));
  RecoveryJournal first(dir.str());
  std::vector<JournalEntry> leftovers = first.begin();
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(leftovers[0].title, "NEU");
  first.discard(leftovers);
  first.endNormally();
  leftovers = RecoveryJournal(dir.str()).begin();
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(leftovers[0].title, "ALT");
}

TEST(RecoveryJournal, AnEditorStillRunningIsNotACrash) {
  test::TempDir dir;
  int toChild[2], fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    RecoveryJournal journal(dir.str());
    journal.begin();
    journal.write(4, "NONAME 4", kRecords);
    char c = 'x';
    (void)!::write(fromChild[1], &c, 1);
    (void)!::read(toChild[0], &c, 1);  // runs until the test lets it go
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(fromChild[0], &c, 1), 1);
  EXPECT_TRUE(RecoveryJournal(dir.str()).begin().empty());

  // Killed, and not yet collected by its parent: it is gone all the same.
  ::kill(pid, SIGKILL);
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
  std::vector<JournalEntry> leftovers = RecoveryJournal(dir.str()).begin();
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(leftovers[0], (JournalEntry{4, "NONAME 4", kRecords}));
  ::waitpid(pid, nullptr, 0);
  for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
}

TEST(RecoveryJournal, DamagedJournalsRestoreNothing) {
  test::TempDir dir;
  EXPECT_TRUE(editorThatCrashes(dir.str(), [](RecoveryJournal& j) {
    return j.begin().empty() && j.write(9, "T", kRecords);
  }));
  std::string name;
  for (const std::string& file : filesIn(dir.path()))
    if (file.ends_with(".09.jnl")) name = file;
  ASSERT_FALSE(name.empty());
  const std::string good = dir.read(name);
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x20;
  std::string random;
  for (int i = 0; i < 4096; ++i) random += static_cast<char>((i * 7919 + 13) % 256);

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"random bytes", random},
      {"cut short", good.substr(0, good.size() - 5)},
      {"cut in the records", good.substr(0, good.size() / 2)},
      {"one byte changed", flipped},
      {"a length past the end", "MOBI-JOURNAL 1\n9\n999999999\nT\n"},
      {"another slot inside", std::string("MOBI-JOURNAL 1\n8") + good.substr(16)},
      {"a length that overflows", "MOBI-JOURNAL 1\n9\n99999999999999999999999\n"},
  };
  for (const Case& c : cases) {
    dir.write(name, c.bytes);
    EXPECT_TRUE(RecoveryJournal(dir.str()).begin().empty()) << c.what;
    // The damaged file is cleared away with its run, so it is not offered at every start.
    EXPECT_FALSE(fs::exists(dir.path() / name)) << c.what;
  }
  dir.write(name, good);  // the intact journal of the same dead run is still found
  ASSERT_EQ(RecoveryJournal(dir.str()).begin().size(), 1u);

  // Names that are no journals of ours are left alone.
  dir.write("notizen.txt", good);
  dir.write("1-2.99.jnl", good);
  dir.write("x-2.09.jnl", good);
  EXPECT_TRUE(RecoveryJournal(dir.str()).begin().empty());
  EXPECT_TRUE(fs::exists(dir.path() / "notizen.txt"));
}

TEST(RecoveryJournal, AnUnusableDirectoryGivesAClearResult) {
  test::TempDir dir;
  dir.write("datei", "kein Verzeichnis");
  RecoveryJournal journal(dir.str() + "/datei/recovery");
  EXPECT_TRUE(journal.begin().empty());
  std::string written = "vorher";
  EXPECT_FALSE(journal.write(1, "NONAME 1", kRecords, &written));
  EXPECT_EQ(written, "vorher");
  journal.remove(1);
  journal.endNormally();

  RecoveryJournal good(dir.str() + "/ok");
  good.begin();
  for (int slot : {0, 21, 49, 51, -1}) EXPECT_FALSE(good.write(slot, "T", "R")) << slot;
  EXPECT_TRUE(good.write(20, "T", "R"));
}

TEST(RecoveryJournal, DefaultDirectory) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  std::string data = savedData ? savedData : "", home = savedHome ? savedHome : "";
  ::setenv("XDG_DATA_HOME", "/srv/daten", 1);
  ::setenv("HOME", "/home/autor", 1);
  EXPECT_EQ(defaultRecoveryDirectory(), "/srv/daten/mobi/recovery");
  ::setenv("XDG_DATA_HOME", "relativ", 1);  // not absolute: ignored
  EXPECT_EQ(defaultRecoveryDirectory(), "/home/autor/.local/share/mobi/recovery");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultRecoveryDirectory(), "/home/autor/.local/share/mobi/recovery");
  if (savedData) ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
  if (!savedHome) ::unsetenv("HOME");
}

}  // namespace
}  // namespace mobi::editor
