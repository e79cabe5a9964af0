// The installation run: diskettes, archives, the end marker, the program group and the
// refusals that keep a package inside the installation directory.

#include "install/run_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dospath.h"
#include "install/install_settings.h"
#include "platform/archive.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/trace.h"
#include "support/old_formats.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi;
using namespace mobi::install;
using mobi::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// Takes the place of the dialog: hands runInstall a fixed directory field and keeps each progress
// text in the order shown.
class FakeView : public InstallView {
 public:
  explicit FakeView(std::string field) : m_field(std::move(field)) {}
  std::string directoryField() const override { return m_field; }
  void showCurrentFile(const std::string& text) override { shown.push_back(text); }
  Lines shown;

 private:
  std::string m_field;
};

// The diskettes of a package; each message box puts the next one into drive A:.
std::vector<fs::path> g_disks;
size_t g_disk = 0;
// Runs before any message box, the closing one included. With the last diskette in the drive it
// changes nothing.
void nextDisk() {
  if (g_disk + 1 < g_disks.size()) DriveTable::inUse().map('A', g_disks[++g_disk]);
}

// The literal is split after \xA4 because the "c" that follows is a hex digit and would become
// part of the escape. The answer is left off, so tests append " -> 1" or " -> 2".
const std::string kPrompt =
    "msgbox icon=3 default=1 buttons=\" &OK | &Abbruch \" text=\"Bitte n\xC3\xA4"
    "chste Diskette einlegen!| |Please insert next Disk!\"";
const std::string kSuccess =
    "msgbox icon=1 default=1 buttons=\"&Weiter\" text=\"Die Installierung wurde "
    "erfolgreich|abgeschlossen!|\" -> 1";
const std::string kWarningStart = "msgbox icon=1 default=1 buttons=\"&Weiter\" text=\" ACHTUNG";

