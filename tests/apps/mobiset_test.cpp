// MOBISET end to end: packages made here install through the real program, its menu entries
// are valid and start the presentation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "apps/install_environment.h"
#include "apps/program_runner.h"
#include "platform/archive.h"
#include "support/temp_dir.h"

using mobi::test::entryValue;
using mobi::test::fileText;
using mobi::test::InstallEnvironment;
using mobi::test::matching;
using mobi::test::runProgram;
using mobi::test::TempDir;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

// A diskette: the installer under the name packages give it and the files.
fs::path diskette(const fs::path& dir,
                  const std::vector<std::pair<std::string, std::string>>& files) {
  fs::create_directories(dir);
  // Overwriting lets a test build a diskette in a directory that already has an installer.
  fs::copy_file(fs::path(MOBI_PROGRAM_DIR) / "MOBISET.EXE", dir / "INSTALL.EXE",
                fs::copy_options::overwrite_existing);
  // Binary mode keeps the bytes as given. Whether FERTIG.TXT is among the files decides how an
  // installation goes on: it is the end marker, and without it the installer asks for the next
  // diskette.
  for (auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
  return dir;
}

// Runs INSTALL.EXE of a diskette with its directory as the working directory.
mobi::test::ProgramRun install(const fs::path& disk, const std::string& input) {
  // runProgram takes its program relative to the build's program directory, so the copy on the
  // diskette is reached by a relative path.
  std::string relative = fs::relative(disk, fs::path(MOBI_PROGRAM_DIR)).string();
  return runProgram(relative + "/INSTALL.EXE", disk.string(), {"--virtual-time"}, input);
}

// The complete line with its answer, so a test that expects it must supply "answer 1" for this
// box.
const std::string kSuccess =
    "msgbox icon=1 default=1 buttons=\"&Weiter\" text=\"Die Installierung wurde "
    "erfolgreich|abgeschlossen!|\" -> 1";

}  // namespace

TEST(Mobiset, WithoutInstallIniItInstallsTheDefaults) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  // The player is a stub, since only its presence and its name in the menu entry matter here.
  fs::path disk = diskette(tmp.path() / "paket",
                           {{"MOBIPLAY.EXE", "#!/bin/sh\n"}, {"FERTIG.TXT", "FERTIG\r\n"}});
  // 100 is the number of "&Installieren" and 101 that of "&Abbruch"; other tests click the same
  // buttons by their labels.
  auto run = install(disk, "click 100\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_GE(run.trace.size(), 2u);
  EXPECT_EQ(run.trace[0], "beep") << "no INSTALL.INI";
  EXPECT_EQ(run.trace[1], "title \"ZEP-Mobilix\" \"Installierung\"");
  // The old item is deleted before the new one is added, so installing again replaces the entry.
  // On a fresh system there is nothing to delete, hence "none".
  EXPECT_EQ(matching(run.trace, "dde \"["),
            (Lines{"dde \"[CreateGroup(Multimedia,C:\\\\WINDOWS\\\\MOBIEDIT)]\" -> ack",
                   "dde \"[DeleteItem(Multimedia Runtime)]\" -> none",
                   "dde \"[AddItem(C:\\\\WINDOWS\\\\MOBIEDIT\\\\MOBIPLAY.EXE,Multimedia "
                   "Runtime)]\" -> ack"}));
  // The installer copies itself along with the package's files.
  EXPECT_TRUE(fs::exists(tmp.path() / "c/WINDOWS/MOBIEDIT/INSTALL.EXE"));
  // Counted from the back, because the number of copy lines before the end may change: the success
  // box, the dialog closing, then "end".
  EXPECT_EQ(run.trace[run.trace.size() - 3], kSuccess);
  EXPECT_EQ(run.trace[run.trace.size() - 2], "dialog \"Installierung\" close -> \"&Installieren\"");
  EXPECT_EQ(run.trace.back(), "end");
}

TEST(Mobiset, AbbruchEndsWithoutInstalling) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  // The package is complete, so an installation would have gone through; that nothing is copied is
  // due to the cancel button alone.
  fs::path disk = diskette(tmp.path() / "paket", {{"FERTIG.TXT", "FERTIG\r\n"}});
  auto run = install(disk, "click 101\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(matching(run.trace, "copied ").empty());
  EXPECT_FALSE(fs::exists(tmp.path() / "c/WINDOWS/MOBIEDIT"));
}

