// The program-group service: DDE command texts carried out as freedesktop menu entries.

#include "platform/progman.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/dospath.h"
#include "support/temp_dir.h"

using namespace mobi;
using namespace mobi::platform;
using mobi::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Sends command texts to a ProgramManagerConversation and reads back the .desktop, .directory and
// .menu files it leaves below a temporary directory. The target paths come from the XDG variables,
// which are set only while they are being read, and the DOS paths inside the commands resolve
// through drive letters mapped to the same temporary directory. A conversation must be initiated
// before it executes a command, and a group must be created before an item can go into it. The
// drive table is shared by the whole process, so a test that maps a letter changes it back or
// unmaps it.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The returned paths are computed while both variables are set, so they stay below root after the
// variables are removed. Removing them keeps a later fromEnvironment() from picking up this test's
// directory.
MenuDirectories directoriesBelow(const fs::path& root) {
  setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  MenuDirectories dirs = MenuDirectories::fromEnvironment();
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  return dirs;
}

// desktop-file-validate's complaints about a file; empty when it is valid.
std::string validation(const fs::path& file) {
  // The single quotes keep a path with blanks in one argument, and 2>&1 brings the error stream
  // into the pipe, which would otherwise carry standard output alone.
  std::string command = "desktop-file-validate '" + file.string() + "' 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    // A non-zero exit without any text still has to give a non-empty result, because the callers
    // compare with the empty string.
    if (pclose(p) != 0 && out.empty()) out = "failed";
  }
  return out;
}

// The shell's command -v exits with 0 when it finds the program, so the status alone answers the
// question.
bool validatorPresent() { return std::system("command -v desktop-file-validate >/dev/null") == 0; }

// One call of the service's file report: '-' for a removed file, '+' for a written one, with the
// path made relative to the temporary directory so that expectations need no absolute names.
struct Change {
  char sign;
  std::string path;
};

}  // namespace

TEST(ProgramGroups, TheDirectoriesFollowTheXdgVariables) {
  TempDir tmp;
  MenuDirectories dirs = directoriesBelow(tmp.path());
  EXPECT_EQ(dirs.applications, (tmp.path() / "data/applications").string());
  EXPECT_EQ(dirs.desktopDirectories, (tmp.path() / "data/desktop-directories").string());
  EXPECT_EQ(dirs.mergedMenus, (tmp.path() / "config/menus/applications-merged").string());
  // A relative path in the variable is disregarded, and the default below the home directory
  // applies as if the variable were not set.
  setenv("XDG_DATA_HOME", "relativ/ist/ungueltig", 1);
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/";
  EXPECT_EQ(MenuDirectories::fromEnvironment().applications,
            (fs::path(home) / ".local/share/applications").string());
  unsetenv("XDG_DATA_HOME");
}

TEST(ProgramGroups, OnlyAWritableMenuDirectoryAnswersTheInitiate) {
  TempDir tmp;
  ProgramManagerConversation service(directoriesBelow(tmp.path()));
  EXPECT_FALSE(service.initiate("ANDERES", "PROGMAN"));
  EXPECT_FALSE(service.execute("[CreateGroup(X)]")) << "no conversation";
  EXPECT_TRUE(service.initiate("PROGMAN", "PROGMAN"));
  // Ending the conversation brings back the state before the initiate: the same command is refused
  // again.
  service.terminate();
  EXPECT_FALSE(service.execute("[CreateGroup(X)]"));

  // A plain file stands where the root directory should be, so nothing can be created below it and
  // the initiate fails although both names are right.
  std::ofstream(tmp.path() / "datei") << "";
  ProgramManagerConversation blocked(directoriesBelow(tmp.path() / "datei"));
  EXPECT_FALSE(blocked.initiate("PROGMAN", "PROGMAN"));
}

