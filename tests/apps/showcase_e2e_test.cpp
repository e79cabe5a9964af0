// The catalogue, the course and the tutorial under examples/: their generators still write the
// committed sheets, MOBIEDIT.EXE --build compiles them, and MOBIPLAY.EXE plays each to its end with
// its tour, reaching every sheet without an error box, a missing file or a failed media command.

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/program_runner.h"
#include "apps/tour_trace.h"
#include "support/temp_dir.h"
#include "support/trace_lines.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

struct Showcase {
  std::string folder;       // below examples/
  std::string projectFile;  // the .PRJ in it
  std::string name;         // of the built script
  int mainSheets;
  Lines subWindows;  // the labels of the sub-window sheets the tour opens
  Lines media;       // files that the tour must open
  Lines printJobs;   // print jobs the tour sends
};

const Showcase kCatalogue{
    "katalog",
    "MOBISHOW.PRJ",
    "MOBISHOW",
    15,
    {"UFENSTER_X.DETAIL.BLT.X"},
    {"GONG.WAV", "GLOCKE.WAV", "KLICK.WAV", "FILM.AVI", "PLANET.FLC"},
    {"print \"ZEP-Multimeadia\" pages=1 sent=1", "print \"Screenshot\" pages=1 sent=1"}};
const Showcase kCourse{"kurs",
                       "KURS.PRJ",
                       "KURS",
                       14,
                       {},
                       {"RICHTIG.WAV", "FALSCH.WAV"},
                       {"print \"ZEP-Multimeadia\" pages=1 sent=1"}};
const Showcase kTutorial{"lernprogramm", "LERNEN.PRJ", "MOBIEDIT", 10, {}, {}, {}};

std::filesystem::path source(const Showcase& show) {
  return std::filesystem::path(MOBI_TEST_DATA) / ".." / ".." / "examples" / show.folder;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

int runScript(const Showcase& show, const std::string& script, const std::string& out) {
  std::string command = "python3 '" + (source(show) / script).string() + "' '" + out + "'";
  return std::system(command.c_str());
}

bool contains(const Lines& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

// Copies the committed sheets, project, form, pictures and tour, makes the other media beside
// them, builds.
void build(const Showcase& show, const TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(source(show))) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".BLT" || ext == ".PRJ" || ext == ".FOR" || ext == ".BMP" || ext == ".input")
      std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
  }
  if (std::filesystem::exists(source(show) / "make_media.py")) {
    ASSERT_EQ(runScript(show, "make_media.py", dir.str()), 0);
  }
  auto run =
      runProgram("MOBIEDIT.EXE", dir.str(),
                 {"--build", show.projectFile, "--name", show.name, "--out", "out"}, "", false);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("MOBIEDIT:"), std::string::npos) << run.output;
}

void playsToItsEnd(const Showcase& show) {
  SCOPED_TRACE(show.folder);
  TempDir dir;
  build(show, dir);
  if (testing::Test::HasFatalFailure()) return;
  auto play = runProgram("MOBIPLAY.EXE", dir.str(),
                         {"--virtual-time", "--print-to", "druck", "out/" + show.name + ".PRX"},
                         dir.read("rundgang.input"));
  mobi::test::expectCleanTour(play.trace, show.mainSheets);
  for (const std::string& label : show.subWindows)
    EXPECT_TRUE(contains(play.trace, "jump \"" + label + "\" found")) << label;
  for (const std::string& file : show.media)
    EXPECT_TRUE(std::any_of(play.trace.begin(), play.trace.end(), [&](const std::string& line) {
      return line.starts_with("media \"") && line.find(" " + file + " ") != std::string::npos;
    })) << file;
  for (const std::string& job : show.printJobs) EXPECT_TRUE(contains(play.trace, job)) << job;
}

}  // namespace

TEST(Showcase, GeneratorsWriteTheCommittedSheets) {
  for (const Showcase* show : {&kCatalogue, &kCourse, &kTutorial}) {
    SCOPED_TRACE(show->folder);
    TempDir dir;
    ASSERT_EQ(runScript(*show, "make_project.py", dir.str()), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      ++files;
      const std::filesystem::path committed = source(*show) / entry.path().filename();
      ASSERT_TRUE(std::filesystem::exists(committed)) << committed;
      EXPECT_EQ(readFile(entry.path()), readFile(committed)) << committed;
    }
    EXPECT_GT(files, 3);
  }
}

TEST(Showcase, TheCataloguePlaysEverySheet) { playsToItsEnd(kCatalogue); }

TEST(Showcase, TheCoursePlaysEveryAnswerSheet) { playsToItsEnd(kCourse); }

TEST(Showcase, TheTutorialPlaysEveryStep) { playsToItsEnd(kTutorial); }
