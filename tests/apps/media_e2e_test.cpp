// MOBIPLAY.EXE with sound, video and animation end to end: the media example played by its own
// input file, and the command sequences of PLAYAVI( asking the device for the size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/program_runner.h"
#include "data/media/media_fixtures.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// Checks what MOBIPLAY.EXE does with sounds, videos and animations by reading its trace and
// console output. Each test fills a temporary directory with a script and its media, generated,
// copied or written as plain text, and plays the script through runProgram with scripted input.
// Three of the tests play on virtual time, which lets them name exact lines and frame positions;
// the console test plays on the real clock and looks at the printed output alone. Long traces are
// checked as an ordered selection of lines, short ones line for line.
const std::filesystem::path kExample =
    std::filesystem::path(MOBI_TEST_DATA) / "../../examples/medien";

// Binary mode hands the bytes over unchanged, line ends included. A file that cannot be opened
// gives an empty string, not an error, so a missing input file would show up as a run without
// input.
std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The first line of `want` missing from `lines` in that order, or empty when all are there.
std::string missingInOrder(const Lines& lines, const Lines& want) {
  // The search for each wanted line goes on from where the last one was found, so lines in between
  // are skipped but a wrong order is noticed. With lines A, B and wanted A, B, A the second A is
  // returned as missing. Since the empty string means success, an empty line must not be wanted.
  auto at = lines.begin();
  for (const std::string& w : want) {
    at = std::find(at, lines.end(), w);
    if (at == lines.end()) return w;
    // Steps past the match, so that a line wanted twice, such as the repeated PLAY, needs two
    // lines in the trace.
    ++at;
  }
  return {};
}

// Leaves out the polls of the playing position, which come between the commands while a video
// runs. Whoever looks for a position must search the unfiltered trace, as the example's test does
// for its last frame.
Lines withoutPositions(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines)
    if (l.find("status SOFTVIDEO position") == std::string::npos) out.push_back(l);
  return out;
}

}  // namespace