// Gives each test its own drives, data directories and message box answers below a temporary
// directory. A test writes diskettes with disk(), may queue answers, calls install() and then
// checks the returned trace lines, the state and the files.
class Installation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Desktop entries go below the temporary directory instead of the user's own data directory.
    setenv("XDG_DATA_HOME", (tmp.path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (tmp.path() / "config").c_str(), 1);
    fs::create_directories(tmp.path() / "c" / "WINDOWS");
    DriveTable::inUse().map('C', tmp.path() / "c");
    // Waiting moves the virtual clock, so the five-second wait for the program group service costs
    // no real time.
    mobi::test::context().clock().setVirtual(true);
    platform::setBeforeMessageBoxHook(nextDisk);
    g_disks.clear();
    g_disk = 0;
    // Turns automation on with no answers, so that no message box waits for a user.
    answer("");
  }
  void TearDown() override {
    // The drive table outlives the fixture; other tests expect C: to be the root directory.
    DriveTable::inUse().map('C', "/");
    DriveTable::inUse().unmap('A');
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
  }

  // The answers to the message boxes, one "answer <n>" a line.
  void answer(const std::string& input) {
    std::string error;
    mobi::test::context().automation().setActive(true);
    ASSERT_TRUE(mobi::test::context().automation().parse(input, error)) << error;
  }

  // Writes diskette n (from 1) with its files; the first one goes into drive A:.
  fs::path disk(int n, const std::vector<std::pair<std::string, std::string>>& files) {
    fs::path dir = tmp.path() / ("disk" + std::to_string(n));
    fs::create_directories(dir);
    // Names are used as they stand. A backslash is an ordinary character in a native file name, so
    // "..\BOESE.TXT" becomes one file inside the diskette.
    for (auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
    // Diskettes may be written in any order; a number left out stays an empty path.
    if (g_disks.size() < static_cast<size_t>(n)) g_disks.resize(n);
    g_disks[n - 1] = dir;
    if (n == 1) DriveTable::inUse().map('A', dir);
    return dir;
  }

  Lines install(const std::string& field) {
    std::string tracePath = (tmp.path() / "trace.txt").string();
    mobi::test::context().trace().open(tracePath);
    view = std::make_unique<FakeView>(field);
    // Only the source is set here. The settings and the rest of state stay as the test, or an
    // earlier call in the same test, left them.
    state.sourceDirectory = "A:\\";
    runInstall(mobi::test::context(), state, *view);
    // Closed before it is read, so that the last lines have reached the file.
    mobi::test::context().trace().close();
    Lines lines;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Keeps the lines that begin with the prefix, in trace order; a match further along a line does
  // not count.
  static Lines matching(const Lines& lines, const std::string& prefix) {
    Lines out;
    for (auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  // The native path of C:\WINDOWS\KURS, the directory most tests install into.
  fs::path target(const std::string& relative = "") const {
    return tmp.path() / "c" / "WINDOWS" / "KURS" / relative;
  }

  // Every file below the temporary directory outside the installation directory and the
  // diskettes, to show that a package wrote nothing elsewhere.
  Lines strayFiles() const {
    Lines out;
    for (auto& e : fs::recursive_directory_iterator(tmp.path())) {
      std::string rel = e.path().lexically_relative(tmp.path()).string();
      // Skips directories, so only files count, along with what the tests themselves write: the
      // diskettes, the archive workshop "pack", the desktop data and the trace.
      if (e.is_directory() || rel.rfind("disk", 0) == 0 || rel.rfind("pack/", 0) == 0 ||
          rel.rfind("c/WINDOWS/KURS/", 0) == 0 || rel.rfind("data/", 0) == 0 ||
          rel.rfind("config/", 0) == 0 || rel == "trace.txt")
        continue;
      out.push_back(rel);
    }
    return out;
  }

  TempDir tmp;
  InstallerState state;
  std::unique_ptr<FakeView> view;
};

// Packs the files one by one into pack/KURS.LZH and returns its bytes, ready for disk(). A second
// call in the same test adds to the same archive unless the caller removes it first.
std::string archiveOf(const TempDir& tmp,
                      const std::vector<std::pair<std::string, std::string>>& files) {
  std::string archive = (tmp.path() / "pack" / "KURS.LZH").string();
  fs::create_directories(tmp.path() / "pack");
  for (auto& [name, bytes] : files) {
    std::string source = tmp.write("pack/" + name, bytes);
    EXPECT_EQ(platform::appendToArchive(archive, source), platform::AppendResult::Ok);
  }
  std::ifstream in(archive, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing file reads as an empty string, so comparing with a text that is not empty also proves
// that the file exists.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(Installation, OneDisketteWithAnArchiveAndACompressedFile) {
  disk(1,
       {{"INSTALL.INI", "GRUPPE\r\n1\r\nLERNEN\r\n"},
        {"KURS.LZH", archiveOf(tmp, {{"KURS.PRX", "BEGINN()\r\n"}, {"KURS.INX", "[START]\r\n"}})},
        {"BILD.BM_", test::szddAllLiteral("ausgepackt")},
        {"MOBIPLAY.EXE", "#!/bin/sh\n"},
        {"FERTIG.TXT", "FERTIG\r\n"}});
  state.settings.group = "LERNEN";
  Lines trace = install("C:\\WINDOWS\\KURS");

  // The marker FERTIG.TXT is on the first diskette, so no further one is asked for.
  EXPECT_TRUE(matching(trace, "msgbox icon=3").empty()) << "no diskette prompt";
  EXPECT_EQ(trace.back(), kSuccess);
  // Success sets quit and leaves abort unset; a failed run ends the other way round.
  EXPECT_TRUE(state.quit);
  EXPECT_FALSE(state.abort);
  EXPECT_EQ(fileText(target("KURS.PRX")), "BEGINN()\r\n");
  EXPECT_EQ(fileText(target("KURS.INX")), "[START]\r\n");
  EXPECT_FALSE(fs::exists(target("KURS.LZH"))) << "the copied archive is deleted";
  // The compressed file is unpacked under its own name, underscore included.
  EXPECT_EQ(fileText(target("BILD.BM_")), "ausgepackt");
  EXPECT_TRUE(fs::exists(target("FERTIG.TXT"))) << "the marker stays";
  // disk() creates its files without the execute bit, so the run itself must have set it.
  EXPECT_NE(fs::status(target("MOBIPLAY.EXE")).permissions() & fs::perms::owner_exec,
            fs::perms::none)
      << "a program stays a program";
  EXPECT_EQ(fs::status(target("KURS.PRX")).permissions() & fs::perms::owner_exec, fs::perms::none);
  // The trace doubles each backslash and the C++ literal doubles it again, hence four for one. The
  // closing 2 is the number of members in the archive.
  EXPECT_EQ(
      matching(trace, "expanded "),
      Lines{"expanded \"C:\\\\WINDOWS\\\\KURS\\\\KURS.LZH\" -> \"C:\\\\WINDOWS\\\\KURS\\\\\" 2"});
  // The closing 8 is the size in bytes: "FERTIG" and CR LF.
  EXPECT_EQ(matching(trace, "copied \"A:\\\\FERTIG.TXT\""),
            Lines{"copied \"A:\\\\FERTIG.TXT\" -> \"C:\\\\WINDOWS\\\\KURS\\\\FERTIG.TXT\" 8"});
  EXPECT_EQ(view->shown.back(), "alle Dateien kopiert!");
  // DeleteItem comes before AddItem and finds nothing on a first installation; its "none" does not
  // count as a failure. The items with an empty command send nothing.
  EXPECT_EQ(
      matching(trace, "dde \"["),
      (Lines{
          "dde \"[CreateGroup(LERNEN,C:\\\\WINDOWS\\\\KURS)]\" -> ack",
          "dde \"[DeleteItem(Multimedia Runtime)]\" -> none",
          "dde \"[AddItem(C:\\\\WINDOWS\\\\KURS\\\\MOBIPLAY.EXE,Multimedia Runtime)]\" -> ack"}));
  // Group and item name in lower case, joined by an underscore, with the blank turned into a
  // hyphen.
  EXPECT_TRUE(fs::exists(tmp.path() / "data/applications/mobi-lernen_multimedia-runtime.desktop"));
  EXPECT_TRUE(strayFiles().empty());
}

TEST_F(Installation, ThreeDiskettesShowThePromptTwice) {
  disk(1, {{"INSTALL.INI", ""}, {"EINS.TXT", "1"}});
  disk(2, {{"ZWEI.TXT", "2"}});
  disk(3, {{"DREI.TXT", "3"}, {"FERTIG.TXT", "FERTIG\r\n"}});
  // Two answers are for the prompts, the third for the closing box.
  answer("answer 1\nanswer 1\nanswer 1\n");
  Lines trace = install("C:\\WINDOWS\\KURS\\");
  // The first two diskettes have no marker, so each is followed by one prompt.
  EXPECT_EQ(matching(trace, "msgbox icon=3"), (Lines{kPrompt + " -> 1", kPrompt + " -> 1"}));
  EXPECT_EQ(trace.back(), kSuccess);
  for (const char* name : {"EINS.TXT", "ZWEI.TXT", "DREI.TXT", "FERTIG.TXT"})
    EXPECT_TRUE(fs::exists(target(name))) << name;
}

TEST_F(Installation, AnOldMarkerDoesNotEndTheFirstPass) {
  fs::create_directories(target());
  // Left over from an earlier installation. If it counted, the run would end after the first
  // diskette and never ask for the second.
  std::ofstream(target("FERTIG.TXT")) << "FERTIG\r\n";
  disk(1, {{"EINS.TXT", "1"}});
  disk(2, {{"FERTIG.TXT", "FERTIG\r\n"}});
  answer("answer 1\nanswer 1\n");
  Lines trace = install("C:\\WINDOWS\\KURS");
  EXPECT_EQ(matching(trace, "msgbox icon=3").size(), 1u);
  EXPECT_EQ(trace.back(), kSuccess);
}

TEST_F(Installation, GivingUpAtThePromptWarnsAndKeepsTheDialog) {
  disk(1, {{"EINS.TXT", "1"}});
  // Answer 2 is "Abbruch" at the prompt; answer 1 closes the warning that follows.
  answer("answer 2\nanswer 1\n");
  Lines trace = install("C:\\WINDOWS\\KURS");
  EXPECT_EQ(matching(trace, "msgbox icon=3"), Lines{kPrompt + " -> 2"});
  EXPECT_EQ(matching(trace, "dde \"[CreateGroup").size(), 1u) << "registration runs all the same";
  EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u) << trace.back();
  // With quit unset the dialog stays open, and abort records that the installation is incomplete.
  EXPECT_FALSE(state.quit);
  EXPECT_TRUE(state.abort);
}

TEST_F(Installation, AnAutomatedRunWithoutAnswersGivesUpInsteadOfLooping) {
  disk(1, {{"EINS.TXT", "1"}});
  Lines trace = install("C:\\WINDOWS\\KURS");
  // An unanswered prompt must count as giving up. Taken as OK, it would come back without end,
  // since no diskette here holds the marker.
  EXPECT_EQ(matching(trace, "msgbox icon=3").size(), 1u);
  EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u);
}

TEST_F(Installation, ADirectoryThatCannotBeMadeFailsEveryCopy) {
  // A plain file where a parent directory is needed, so C:\DATEI\KURS cannot be created.
  std::ofstream(tmp.path() / "c" / "DATEI") << "kein Verzeichnis";
  disk(1, {{"EINS.TXT", "1"}, {"FERTIG.TXT", "FERTIG\r\n"}});
  Lines trace = install("C:\\DATEI\\KURS");
  // Cuts out what follows the last blank of the trace line, which is the result of the copy: a
  // negative code instead of a size.
  EXPECT_EQ(matching(trace, "copied \"A:\\\\EINS.TXT\"")
                .front()
                .substr(matching(trace, "copied \"A:\\\\EINS.TXT\"").front().rfind(' ') + 1),
            "-2");
  EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u);
  EXPECT_FALSE(state.quit);
}

TEST_F(Installation, AReadOnlyDirectoryFailsEveryCopy) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  fs::create_directories(target());
  chmod(target().c_str(), 0555);
  disk(1, {{"EINS.TXT", "1"}, {"FERTIG.TXT", "FERTIG\r\n"}});
  Lines trace = install("C:\\WINDOWS\\KURS");
  // Write permission comes back before the checks, so that the temporary directory can be cleared
  // whatever they find.
  chmod(target().c_str(), 0755);
  EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u);
  EXPECT_FALSE(fs::exists(target("EINS.TXT")));
}

