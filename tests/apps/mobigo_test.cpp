// MOBIGO end to end: a distribution made here (the setup, its runtime beside it, the system's
// files compressed under their "_" names, DEMO and BEISPIEL) installs through the real program,
// and its menu entries start the editor and the two presentations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/install_environment.h"
#include "apps/program_runner.h"
#include "support/old_formats.h"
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

// The system's files in the distribution's order, and the names they have there.
const std::vector<std::pair<std::string, std::string>> kCompressed = {
    {"MOBIEDIT.EXE", "MOBIEDIT.EX_"}, {"MOBIEDIT.HTM", "MOBIEDIT.HT_"},
    {"WINHELP.HTM", "WINHELP.HT_"},   {"MOBIPLAY.EXE", "MOBIPLAY.EX_"},
    {"MOBISET.EXE", "MOBISET.EX_"},   {"MOBIMEDIA.SO", "MOBIMEDIA.S_"},
    {"MOBIPRINT.SO", "MOBIPRINT.S_"}};

// A program that notes how it was started in the file MOBI_RAN names.
std::string programText(const std::string& name) {
  return "#!/bin/sh\necho \"" + name + " $(pwd) $*\" >> \"$MOBI_RAN\"\n";
}

// A distribution: the setup, one runtime library, the compressed files (less the one left out)
// and, unless left out, the two example folders.
fs::path distribution(const fs::path& dir, const std::string& leftOut = "") {
  fs::create_directories(dir);
  fs::copy_file(fs::path(MOBI_PROGRAM_DIR) / "MOBIGO.EXE", dir / "MOBIGO.EXE");
  fs::create_symlink("MOBIGO.EXE", dir / "mobigo");
  std::ofstream(dir / "libbeispiel.so.1", std::ios::binary) << "\x7F"
                                                               "ELF laufzeit";
  for (auto& [name, stored] : kCompressed) {
    if (stored == leftOut) continue;
    std::string text = name.ends_with(".EXE") ? programText(name) : "<html>" + name + "</html>";
    std::ofstream(dir / stored, std::ios::binary) << mobi::test::szddAllLiteral(text);
  }
  if (leftOut != "DEMO") {
    fs::create_directories(dir / "DEMO");
    for (const char* name : {"MOBISHOW.PRX", "MOBISHOW.INX", "MOBIEDIT.PRX", "MOBIEDIT.INX"})
      std::ofstream(dir / "DEMO" / name) << name;
  }
  fs::create_directories(dir / "BEISPIEL");
  for (const char* name : {"PROJEKT.PRJ", "TITEL.BLT", "KURS.PRJ"})
    std::ofstream(dir / "BEISPIEL" / name) << name;
  return dir;
}

mobi::test::ProgramRun setup(const fs::path& dist, const std::string& input) {
  std::string relative = fs::relative(dist, fs::path(MOBI_PROGRAM_DIR)).string();
  // Started from elsewhere: the setup takes its files from its own directory.
  return runProgram(relative + "/MOBIGO.EXE", dist.parent_path().string(), {"--virtual-time"},
                    input);
}

const std::string kIntoMobi = "type \"Installiert nach:\" \"C:\\\\MOBI\"\n";
const std::string kSuccess =
    "msgbox icon=1 default=1 buttons=\"&Weiter\" text=\"Die Installierung wurde "
    "erfolgreich|abgeschlossen!|\" -> 1";
const std::string kWarning =
    "msgbox icon=1 default=1 buttons=\"&Weiter\" text=\" ACHTUNG: W\xC3\xA4hrend des "
    "installierens|ist ein Fehler Aufgetreten!! Platte voll??| |Installation bitte "
    "wiederholen!\" -> 1";
const std::string kEditorItem =
    "dde \"[AddItem(C:\\\\MOBI\\\\MOBIEDIT.EXE,ZEP - Mobilix)]\" -> ack";

Lines commands(const mobi::test::ProgramRun& run) { return matching(run.trace, "dde \"["); }

}  // namespace