TEST(Mobiset, AfterAFailureTheDialogStaysForAnotherAttempt) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  // No end marker: the prompt comes, "&Abbruch" gives up, the warning leaves the dialog open.
  fs::path disk = diskette(tmp.path() / "paket", {{"EINS.TXT", "1"}});
  // In order: start, give up at the prompt for the next diskette, close the warning, then leave
  // the dialog that is still open.
  auto run = install(disk, "click 100\nanswer 2\nanswer 1\nclick 101\n");
  EXPECT_EQ(run.exitCode, 0);
  Lines boxes = matching(run.trace, "msgbox ");
  ASSERT_EQ(boxes.size(), 2u);
  // The last four characters of the line are the button chosen, here the second one.
  EXPECT_EQ(boxes[0].substr(boxes[0].size() - 4), "-> 2");
  EXPECT_NE(boxes[1].find("text=\" ACHTUNG: W\xC3\xA4hrend des installierens|"), std::string::npos);
  EXPECT_EQ(matching(run.trace, "ignored ").size(), 0u) << "click 101 reached the open dialog";
  // Giving up does not undo anything: what was copied before the prompt stays.
  EXPECT_TRUE(fs::exists(tmp.path() / "c/WINDOWS/MOBIEDIT/EINS.TXT"));
}

TEST(Mobiset, TheExampleProjectInstallsAndItsMenuEntryPlaysIt) {
  TempDir tmp;
  // The example is packed by the packager itself, compressed, without the runtime (this
  // machine has the libraries): the archives, the player, INSTALL.EXE, INSTALL.INI, FERTIG.TXT.
  const fs::path example = fs::path(MOBI_TEST_DATA) / "../../examples/projekt";
  fs::path work = tmp.path() / "projekt";
  fs::create_directories(work);
  fs::create_directories(tmp.path() / "temp");
  // The example is copied so that the generated media do not end up in the source tree. Only the
  // files directly in the folder are taken, not its subfolders.
  for (const auto& entry : fs::directory_iterator(example))
    if (entry.is_regular_file()) fs::copy(entry.path(), work / entry.path().filename());
  // The media are generated by a script, so this test needs python3 and stops here without it.
  std::string make = "cd '" + work.string() + "' && python3 make_media.py >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  fs::path disk = tmp.path() / "paket";
  // TEMP is set for the packager only and removed again before the installation environment is
  // made.
  setenv("TEMP", (tmp.path() / "temp").c_str(), 1);
  // The installer option holds four fields separated by bars, which come back below: the title and
  // the version in the title line, WASSER as the directory under C:\WINDOWS, and MULTIMEDIA as the
  // menu group.
  auto package = runProgram("MOBIEDIT.EXE", work.string(),
                            {"--package", "PROJEKT.PRJ", "--name", "WASSER", "--options", "8",
                             "--installer", "Der Wasserkreislauf|Version 1.0|WASSER|MULTIMEDIA",
                             "--no-runtime", "--target", disk.string()},
                            "", false);
  unsetenv("TEMP");
  ASSERT_EQ(package.exitCode, 0) << package.output;
  ASSERT_TRUE(fs::exists(disk / "WASSER.LZH"));
  ASSERT_TRUE(fs::exists(disk / "INSTALL.EXE"));

  InstallEnvironment env(tmp);
  auto run = install(disk, "click 100\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.trace[0], "title \"Der Wasserkreislauf\" \"Version 1.0\"");
  EXPECT_EQ(matching(run.trace, "msgbox icon=1"), Lines{kSuccess});
  fs::path installed = tmp.path() / "c/WINDOWS/WASSER";
  EXPECT_TRUE(fs::exists(installed / "WASSER.PRX"));
  // The archive is unpacked into the installation directory but not left there itself.
  EXPECT_FALSE(fs::exists(installed / "WASSER.LZH"));
  // The help's page travels with its help file, and the player comes out of its archive
  // executable.
  EXPECT_TRUE(fs::exists(installed / "KURS.HTM"));
  EXPECT_NE(fs::status(installed / "MOBIPLAY.EXE").permissions() & fs::perms::owner_exec,
            fs::perms::none);

  // The file name is made of the group and the item in small letters with blanks turned into
  // hyphens: MULTIMEDIA and "Der Wasserkreislauf" give mobi-multimedia_der-wasserkreislauf.
  fs::path entryFile = tmp.path() / "data/applications/mobi-multimedia_der-wasserkreislauf.desktop";
  ASSERT_TRUE(fs::exists(entryFile));
  // The validator is an optional tool: where it is missing, the test prints a note and goes on
  // instead of failing.
  if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
    EXPECT_EQ(std::system(("desktop-file-validate '" + entryFile.string() + "'").c_str()), 0);
  } else {
    std::fprintf(stderr, "desktop-file-validate is missing (package desktop-file-utils)\n");
  }

  // The entry's command line, run where the entry says, plays the presentation.
  std::string entry = fileText(entryFile);
  std::string exec = entryValue(entry, "Exec"), path = entryValue(entry, "Path");
  EXPECT_EQ(path, installed.string());
  EXPECT_EQ(exec, (installed / "MOBIPLAY.EXE").string() + " WASSER.PRX");
  // The presentation gets time to run, then Escape brings the quit question and the answer 1 ends
  // the player.
  std::ofstream(tmp.path() / "tour.input") << "sleep 8000\nkey escape\nanswer 1\n";
  // The test options are appended to the Exec line, after the script name, so the command from the
  // menu entry is run unchanged otherwise. QT_QPA_PLATFORM=offscreen lets it run without a
  // display.
  std::string play = "cd '" + path + "' && QT_QPA_PLATFORM=offscreen " + exec +
                     " --virtual-time --trace '" + (tmp.path() / "play.trace").string() +
                     "' --input '" + (tmp.path() / "tour.input").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(play.c_str()), 0);
  std::string played = fileText(tmp.path() / "play.trace");
  // Only two lines are looked for, so the example project can change without breaking this test.
  EXPECT_NE(played.find("start \"WASSER.PRX\""), std::string::npos) << played;
  EXPECT_NE(played.find("jump \"START\" found"), std::string::npos) << played;
}