TEST_F(Installation, NamesLeadingOutOfTheDirectoryAreRefused) {
  // One member climbs out with "..", one has an absolute path and one is harmless. The zero byte
  // at the end closes the archive.
  std::string archive = test::lzhMember("..\\..\\AUSSEN.TXT", "raus") +
                        test::lzhMember("/tmp/ABSOLUT.TXT", "raus") +
                        test::lzhMember("INNEN.TXT", "drin") + std::string(1, '\0');
  fs::path d = disk(1, {{"..\\BOESE.TXT", "raus"},
                        {"C:BOESE.TXT", "raus"},
                        {"KURS.LZH", archive},
                        {"FERTIG.TXT", "FERTIG\r\n"}});
  // The link itself is refused, whether or not its target exists.
  fs::create_symlink("/etc/hostname", d / "LINK.TXT");
  answer("");
  Lines trace = install("C:\\WINDOWS\\KURS");
  Lines refused = matching(trace, "refused ");
  // A directory is listed in no fixed order, so the lines are sorted before they are compared.
  std::sort(refused.begin(), refused.end());
  // The archive reports its member names with "/" between the parts.
  EXPECT_EQ(refused,
            (Lines{"refused \"../../AUSSEN.TXT\" member", "refused \"..\\\\BOESE.TXT\" path",
                   "refused \"/tmp/ABSOLUT.TXT\" member", "refused \"C:BOESE.TXT\" drive",
                   "refused \"LINK.TXT\" link"}));
  // A refused member does not stop the archive: the one after it is still unpacked.
  EXPECT_EQ(fileText(target("INNEN.TXT")), "drin");
  EXPECT_FALSE(fs::exists(target("LINK.TXT")));
  EXPECT_FALSE(fs::exists("/tmp/ABSOLUT.TXT"));
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(strayFiles().empty()) << strayFiles().front();
  EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u) << "the package is incomplete";
}