TEST(Mobigo, InstallsTheSystemWithItsExamplesIntoCMobi) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  fs::path dist = distribution(tmp.path() / "dist");
  auto run = setup(dist, kIntoMobi + "click \"&Installieren\"\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_FALSE(run.trace.empty());
  // Fixed settings: no settings file is read, so no beep.
  EXPECT_EQ(run.trace[0], "title \"ZEP - Mobilix\" \"Version 1.x\"");
  EXPECT_TRUE(matching(run.trace, "beep").empty());
  EXPECT_EQ(matching(run.trace, "dialogstate ").front(),
            "dialogstate \"Installierung\" \"Datei:\"=\"\" \"Installiert "
            "nach:\"=\"C:\\\\WINDOWS\\\\MOBIEDIT\" \"Beispiele installieren\"=1");

  // The runtime first under its own name, then the compressed files expanded, in their order;
  // the setup itself and its link stay behind.
  Lines copied = matching(run.trace, "copied ");
  ASSERT_GE(copied.size(), 1 + kCompressed.size());
  EXPECT_NE(copied[0].find("\\\\libbeispiel.so.1\" -> \"C:\\\\MOBI\\\\libbeispiel.so.1\""),
            std::string::npos)
      << copied[0];
  for (size_t i = 0; i < kCompressed.size(); ++i)
    EXPECT_NE(copied[1 + i].find("\\\\" + kCompressed[i].second + "\" -> \"C:\\\\MOBI\\\\" +
                                 kCompressed[i].first + "\""),
              std::string::npos)
        << copied[1 + i];
  const fs::path mobi = tmp.path() / "c/MOBI";
  EXPECT_FALSE(fs::exists(mobi / "MOBIGO.EXE"));
  EXPECT_FALSE(fs::exists(mobi / "mobigo"));
  EXPECT_EQ(fileText(mobi / "MOBIEDIT.HTM"), "<html>MOBIEDIT.HTM</html>");
  for (const char* name : {"DEMO/MOBISHOW.PRX", "DEMO/MOBIEDIT.INX", "DEMO/MOBIPLAY.EXE",
                           "BEISPIEL/PROJEKT.PRJ", "BEISPIEL/KURS.PRJ"})
    EXPECT_TRUE(fs::exists(mobi / name)) << name;
  // The player in DEMO is the installation's own, so that it finds what lies beside it.
  EXPECT_EQ(fs::read_symlink(mobi / "DEMO/MOBIPLAY.EXE"), fs::path("../MOBIPLAY.EXE"));
  EXPECT_EQ(fileText(mobi / "DEMO/MOBIPLAY.EXE"), programText("MOBIPLAY.EXE"));

  EXPECT_EQ(commands(run),
            (Lines{"dde \"[CreateGroup(ZEP - Multimedia - Anwendungen,C:\\\\MOBI)]\" -> ack",
                   "dde \"[DeleteItem(ZEP - Mobilix)]\" -> none", kEditorItem,
                   "dde \"[DeleteItem(Katalog)]\" -> none",
                   "dde \"[AddItem(C:\\\\MOBI\\\\DEMO\\\\MOBIPLAY.EXE MOBISHOW.PRX,Katalog)]\" "
                   "-> ack",
                   "dde \"[DeleteItem(Lernprogramm)]\" -> none",
                   "dde \"[AddItem(C:\\\\MOBI\\\\DEMO\\\\MOBIPLAY.EXE "
                   "MOBIEDIT.PRX,Lernprogramm)]\" -> ack"}));
  EXPECT_EQ(matching(run.trace, "msgbox "), Lines{kSuccess});
  EXPECT_EQ(run.trace.back(), "end");

  // Three valid menu entries; each, run as the desktop runs it, starts its program in its
  // directory with its script.
  const struct {
    const char* file;
    const char* ran;
  } entries[] = {
      {"mobi-zep-multimedia-anwendungen_zep-mobilix.desktop", "MOBIEDIT.EXE MOBI"},
      {"mobi-zep-multimedia-anwendungen_katalog.desktop", "MOBIPLAY.EXE DEMO MOBISHOW.PRX"},
      {"mobi-zep-multimedia-anwendungen_lernprogramm.desktop", "MOBIPLAY.EXE DEMO MOBIEDIT.PRX"},
  };
  const bool validator = std::system("command -v desktop-file-validate >/dev/null") == 0;
  const fs::path ran = tmp.path() / "ran.txt";
  for (auto& e : entries) {
    fs::path file = tmp.path() / "data/applications" / e.file;
    ASSERT_TRUE(fs::exists(file)) << e.file;
    if (validator) {
      EXPECT_EQ(std::system(("desktop-file-validate '" + file.string() + "'").c_str()), 0);
    }
    std::string entry = fileText(file);
    fs::remove(ran);
    std::string start = "cd '" + entryValue(entry, "Path") + "' && MOBI_RAN='" + ran.string() +
                        "' " + entryValue(entry, "Exec");
    ASSERT_EQ(std::system(start.c_str()), 0) << start;
    std::string line = fileText(ran);
    // "<program> <directory> <arguments>": the directory by its last part.
    std::string expected = e.ran;
    std::string program = expected.substr(0, expected.find(' '));
    std::string rest = expected.substr(expected.find(' ') + 1);
    std::string folder = rest.substr(0, rest.find(' '));
    std::string args = rest.find(' ') == std::string::npos ? "" : rest.substr(rest.find(' ') + 1);
    EXPECT_EQ(line, program + " " + (folder == "MOBI" ? mobi : mobi / folder).string() + " " +
                        args + "\n")
        << e.file;
  }
  if (!validator) std::fprintf(stderr, "desktop-file-validate is missing (desktop-file-utils)\n");
}