TEST(MediaEndToEnd, TheExamplePlaysSoundVideosAndAnimation) {
  TempDir dir;
  // Just the script and its index are copied; the media come from make_media.py, which gets the
  // temporary directory as its argument. The quotes keep paths with spaces in one piece for the
  // shell.
  for (const char* name : {"MEDIEN.PRX", "MEDIEN.INX"})
    std::filesystem::copy_file(kExample / name, dir.path() / name);
  std::string make = "python3 '" + (kExample / "make_media.py").string() + "' '" + dir.str() + "'";
  // Without the media the trace could not match, so the test stops here instead of reporting later
  // differences.
  ASSERT_EQ(std::system(make.c_str()), 0);
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "MEDIEN.PRX"},
                        readText(kExample / "headless.input"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The embedded video lies at 160,120 with a size of 320 by 240, which fixes its controls: they
  // sit at y = 120 + 240 = 360, the three buttons of width 24 at x = 160, 184 and 208, and the
  // slider takes the rest from x = 160 + 72 = 232 with a width of 320 - 72 = 248.
  Lines want = {"media \"close all\" -> 0 \"\"",
                "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 0 \"1\"",
                "control 9991 create kind=3 x=160 y=360 w=24 h=22 text=\"65536,65537\"",
                "control 9992 create kind=3 x=184 y=360 w=24 h=22 text=\"65538,65539\"",
                "control 9993 create kind=3 x=208 y=360 w=24 h=22 text=\"65540,65541\"",
                "control 9994 create kind=slider x=232 y=360 w=248 h=22 text=\"\"",
                "media \"WINDOW SOFTVIDEO HANDLE 30\" -> 0 \"\"",
                "media \"PUT SOFTVIDEO destination at 160 120 320 240\" -> 0 \"\"",
                "media \"status SOFTVIDEO length\" -> 0 \"60\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"PAUSE SOFTVIDEO\" -> 0 \"\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"SEEK SOFTVIDEO TO 30\" -> 0 \"\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"CLOSE SOFTVIDEO\" -> 0 \"\"",
                "control 9994 destroy",
                "media \"close all\" -> 0 \"\"",
                "media \"open KLANG.WAV alias sound\" -> 0 \"1\"",
                "media \"play sound from 1\" -> 0 \"\"",
                "jump \"FILMX\" found",
                "media \"close all\" -> 0 \"\"",
                "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 0 \"1\"",
                "media \"WHERE SOFTVIDEO destination\" -> 0 \"0 0 160 120\"",
                "control 9994 create kind=slider x=72 y=119 w=86 h=22 text=\"\"",
                "media \"WINDOW SOFTVIDEO HANDLE 29\" -> 0 \"\"",
                "media \"PUT SOFTVIDEO destination at 0 0 160 120\" -> 0 \"\"",
                "media \"status SOFTVIDEO length\" -> 0 \"60\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"CLOSE SOFTVIDEO\" -> 0 \"\"",
                "window 29 close",
                "jump \"TRICKX\" found",
                "media \"OPEN TRICK.FLC TYPE ANIMATION1 ALIAS SOFTVIDEO\" -> 0 \"1\"",
                "media \"WINDOW SOFTVIDEO HANDLE 0\" -> 0 \"\"",
                "media \"WHERE SOFTVIDEO destination\" -> 0 \"0 0 96 72\"",
                "media \"PUT SOFTVIDEO destination at 200 150 96 72\" -> 0 \"\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"SEEK SOFTVIDEO TO 1\" -> 0 \"\"",
                "media \"PUT SOFTVIDEO destination at 0 0 96 72\" -> 0 \"\"",
                "media \"status SOFTVIDEO length\" -> 0 \"16\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"CLOSE SOFTVIDEO\" -> 0 \"\"",
                "jump \"ENDEX\" found",
                "window 30 close",
                "media \"CLOSE ALL\" -> 0 \"\"",
                "end"};
  Lines got = withoutPositions(run.trace);
  // Comparing with the empty string makes a failure print the first line that was not found.
  EXPECT_EQ(missingInOrder(got, want), "") << run.output;
  // The embedded video reached its last frame after the slider moved it to frame 30.
  auto seek =
      std::find(run.trace.begin(), run.trace.end(), "media \"SEEK SOFTVIDEO TO 30\" -> 0 \"\"");
  // The next search starts at the seek, so positions reported before it do not count. The 60 it
  // looks for is the length the device gave for this film.
  ASSERT_NE(seek, run.trace.end());
  EXPECT_NE(std::find(seek, run.trace.end(), "media \"status SOFTVIDEO position\" -> 0 \"60\""),
            run.trace.end());
}