TEST(Mobiset, APackageOnThreeDiskettesAsksTwiceForTheNext) {
  TempDir tmp;
  // Only the first diskette carries INSTALL.EXE, because the program is already running when the
  // others are put in. FERTIG.TXT is on the third alone, which makes two prompts: after the first
  // and after the second.
  fs::path one = diskette(tmp.path() / "disk1", {{"EINS.TXT", "1"}});
  fs::path two = tmp.path() / "disk2", three = tmp.path() / "disk3";
  fs::create_directories(two);
  fs::create_directories(three);
  std::ofstream(two / "ZWEI.TXT") << "2";
  std::ofstream(three / "DREI.TXT") << "3";
  std::ofstream(three / "FERTIG.TXT") << "FERTIG\r\n";
  // Drive A stands for the first directory at the start; the "drive A" lines of the input later
  // point it to the second and the third.
  InstallEnvironment env(tmp, ";A=" + one.string());
  // The diskette changes while the prompt waits.
  auto run =
      install(one, "click \"&Installieren\"\ndrive A \"" + two.string() +
                       "\"\nanswer 1\ndrive A \"" + three.string() + "\"\nanswer 1\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(matching(run.trace, "msgbox icon=3").size(), 2u);
  // The trace doubles backslashes, so "A:\\" is the root of drive A. The files are copied by their
  // drive name, not by the real path of the directory behind it.
  Lines copied = matching(run.trace, "copied \"A:\\\\");
  // The count must be exactly one, as a file copied again after a later change of diskette would
  // also leave the right files behind.
  EXPECT_EQ(
      std::count_if(copied.begin(), copied.end(),
                    [](const std::string& l) { return l.find("ZWEI.TXT") != std::string::npos; }),
      1);
  for (const char* name : {"EINS.TXT", "ZWEI.TXT", "DREI.TXT", "FERTIG.TXT"})
    EXPECT_TRUE(fs::exists(tmp.path() / "c/WINDOWS/MOBIEDIT" / name)) << name;
  EXPECT_EQ(matching(run.trace, "msgbox icon=1"), Lines{kSuccess});
}

TEST(Mobiset, TheDirectoryFieldAndTheExampleSettings) {
  TempDir tmp;
  fs::create_directories(tmp.path() / "d");
  InstallEnvironment env(tmp, ";D=" + (tmp.path() / "d").string());
  // Each section of INSTALL.INI is a keyword, the number of lines that follow and those lines.
  // TITEL with 2 takes the title and the version; DDE with 2 takes the item's name and its command
  // line.
  fs::path disk =
      diskette(tmp.path() / "paket",
               {{"INSTALL.INI",
                 "TITEL\r\n2\r\nMein Kurs\r\nVersion 1.0\r\nDDE\r\n2\r\nMein Kurs\r\n"
                 "MOBIPLAY.EXE KURS.PRX\r\nVERZEICHNIS\r\n1\r\nKURS\r\nGRUPPE\r\n1\r\nLERNEN\r\n"},
                {"MOBIPLAY.EXE", "#!/bin/sh\n"},
                {"FERTIG.TXT", "FERTIG\r\n"}});
  const struct {
    const char* field;
    const char* installed;  // below the test directory
    const char* dde;        // the installation directory as the commands name it
  } cases[] = {
      {"C:\\WINDOWS\\KURS", "c/WINDOWS/KURS", "C:\\\\WINDOWS\\\\KURS"},
      {"D:\\KURSE\\", "d/KURSE", "D:\\\\KURSE"},
      {"C:\\", "c/KURS", "C:KURS"},
  };
  for (auto& c : cases) {
    std::string field;
    // The input file, like the trace, writes each backslash twice, so C:\WINDOWS\KURS is typed as
    // C:\\WINDOWS\\KURS.
    for (const char* p = c.field; *p; ++p)
      field += *p == '\\' ? std::string("\\\\") : std::string(1, *p);
    auto run = install(
        disk, "type \"Installiert nach:\" \"" + field + "\"\nclick \"&Installieren\"\nanswer 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The field shows the Windows directory and the default directory at first.
    EXPECT_EQ(matching(run.trace, "dialogstate ").front(),
              "dialogstate \"Installierung\" \"File:\"=\"\" \"Installiert "
              "nach:\"=\"C:\\\\WINDOWS\\\\KURS\"");
    EXPECT_TRUE(fs::exists(tmp.path() / c.installed / "MOBIPLAY.EXE")) << c.field;
    EXPECT_TRUE(matching(run.trace, "msgbox icon=3").empty()) << "one diskette, no prompt";
    const std::string dir = c.dde;
    // The DeleteItem line is taken from the trace itself, which checks its place but leaves its
    // answer open: the environment is shared by all cases, so a later one can meet the entry of an
    // earlier one. If the line is missing, at(0) throws and the test fails.
    EXPECT_EQ(matching(run.trace, "dde \"["),
              (Lines{"dde \"[CreateGroup(LERNEN," + dir + ")]\" -> ack",
                     matching(run.trace, "dde \"[DeleteItem(Mein Kurs)]\"").at(0),
                     "dde \"[AddItem(" + dir + "\\\\MOBIPLAY.EXE KURS.PRX,Mein Kurs)]\" -> ack"}))
        << c.field;
    EXPECT_EQ(matching(run.trace, "msgbox icon=1"), Lines{kSuccess});
  }
}

TEST(Mobiset, WithoutAProgramGroupServiceTheInstallationStillSucceeds) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  std::ofstream(tmp.path() / "nicht-schreibbar") << "";
  // The data directory is a regular file, so no folder can be made below it, whatever rights the
  // user running the test has. It is set after the environment is made, so that this value is the
  // one in force.
  setenv("XDG_DATA_HOME", (tmp.path() / "nicht-schreibbar").c_str(), 1);
  fs::path disk = diskette(tmp.path() / "paket", {{"FERTIG.TXT", "FERTIG\r\n"}});
  auto run = install(disk, "click \"&Installieren\"\nanswer 1\n");
  // The attempt to open the conversation is the only line: once it fails, no group or item
  // commands are sent.
  EXPECT_EQ(matching(run.trace, "dde "), Lines{"dde \"initiate PROGMAN\" -> none"});
  EXPECT_TRUE(matching(run.trace, "desktop ").empty());
  EXPECT_EQ(matching(run.trace, "msgbox icon=1"), Lines{kSuccess});
}

TEST(Mobiset, SnapshotsShowTheTitleScreenWithTheDialog) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  fs::path disk = diskette(tmp.path() / "paket", {{"FERTIG.TXT", "FERTIG\r\n"}});
  std::string relative = fs::relative(disk, fs::path(MOBI_PROGRAM_DIR)).string();
  std::string shots = (tmp.path() / "bilder").string();
  // Started directly because install() has no way to pass the snapshot option.
  auto run = runProgram(relative + "/INSTALL.EXE", disk.string(),
                        {"--virtual-time", "--snapshot", shots}, "click \"&Abbruch\"\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  QImage picture(QString::fromStdString(shots + "/0001.png"));
  // A missing or unreadable picture gives a null image, so the test stops before it reads pixels.
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.pixel(0, 1), qRgb(0, 0, 255)) << "the top band";
  // The light grey dialog in the middle of the screen.
  EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2 + 60), qRgb(192, 192, 192));
}
