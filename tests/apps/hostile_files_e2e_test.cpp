// Names that lead to something other than a file: a named pipe without a writer, a device that
// never ends and a sparse file far beyond what its kind may hold. The real programs must end
// promptly, treating each as a file that cannot be read.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

struct HostileFile {
  const char* what;
  std::string path;
};

// The three kinds of name, made in dir; the sparse file holds `sparseBytes` of nothing.
std::vector<HostileFile> hostileFiles(const TempDir& dir, const std::string& extension,
                                      off_t sparseBytes) {
  std::string pipe = (dir.path() / ("PIPE" + extension)).string();
  EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::string sparse = (dir.path() / ("GROSS" + extension)).string();
  EXPECT_EQ(::truncate(dir.write("GROSS" + extension, "").c_str(), sparseBytes), 0);
  return {{"named pipe", pipe}, {"device", "/dev/zero"}, {"sparse file", sparse}};
}

std::string records(const Lines& list) {
  std::string out;
  for (const std::string& r : list) out += (out.empty() ? "" : "\x03") + r;
  return out;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool contains(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// A sheet that is not a file ends the compile with the file-access error, as an unreadable
// sheet does; nothing waits on the pipe and nothing reads the device to its end.
TEST(HostileFiles, BuildCompileRefusesSheetsThatAreNoFiles) {
  TempDir dir;
  for (const HostileFile& f : hostileFiles(dir, ".BLT", off_t{512} << 20)) {
    dir.write("KURS.PRJ", records({"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,1,1", f.path}));
    auto start = std::chrono::steady_clock::now();
    auto run = runProgram("MOBIEDIT.EXE", dir.str(),
                          {"--build", "KURS.PRJ", "--name", "KURS", "--out", "out"}, "", false);
    EXPECT_LT(secondsSince(start), 60) << f.what;
    EXPECT_EQ(run.exitCode, 1) << f.what << "\n" << run.output;
    EXPECT_NE(run.output.find("Systemfehler Nr.:75"), std::string::npos) << f.what << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "KURS.PRX")) << f.what;
  }
}

// Pictures, sounds, videos and animations that are no files: GRAFIK( draws nothing, PLAYSOUND(
// plays nothing, PLAYAVI( reports the video it cannot open, PLAYANI( ends at once; none of them
// waits on the pipe or reads the device.
TEST(HostileFiles, PlayerCommandsEndPromptlyOnNamesThatAreNoFiles) {
  TempDir dir;
  for (const HostileFile& f : hostileFiles(dir, ".DAT", off_t{5} << 30)) {
    const std::string& p = f.path;
    dir.write("H.PRX", "PROJEKTEIGENSCHAFTEN=320,240,1,H,0,0,0\r\nBEGINN()\r\nGRAFIK(" + p +
                           ",0,0,50,50)\r\nPLAYSOUND(0," + p + ")\r\nPLAYAVI(0," + p +
                           ",0,0,50,50)\r\nPLAYANI(0," + p + ",0,0,50,50)\r\nEND()\r\n");
    auto start = std::chrono::steady_clock::now();
    auto run =
        runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "H.PRX"}, "answer 1\nanswer 1\n");
    EXPECT_LT(secondsSince(start), 60) << f.what;
    EXPECT_EQ(run.exitCode, 0) << f.what << "\n" << run.output;
    EXPECT_TRUE(contains(run.trace, "end")) << f.what << "\n" << run.output;
    bool videoRefused = std::any_of(run.trace.begin(), run.trace.end(), [](const std::string& l) {
      return l.find("LAUFZEITFEHLER Nr. E7") != std::string::npos;
    });
    EXPECT_TRUE(videoRefused) << f.what << "\n" << run.output;
  }
}