TEST_F(Installation, ATruncatedArchiveIsReportedAndDeleted) {
  std::string noise;
  // Gives 251 different values in turn, which pack less tightly than one repeated letter. That
  // puts the middle of the first archive in the data and the middle of the second in the header.
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919) % 251);
  // Cut in the data of the member, and cut in its header.
  for (const std::string& content : {noise, std::string(5000, 'x')}) {
    // Both rounds use the same directory; files of the first must not pass for results of the
    // second.
    fs::remove_all(target());
    std::string archive = archiveOf(tmp, {{"KURS.PRX", content}});
    // Otherwise the second round would append to the archive of the first.
    fs::remove(tmp.path() / "pack" / "KURS.LZH");
    disk(1, {{"KURS.LZH", archive.substr(0, archive.size() / 2)}, {"FERTIG.TXT", "FERTIG\r\n"}});
    Lines trace = install("C:\\WINDOWS\\KURS");
    EXPECT_EQ(
        matching(trace, "msgbox icon=3 default=1 buttons=\" &OK \" text=\"Das Archiv KURS.LZH ist")
            .size(),
        1u);
    EXPECT_FALSE(fs::exists(target("KURS.LZH")));
    // Neither the damaged archive nor a partly unpacked member stays behind.
    EXPECT_FALSE(fs::exists(target("KURS.PRX")));
    EXPECT_EQ(trace.back().rfind(kWarningStart, 0), 0u);
  }
}