// An embedded video with a = b = 0: the size comes from the device ("0 0 w h"); Escape ends it.
TEST(MediaEndToEnd, EmbeddedVideoAsksItsSize) {
  TempDir dir;
  mobi::test::MediaFixtures media(dir.path() / "gen");
  std::filesystem::copy_file(media.path("colors.avi"), dir.path() / "FILM.AVI");
  // The script writes the name in small letters while the file is FILM.AVI; the trace below
  // expects the name as it is on the disk.
  dir.write("V.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,V,0,0,0\r\nBEGINN()\r\nPLAYAVI(0,film.avi,0,0,0,0)\r\n"
            "END()\r\n");
  // The sleep decides how many position polls come before Escape: five, from 0 to 4, of a length
  // of 10. Another duration needs another list below. The last answer closes the question at the
  // end of the run.
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "V.PRX"},
                        "sleep 450\nkey escape\nanswer 1\n");
  Lines media_lines;
  for (const std::string& l : run.trace)
    if (l.rfind("media ", 0) == 0 || l.rfind("control 999", 0) == 0) media_lines.push_back(l);
  // After this filter the list must match completely, closing and destroying included. The device
  // reports 64 by 48, so the controls start at y = 48. Three buttons of 24 already reach x = 72,
  // past the video's width of 64, and the slider still gets a width of 18.
  EXPECT_EQ(media_lines,
            (Lines{"media \"close all\" -> 0 \"\"",
                   "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 0 \"1\"",
                   "media \"WHERE SOFTVIDEO destination\" -> 0 \"0 0 64 48\"",
                   "control 9991 create kind=3 x=0 y=48 w=24 h=22 text=\"65536,65537\"",
                   "control 9992 create kind=3 x=24 y=48 w=24 h=22 text=\"65538,65539\"",
                   "control 9993 create kind=3 x=48 y=48 w=24 h=22 text=\"65540,65541\"",
                   "control 9994 create kind=slider x=72 y=48 w=18 h=22 text=\"\"",
                   "media \"WINDOW SOFTVIDEO HANDLE 30\" -> 0 \"\"",
                   "media \"PUT SOFTVIDEO destination at 0 0 64 48\" -> 0 \"\"",
                   "media \"status SOFTVIDEO length\" -> 0 \"10\"",
                   "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                   "media \"status SOFTVIDEO position\" -> 0 \"0\"",
                   "media \"status SOFTVIDEO position\" -> 0 \"1\"",
                   "media \"status SOFTVIDEO position\" -> 0 \"2\"",
                   "media \"status SOFTVIDEO position\" -> 0 \"3\"",
                   "media \"status SOFTVIDEO position\" -> 0 \"4\"",
                   "media \"CLOSE SOFTVIDEO\" -> 0 \"\"",
                   "control 9991 destroy",
                   "control 9992 destroy",
                   "control 9993 destroy",
                   "control 9994 destroy",
                   "media \"CLOSE ALL\" -> 0 \"\""}))
      << run.output;
}

// On the real clock the first sound opens the audio output. The sound system's own reports and
// the window-system plugin's notices stay off the console; a machine without an audio device is
// told so once, in German.
TEST(MediaEndToEnd, TheConsoleTellsOnceThatThereIsNoSound) {
  TempDir dir;
  mobi::test::MediaFixtures media(dir.path() / "gen");
  std::filesystem::copy_file(media.path("sine.wav"), dir.path() / "TON.WAV");
  dir.write("T.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,T,0,0,0\r\nBEGINN()\r\nPLAYSOUND(0,ton.wav)\r\n"
            "PLAYSOUND(0,ton.wav)\r\nWAIT_TIME(0.2)\r\nEND()\r\n");
  // Removes a value inherited from the calling environment, so that the console checks see a run
  // without it. It stays unset for tests that run later in the same process.
  unsetenv("MOBI_DEBUG");
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--max-time", "3000", "T.PRX"}, "answer 1\n");
  EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("This plugin does not support"), std::string::npos) << run.output;
  const std::string told = "Kein Audiogerät gefunden: der Ton bleibt aus.";
  // Both kinds of machine pass: with an audio device the sentence is missing, without one it may
  // stand there once. The script plays the sound twice to give a second message its chance.
  const size_t first = run.output.find(told);
  if (first != std::string::npos) {
    EXPECT_EQ(run.output.find(told, first + 1), std::string::npos) << run.output;
  }
}

// A text file named like a sound: the device refuses it, and so does the fallback that plays
// wave files to their end. The trace says so and does not claim that anything was heard.
TEST(MediaEndToEnd, ASoundThatNothingCanPlayIsTracedAsRefused) {
  TempDir dir;
  dir.write("TEXT.WAV", "Dies ist kein Klang.\r\n");
  dir.write("S.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,S,0,0,0\r\nBEGINN()\r\nPLAYSOUND(0,text.wav)\r\n"
            "END()\r\n");
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "S.PRX"}, "answer 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The order matters: the refusal must lie between the closing of earlier media and the regular
  // end, which shows that the script went on after it.
  EXPECT_EQ(missingInOrder(run.trace,
                           {"media \"close all\" -> 0 \"\"", "sound refused \"TEXT.WAV\"", "end"}),
            "")
      << run.output;
  // The quote right after the word keeps the expected "sound refused" line out of this check.
  for (const std::string& line : run.trace) EXPECT_NE(line.rfind("sound \"", 0), 0u) << line;
}