TEST(ProgramGroups, GroupsAndItemsBecomeValidMenuEntries) {
  TempDir tmp;
  // An installation directory with a blank in its name, on drive C:.
  fs::path dir = tmp.path() / "Mein Kurs";
  fs::create_directories(dir);
  std::ofstream(dir / "MOBIPLAY.EXE") << "#!/bin/sh\n";
  // With C: on the temporary directory, C:\Mein Kurs\MOBIPLAY.EXE in a command means "Mein
  // Kurs/MOBIPLAY.EXE" below it.
  DriveTable::inUse().map('C', tmp.path());
  ProgramManagerConversation service(directoriesBelow(tmp.path()));
  std::vector<Change> changes;
  service.setFileReport([&](char sign, const std::string& path) {
    changes.push_back({sign, fs::path(path).lexically_relative(tmp.path()).string()});
  });
  ASSERT_TRUE(service.initiate("PROGMAN", "PROGMAN"));
  // No group exists yet, so there is nothing the item could be added to.
  EXPECT_FALSE(service.execute("[AddItem(C:\\Mein Kurs\\MOBIPLAY.EXE,Vor der Gruppe)]"));
  // The name arrives as single bytes, 0xDC being the capital U umlaut. The literal is split
  // because "be" would otherwise be read as further hex digits of the escape.
  EXPECT_TRUE(
      service.execute("[CreateGroup(Lernen & \xDC"
                      "ben,C:\\Mein Kurs)]"));
  // The quotes around the item's name keep its comma from ending the argument, while the quotes
  // around A;B belong to the command line and have to survive into the Exec line.
  EXPECT_TRUE(service.execute(
      "[AddItem(C:\\Mein Kurs\\MOBIPLAY.EXE KURS.PRX 100% \"A;B\" BILDER\\A.BMP,\"M\xFC"
      "ller, Kurs 1\")]"));
  EXPECT_TRUE(service.execute("[AddItem(C:\\Mein Kurs\\MOBIPLAY.EXE ZWEI.PRX,Zweiter)]"));
  EXPECT_FALSE(service.execute("[AddItem(C:\\Mein Kurs\\FEHLT.EXE,Fehlt)]")) << "no program";
  EXPECT_FALSE(service.execute("[Unbekannt(1)]"));
  EXPECT_FALSE(service.execute("CreateGroup(ohne Klammern)"));
  // C: goes back to the root before the files are checked, so an ASSERT failing below does not
  // leave it on this test's directory.
  DriveTable::inUse().map('C', "/");

  fs::path apps = tmp.path() / "data/applications";
  // Group and item name are joined by an underscore after each was reduced to lower case, with
  // umlauts spelled out and runs of blanks and punctuation turned into one hyphen: "Lernen & Üben"
  // gives lernen-ueben.
  fs::path entry = apps / "mobi-lernen-ueben_mueller-kurs-1.desktop";
  ASSERT_TRUE(fs::exists(entry));
  std::string text = fileText(entry);
  EXPECT_NE(text.find("Name=M\xC3\xBCller, Kurs 1\n"), std::string::npos) << text;
  // The program quoted for its blank, every argument kept, the percent sign doubled, ";" and
  // "\" quoted, and the backslash escaped inside the quotes escaped once more for the string
  // value.
  EXPECT_NE(text.find("Exec=\"" + (tmp.path() / "Mein Kurs/MOBIPLAY.EXE").string() +
                      "\" KURS.PRX 100%% \"A;B\" \"BILDER\\\\\\\\A.BMP\"\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Path=" + dir.string() + "\n"), std::string::npos);
  EXPECT_NE(text.find("Icon=/"), std::string::npos);
  std::string menu =
      fileText(tmp.path() / "config/menus/applications-merged/mobi-lernen-ueben.menu");
  EXPECT_NE(menu.find("<Filename>mobi-lernen-ueben_mueller-kurs-1.desktop</Filename>"),
            std::string::npos);
  EXPECT_NE(menu.find("<Filename>mobi-lernen-ueben_zweiter.desktop</Filename>"), std::string::npos);
  EXPECT_NE(menu.find("<Directory>mobi-lernen-ueben.directory</Directory>"), std::string::npos);
  EXPECT_NE(fileText(tmp.path() / "data/desktop-directories/mobi-lernen-ueben.directory")
                .find("Name=Lernen & \xC3\x9C"
                      "ben\n"),
            std::string::npos);

  // The skip leaves the test at this point, so the deletion checks further down run only where the
  // validator is installed.
  if (!validatorPresent()) {
    GTEST_SKIP() << "desktop-file-validate is missing (package desktop-file-utils)";
  }
  EXPECT_EQ(validation(entry), "");
  EXPECT_EQ(validation(apps / "mobi-lernen-ueben_zweiter.desktop"), "");
  EXPECT_EQ(validation(tmp.path() / "data/desktop-directories/mobi-lernen-ueben.directory"), "");

  // An item is deleted by its displayed name, not by its file name.
  EXPECT_TRUE(service.execute("[DeleteItem(Zweiter)]"));
  EXPECT_FALSE(fs::exists(apps / "mobi-lernen-ueben_zweiter.desktop"));
  EXPECT_FALSE(service.execute("[DeleteItem(Zweiter)]")) << "already gone";
  // The menu has to be read again, since the string from above still holds the text from before
  // the deletion.
  menu = fileText(tmp.path() / "config/menus/applications-merged/mobi-lernen-ueben.menu");
  EXPECT_EQ(menu.find("zweiter"), std::string::npos);
  // The deletion reports the removed entry first and a written file after it. These two are still
  // the last reports, so the refused second deletion reported nothing.
  EXPECT_EQ(changes.back().sign, '+');
  EXPECT_EQ(changes[changes.size() - 2].sign, '-');
  EXPECT_EQ(changes[changes.size() - 2].path,
            "data/applications/mobi-lernen-ueben_zweiter.desktop");
}

TEST(ProgramGroups, TheProgramOfACommandLineIsFoundThroughTheDrives) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "Kurs A");
  std::ofstream(tmp.path() / "Kurs A" / "mobiplay.exe") << "";
  DriveTable::inUse().map('K', tmp.path());
  // The path is unquoted and has a blank in it, so the program does not simply end at the first
  // blank. Its upper-case parts match "Kurs A" and "mobiplay.exe" on disk, and the blanks around
  // the argument are dropped.
  NativeCommand c = nativeCommandLine("K:\\KURS A\\MOBIPLAY.EXE  KURS.PRX ");
  EXPECT_EQ(c.program, (tmp.path() / "Kurs A" / "mobiplay.exe").string());
  EXPECT_EQ(c.arguments, "KURS.PRX");
  EXPECT_TRUE(nativeCommandLine("K:\\KURS B\\MOBIPLAY.EXE").program.empty());
  DriveTable::inUse().unmap('K');
}