TEST_F(Installation, TheExampleSendsItsThreeCommandsInOrder) {
  disk(1, {{"MOBIPLAY.EXE", "#!/bin/sh\n"},
           {"KURS.PRX", "BEGINN()\r\n"},
           {"FERTIG.TXT", "FERTIG\r\n"}});
  state.settings.group = "LERNEN";
  // Only the program gets the directory put in front of it; the argument KURS.PRX reaches AddItem
  // unchanged.
  state.settings.items[0] = {"Mein Kurs", "MOBIPLAY.EXE KURS.PRX"};
  Lines trace = install("C:\\WINDOWS\\KURS");
  EXPECT_EQ(
      matching(trace, "dde "),
      (Lines{
          "dde \"initiate PROGMAN\" -> ack",
          "dde \"[CreateGroup(LERNEN,C:\\\\WINDOWS\\\\KURS)]\" -> ack",
          "dde \"[DeleteItem(Mein Kurs)]\" -> none",
          "dde \"[AddItem(C:\\\\WINDOWS\\\\KURS\\\\MOBIPLAY.EXE KURS.PRX,Mein Kurs)]\" -> ack"}));
}

TEST_F(Installation, AnItemCommandOutsideTheDirectoryIsRefused) {
  disk(1, {{"FERTIG.TXT", "FERTIG\r\n"}});
  state.settings.items[0] = {"Schale", "..\\..\\..\\BIN\\SH -c boese"};
  Lines trace = install("C:\\WINDOWS\\KURS");
  EXPECT_EQ(matching(trace, "refused "),
            Lines{"refused \"..\\\\..\\\\..\\\\BIN\\\\SH -c boese\" item"});
  EXPECT_TRUE(matching(trace, "dde \"[AddItem").empty());
  // A refused item is only left out of the group. A refused file, by contrast, makes the run end
  // with the warning.
  EXPECT_EQ(trace.back(), kSuccess);
}

TEST_F(Installation, WithoutAProgramGroupServiceItWaitsFiveSecondsAndSucceeds) {
  std::ofstream(tmp.path() / "keine-daten") << "";
  // The data directory is a plain file, so no desktop entry can be created below it and the
  // service does not answer.
  setenv("XDG_DATA_HOME", (tmp.path() / "keine-daten").c_str(), 1);
  disk(1, {{"FERTIG.TXT", "FERTIG\r\n"}});
  int64_t before = mobi::test::context().clock().nowMs();
  Lines trace = install("C:\\WINDOWS\\KURS");
  // Measured on the virtual clock, which the wait has moved on by at least 5000 ms.
  EXPECT_GE(mobi::test::context().clock().nowMs() - before, 5000);
  EXPECT_EQ(matching(trace, "dde "), Lines{"dde \"initiate PROGMAN\" -> none"});
  EXPECT_TRUE(matching(trace, "desktop ").empty());
  EXPECT_EQ(trace.back(), kSuccess);
}

