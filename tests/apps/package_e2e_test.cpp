// MOBIEDIT.EXE --check and --package on the example project, and the package played in a
// minimal Debian root that has none of our libraries.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using mobi::test::runProgram;
using mobi::test::TempDir;

namespace {

// The example project with its media made, in a directory of its own; TEMP points beside it.
struct ExampleProject {
  // Members are initialised in the order of declaration, so the directory has to stand before the
  // two paths built from it.
  TempDir dir;
  std::string work = dir.str() + "/work";
  std::string temp = dir.str() + "/temp";
  // The tests work on a copy because media are generated into it and one test deletes a file from
  // it.
  ExampleProject() {
    fs::create_directories(work);
    fs::create_directories(temp);
    for (const auto& e : fs::directory_iterator(fs::path(MOBI_SOURCE_DIR) / "examples/projekt"))
      fs::copy(e.path(), work + "/" + e.path().filename().string());
    // The quotes keep a path with spaces together in the shell. The && stops the script from
    // running in the wrong directory if cd fails.
    std::string make = "cd '" + work + "' && python3 make_media.py >/dev/null";
    // A constructor cannot use ASSERT, which returns a value-less return from its function, so a
    // failure here is recorded and the test goes on.
    EXPECT_EQ(std::system(make.c_str()), 0);
    // The editor inherits this variable when it is started, so it must be set before the first
    // edit().
    setenv("TEMP", temp.c_str(), 1);
  }
  // Without this, later tests in the same process would hand a path of this project on to their
  // programs.
  ~ExampleProject() { unsetenv("TEMP"); }
  mobi::test::ProgramRun edit(const std::vector<std::string>& args) {
    return runProgram("MOBIEDIT.EXE", work, args, "", false);
  }
};

long count(const std::vector<std::string>& trace, const std::string& prefix) {
  // rfind with position 0 looks at the beginning of the line only. Callers can therefore leave out
  // the end of a line, such as the answer to a message box.
  return std::count_if(trace.begin(), trace.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

// The same command runs twice, once on the whole project and once with a file taken away, so the
// changed exit code can only come from that file.
TEST(PackageCommand, CheckListsWhatWouldBreak) {
  ExampleProject p;
  auto sound = p.edit({"--check", "PROJEKT.PRJ", "--name", "WASSER"});
  EXPECT_EQ(sound.exitCode, 0) << sound.output;
  fs::remove(p.work + "/GONG.WAV");
  auto broken = p.edit({"--check", "PROJEKT.PRJ", "--name", "WASSER"});
  // Problems in the project give exit code 1. Code 2 is kept for a bad command line, as
  // BadCommandLines checks.
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("verknüpfte Datei fehlt: GONG.WAV"), std::string::npos)
      << broken.output;
  // The check leaves the temporary directory as it found it.
  EXPECT_TRUE(fs::is_empty(p.temp));
}

TEST(PackageCommand, ScriptOnlyPackageWithoutRuntimeTracesEveryRecordAndCopy) {
  ExampleProject p;
  std::string target = p.dir.str() + "/ziel";
  auto run = p.edit({"--package", "PROJEKT.PRJ", "--name", "WASSER", "--options", "1",
                     "--no-runtime", "--target", target, "--trace", p.dir.str() + "/t.txt"});
  // The trace is of use only after a successful run, so the test stops here otherwise.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ifstream in(p.dir.str() + "/t.txt");
  std::vector<std::string> trace;
  for (std::string line; std::getline(in, line);) trace.push_back(line);
  long packed = count(trace, "packed ");
  // This lower bound gives the next check its meaning, as two counts of zero would be equal too.
  EXPECT_GT(packed, 10);
  // Only the numbers are compared, not which file each line names.
  EXPECT_EQ(count(trace, "copied "), packed);
  // The closing quote is part of the prefix, so the path must match to its end. It shows that the
  // script file is packed from the temporary directory.
  EXPECT_EQ(count(trace, "packed 10 \"" + p.temp + "/WASSER.PRX\""), 1);
  EXPECT_TRUE(fs::exists(target + "/WASSER.PRX"));
  EXPECT_TRUE(fs::exists(target + "/FERTIG.TXT"));
  EXPECT_NE(run.output.find("MB, wo soll das Projekt nun hinkopiert werden ?)"), std::string::npos);
  // The closing clears the packing files away.
  EXPECT_FALSE(fs::exists(p.temp + "/PROJEKT.VER"));
}

TEST(PackageCommand, CompleteProjectNeedsTheInstaller) {
  // The result depends on what has been built beside the editor, so the test can only run where
  // the installer is absent.
  if (fs::exists(fs::path(MOBI_PROGRAM_DIR) / "MOBISET.EXE"))
    GTEST_SKIP() << "the installer is built; the message for its absence cannot show";
  ExampleProject p;
  // The other packages here pass "--options 1". Leaving it out is what makes this run ask for the
  // installer.
  auto run = p.edit({"--package", "PROJEKT.PRJ", "--target", p.dir.str() + "/ziel"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("das Installationsprogramm fehlt"), std::string::npos) << run.output;
}

TEST(PackageCommand, BadCommandLines) {
  ExampleProject p;
  // The cases are a missing target, a directory list of "A,B", an installer value with a bar in
  // it, and a --target without a value. The first element names its type because the compiler
  // cannot deduce one from nested braces alone.
  for (std::vector<std::string> bad :
       {std::vector<std::string>{"--package", "PROJEKT.PRJ"},
        {"--package", "PROJEKT.PRJ", "--target", "x", "--dirs", "A,B"},
        {"--package", "PROJEKT.PRJ", "--target", "x", "--installer", "a|b"},
        {"--check", "PROJEKT.PRJ", "--target"}})
    EXPECT_EQ(p.edit(bad).exitCode, 2) << bad.back();
  std::string file = p.dir.str() + "/datei";
  // The unnamed stream closes at the end of the statement, so the file is there before the editor
  // starts. A plain file in place of the target directory makes creating it fail, although the
  // command line is valid; hence code 1 and not 2.
  std::ofstream(file) << "x";
  auto run =
      p.edit({"--package", "PROJEKT.PRJ", "--options", "1", "--no-runtime", "--target", file});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Verzeichnis kann nicht erstellt werden!"), std::string::npos);
}

// The package of the example project, with its runtime, copied into a minimal Debian 12 root
// (made once and kept under the build folder) and played there headless to its end.
TEST(PackageCommand, PackagePlaysInAMinimalDebianRoot) {
  fs::path root = fs::path(MOBI_SOURCE_DIR) / "build/minroot/bookworm";
  std::string make =
      std::string(MOBI_SOURCE_DIR) + "/tests/packager/make_minimal_root.sh '" + root.string() + "'";
  // system() returns a wait status, not the exit code, so it has to be taken apart. A script ended
  // by a signal becomes -1 and fails the test.
  int status = std::system(make.c_str());
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Code 77 from the script means that the root cannot be made here and skips the test. Any other
  // code but 0 is a failure.
  if (code == 77) GTEST_SKIP() << "no minimal Debian root: the archive cannot be reached here";
  ASSERT_EQ(code, 0) << "the minimal root could not be made";

  ExampleProject p;
  std::string target = p.dir.str() + "/ziel";
  auto run = p.edit(
      {"--package", "PROJEKT.PRJ", "--name", "WASSER", "--options", "1", "--target", target});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  uintmax_t bytes = 0;
  for (const auto& e : fs::directory_iterator(target)) bytes += e.file_size();
  std::printf("package of the example with its runtime: %ju bytes in %zu files\n", bytes,
              static_cast<size_t>(std::distance(fs::directory_iterator(target), {})));

  // The root is shared between runs, so the process number keeps two test processes apart.
  fs::path pkg = root / ("pkg." + std::to_string(getpid()));
  // Process numbers come round again, so a folder left by an earlier run may already have this
  // name.
  fs::remove_all(pkg);
  fs::copy(target, pkg, fs::copy_options::recursive);
  fs::copy(p.work + "/headless.input", pkg / "headless.input");
  // This is the same folder as seen after chroot, where the root's own path is gone: root/pkg.123
  // becomes /pkg.123.
  std::string inRoot = "/" + pkg.filename().string();
  // The mount namespace of unshare keeps the proc mount away from the host and drops it when the
  // shell ends. The parts are joined by && and exec, so the player's exit code reaches system().
  // Mounting and chroot normally need root rights.
  std::string play = "unshare -m --fork sh -c \"mount -t proc proc '" + root.string() +
                     "/proc' && exec chroot '" + root.string() + "' sh -c 'cd " + inRoot +
                     " && ./MOBIPLAY.EXE -platform offscreen --virtual-time --input "
                     "headless.input --trace trace.txt WASSER.PRX'\" >/dev/null 2>&1";
  int played = std::system(play.c_str());
  std::ifstream in(pkg / "trace.txt");
  std::stringstream trace;
  trace << in.rdbuf();
  // The trace is in memory by now, so the folder can go before the checks, and a failed one leaves
  // nothing behind in the kept root.
  fs::remove_all(pkg);
  EXPECT_EQ(played, 0);
  std::string text = trace.str();
  EXPECT_EQ(text.rfind("start \"WASSER.PRX\"", 0), 0u) << text;
  EXPECT_NE(text.find("window 30 open"), std::string::npos);
  // The last line shows that the player came to its regular end and did not stop halfway.
  EXPECT_TRUE(text.ends_with("end\n")) << text;
}

// A script-only package on two small diskettes in drive A: the file that does not fit on the
// first is copied whole onto the second after the change prompt.
TEST(PackageCommand, TwoDiskettesWithTheChangePrompt) {
  ExampleProject p;
  std::string first = p.dir.str() + "/disk1", second = p.dir.str() + "/disk2";
  fs::create_directories(first);
  fs::create_directories(second);
  // The player fits on a diskette, but not together with the media before it.
  uintmax_t capacity = fs::file_size(fs::path(MOBI_PROGRAM_DIR) / "MOBIPLAY.EXE") + 100000;
  // The value has the form letter=directory:bytes, which gives drive A a folder and a size.
  setenv("MOBI_DRIVES", ("A=" + first + ":" + std::to_string(capacity)).c_str(), 1);
  // The order of the answers matters. The first confirms the first diskette, then drive A is
  // pointed at the second folder, and only then is the change prompt confirmed.
  auto run = runProgram("MOBIEDIT.EXE", p.work,
                        {"--package", "PROJEKT.PRJ", "--name", "WASSER", "--options", "1",
                         "--no-runtime", "--target", "A:"},
                        "answer 1\ndrive A \"" + second + "\"\nanswer 1\n");
  // This stands before the ASSERT, which would otherwise leave the test with the variable still
  // set for later ones.
  unsetenv("MOBI_DRIVES");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  long prompts = count(run.trace,
                       "msgbox icon=3 default=1 buttons=\" &Ja | &Nein \" "
                       "text=\"Legen Sie bitte eine formatierte|Diskette in Laufwerk A:\"");
  // One prompt asks for the first diskette and one for the change, so a third would mean that the
  // files took more room than planned.
  EXPECT_EQ(prompts, 2);
  uintmax_t onFirst = 0;
  for (const auto& e : fs::directory_iterator(first)) onFirst += e.file_size();
  EXPECT_LE(onFirst, capacity);
  EXPECT_TRUE(fs::exists(second + "/MOBIPLAY.EXE"));
  // The closing file may only be on the last diskette, so it is checked on both.
  EXPECT_FALSE(fs::exists(first + "/FERTIG.TXT"));
  EXPECT_TRUE(fs::exists(second + "/FERTIG.TXT"));
  // Where the script lands depends on the sizes of the files before it, so either diskette will
  // do.
  EXPECT_TRUE(fs::exists(second + "/WASSER.PRX") || fs::exists(first + "/WASSER.PRX"));
}