TEST(Mobigo, WithoutTheExamplesOnlyTheEditorIsRegistered) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  fs::path dist = distribution(tmp.path() / "dist");
  auto run = setup(dist, kIntoMobi + "click 111\nclick \"&Installieren\"\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(tmp.path() / "c/MOBI/MOBIPLAY.EXE"));
  EXPECT_FALSE(fs::exists(tmp.path() / "c/MOBI/DEMO"));
  EXPECT_FALSE(fs::exists(tmp.path() / "c/MOBI/BEISPIEL"));
  Lines sent = commands(run);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2], kEditorItem);
  EXPECT_EQ(matching(run.trace, "msgbox "), Lines{kSuccess});
}

TEST(Mobigo, AMissingFileOfTheDistributionLeavesTheDialogOpen) {
  // A missing compressed file: the error flag, every other file copied, the registration all
  // the same, the warning, and the dialog stays for another attempt ("&Abbruch" then ends).
  for (const char* missing : {"MOBIEDIT.HT_", "MOBIMEDIA.S_"}) {
    SCOPED_TRACE(missing);
    TempDir tmp;
    InstallEnvironment env(tmp);
    fs::path dist = distribution(tmp.path() / "dist", missing);
    auto run = setup(dist, kIntoMobi + "click \"&Installieren\"\nanswer 1\nclick 101\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (auto& [name, stored] : kCompressed)
      EXPECT_EQ(fs::exists(tmp.path() / "c/MOBI" / name), stored != missing) << name;
    EXPECT_TRUE(fs::exists(tmp.path() / "c/MOBI/DEMO/MOBIPLAY.EXE"));
    EXPECT_EQ(commands(run).size(), 7u) << "the registration still runs";
    EXPECT_EQ(matching(run.trace, "msgbox "), Lines{kWarning});
    EXPECT_TRUE(matching(run.trace, "ignored ").empty()) << "click 101 reached the open dialog";
    EXPECT_EQ(run.trace[run.trace.size() - 2], "dialog \"Installierung\" close -> \"&Abbruch\"");
  }
}

TEST(Mobigo, ADistributionWithoutItsDemoFolderSaysSo) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  fs::path dist = distribution(tmp.path() / "dist", "DEMO");
  auto run = setup(dist, kIntoMobi + "click \"&Installieren\"\nanswer 1\nanswer 1\nclick 101\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Lines boxes = matching(run.trace, "msgbox ");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("text=\"Der Ordner DEMO\\\\ fehlt in der Distribution:|"),
            std::string::npos)
      << boxes[0];
  EXPECT_EQ(boxes[1], kWarning);
  // The examples that are there are installed; no menu entry points at a missing catalogue.
  EXPECT_TRUE(fs::exists(tmp.path() / "c/MOBI/BEISPIEL/KURS.PRJ"));
  EXPECT_FALSE(fs::exists(tmp.path() / "c/MOBI/DEMO/MOBIPLAY.EXE"));
  Lines sent = commands(run);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2], kEditorItem);
}

TEST(Mobigo, AnInstallationDirectoryThatCannotBeMadeFailsEveryCopy) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  std::ofstream(tmp.path() / "c/MOBI") << "eine Datei";
  fs::path dist = distribution(tmp.path() / "dist");
  auto run = setup(dist, kIntoMobi + "click \"&Installieren\"\nanswer 1\nclick 101\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  Lines copied = matching(run.trace, "copied ");
  ASSERT_FALSE(copied.empty());
  for (const std::string& line : copied)
    EXPECT_LT(std::stol(line.substr(line.rfind(' ') + 1)), 0) << line;
  EXPECT_EQ(matching(run.trace, "msgbox ").back(), kWarning);
  EXPECT_EQ(run.trace[run.trace.size() - 2], "dialog \"Installierung\" close -> \"&Abbruch\"");
}

TEST(Mobigo, WithoutAWritableMenuTheInstallationStillSucceeds) {
  TempDir tmp;
  InstallEnvironment env(tmp);
  std::ofstream(tmp.path() / "nicht-schreibbar") << "";
  setenv("XDG_DATA_HOME", (tmp.path() / "nicht-schreibbar").c_str(), 1);
  fs::path dist = distribution(tmp.path() / "dist");
  auto run = setup(dist, kIntoMobi + "click \"&Installieren\"\nanswer 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(matching(run.trace, "dde "), Lines{"dde \"initiate PROGMAN\" -> none"});
  EXPECT_TRUE(matching(run.trace, "desktop ").empty());
  EXPECT_TRUE(fs::exists(tmp.path() / "c/MOBI/DEMO/MOBISHOW.PRX"));
  EXPECT_EQ(matching(run.trace, "msgbox "), Lines{kSuccess});
}