TEST_F(Installation, FileNamesWithUmlautsAreCopied) {
  // The literal is split after \x9C because the "B" that follows is a hex digit and would be read
  // into the escape.
  disk(1, {{"\xC3\x9C"
            "BUNG.TXT",
            "1"},
           {"FERTIG.TXT", "FERTIG\r\n"}});
  Lines trace = install("C:\\WINDOWS\\KURS");
  EXPECT_EQ(fileText(target("\xC3\x9C"
                            "BUNG.TXT")),
            "1");
  EXPECT_EQ(matching(trace, "copied \"A:\\\\\xC3\x9C").size(), 1u);
  EXPECT_EQ(trace.back(), kSuccess);
}

TEST_F(Installation, TheFieldNamesTheDirectoryOnItsDrive) {
  fs::create_directories(tmp.path() / "d");
  DriveTable::inUse().map('D', tmp.path() / "d");
  disk(1, {{"EINS.TXT", "1"}, {"FERTIG.TXT", "FERTIG\r\n"}});
  const struct {
    const char* field;
    const char* installed;  // below the test directory
    const char* group;      // the directory the group is made with
  } cases[] = {
      {"D:\\KURSE\\", "d/KURSE", "D:\\\\KURSE"},
      {" C:\\ ", "c/MOBIEDIT", "C:MOBIEDIT"},
  };
  for (auto& c : cases) {
    Lines trace = install(c.field);
    EXPECT_TRUE(fs::exists(tmp.path() / c.installed / "EINS.TXT")) << c.field;
    EXPECT_EQ(matching(trace, "dde \"[CreateGroup"),
              Lines{"dde \"[CreateGroup(Multimedia," + std::string(c.group) + ")]\" -> ack"});
  }
  // TearDown resets only C: and A:, so D: must be released here.
  DriveTable::inUse().unmap('D');
}

TEST_F(Installation, NamesCannotAddCommandsOfTheirOwn) {
  disk(1, {{"MOBIPLAY.EXE", "#!/bin/sh\n"},
           {"BOESE.EXE", "#!/bin/sh\n"},
           {"FERTIG.TXT", "FERTIG\r\n"}});
  // Unquoted, the ")][" would close CreateGroup and start an AddItem of its own.
  state.settings.group = "LERNEN)][AddItem(C:\\WINDOWS\\KURS\\BOESE.EXE,Boese";
  state.settings.items[0] = {"Kurs \"1\", Teil (2)", "MOBIPLAY.EXE"};
  Lines trace = install("C:\\WINDOWS\\KURS");
  // A name with commas, brackets or parentheses is sent in quotes and stays one argument. Quotes
  // inside a name are dropped, as they would end it early: Kurs "1" becomes Kurs 1.
  EXPECT_EQ(
      matching(trace, "dde \"["),
      (Lines{"dde \"[CreateGroup(\\\"LERNEN)][AddItem(C:\\\\WINDOWS\\\\KURS\\\\BOESE.EXE,"
             "Boese\\\",C:\\\\WINDOWS\\\\KURS)]\" -> ack",
             "dde \"[DeleteItem(\\\"Kurs 1, Teil (2)\\\")]\" -> none",
             "dde \"[AddItem(C:\\\\WINDOWS\\\\KURS\\\\MOBIPLAY.EXE,\\\"Kurs 1, Teil (2)\\\")]\" "
             "-> ack"}));
  Lines entries;
  for (auto& e : fs::directory_iterator(tmp.path() / "data/applications"))
    entries.push_back(e.path().filename().string());
  // Just one entry, so BOESE.EXE was not registered. In the file name a run of other characters
  // becomes a single hyphen, and none is left at the end: "Teil (2)" gives "teil-2".
  EXPECT_EQ(entries,
            Lines{"mobi-lernen-additem-c-windows-kurs-boese-exe-boese_kurs-1-teil-2.desktop"});
}
