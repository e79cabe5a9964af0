// PLAYAVI( and PLAYANI(: the command sequences and replies, the media control set, the actions
// of the loop and where the pictures land.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/media/media_fixtures.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"

using mobi::test::RunHarness;
using namespace mobi;
using Lines = std::vector<std::string>;

namespace {

// The media commands and control lines of a trace.
Lines mediaLines(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines)
    if (l.rfind("media ", 0) == 0 || l.rfind("control ", 0) == 0 || l.rfind("window 29", 0) == 0)
      out.push_back(l);
  return out;
}

struct MediaRun {
  RunHarness h;
  player::Interpreter in{mobi::test::context()};
  test::MediaFixtures media{h.dir().path() / "gen"};

  MediaRun() { in.flags().askBeforeQuit = false; }
  // Copies a generated file into the presentation's directory under a DOS name.
  void add(const std::string& fixture, const std::string& name) {
    std::filesystem::copy_file(media.path(fixture), h.dir().path() / name);
  }
  Lines run(const std::vector<std::string>& lines, const std::string& input = "") {
    std::vector<std::string> script = {"PROJEKTEIGENSCHAFTEN=640,480,1,Kurs,0,0,0", "BEGINN()"};
    script.insert(script.end(), lines.begin(), lines.end());
    h.writeScript("M.PRX", script);
    return h.run("M.PRX", input, &in);
  }
};

}  // namespace

namespace {

// The positions a video reports from `from` to `to`, one trace line each.
Lines positions(int from, int to) {
  Lines out;
  for (int p = from; p <= to; ++p)
    out.push_back("media \"status SOFTVIDEO position\" -> 0 \"" + std::to_string(p) + "\"");
  return out;
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Lines kEmbeddedStart = {
    "media \"close all\" -> 0 \"\"",
    "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 0 \"1\"",
    "control 9991 create kind=3 x=100 y=290 w=24 h=22 text=\"65536,65537\"",
    "control 9992 create kind=3 x=124 y=290 w=24 h=22 text=\"65538,65539\"",
    "control 9993 create kind=3 x=148 y=290 w=24 h=22 text=\"65540,65541\"",
    "control 9994 create kind=slider x=172 y=290 w=248 h=22 text=\"\"",
    "media \"WINDOW SOFTVIDEO HANDLE 30\" -> 0 \"\"",
    "media \"PUT SOFTVIDEO destination at 100 50 320 240\" -> 0 \"\"",
    "media \"status SOFTVIDEO length\" -> 0 \"10\"",
    "media \"PLAY SOFTVIDEO\" -> 0 \"\""};

const Lines kEmbeddedEnd = {"media \"CLOSE SOFTVIDEO\" -> 0 \"\"", "control 9991 destroy",
                            "control 9992 destroy", "control 9993 destroy", "control 9994 destroy"};

const Lines kCloseAll = {"media \"CLOSE ALL\" -> 0 \"\""};

std::string cmd(const std::string& command) { return "media \"" + command + "\" -> 0 \"\""; }

}  // namespace

// The corner (420, 290) gives a 320 x 240 picture at (100, 50) with the controls below it.
TEST(PlayAvi, EmbeddedVideoPlaysToItsEndAndRemovesItsControls) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got = mediaLines(r.run({"PLAYAVI(0,film.avi,100,50,420,290)", "END()"}));
  EXPECT_EQ(got, kEmbeddedStart + positions(0, 10) + kEmbeddedEnd + kCloseAll);
}

struct LoopCase {
  const char* name;
  const char* input;
  Lines middle;  // between the start and the end of the embedded run
};

class PlayAviLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(PlayAviLoop, ActionsOfTheUser) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got = mediaLines(r.run({"PLAYAVI(0,film.avi,100,50,420,290)", "END()"}, GetParam().input));
  EXPECT_EQ(got, kEmbeddedStart + GetParam().middle + kEmbeddedEnd + kCloseAll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayAviLoop,
    testing::Values(
        // Pause keeps the place, Play goes on from there.
        LoopCase{"PauseThenPlayResumes", "sleep 250\nclick 9992\nsleep 300\nclick 9991\n",
                 positions(0, 2) + Lines{cmd("PAUSE SOFTVIDEO"), cmd("PLAY SOFTVIDEO")} +
                     positions(3, 10)},
        // Pause pressed twice plays on as well.
        LoopCase{"PauseTwiceResumes", "sleep 250\nclick 9992\nsleep 300\nclick 9992\n",
                 positions(0, 2) + Lines{cmd("PAUSE SOFTVIDEO"), cmd("PLAY SOFTVIDEO")} +
                     positions(3, 10)},
        // After Stop, Play starts again from the first frame.
        LoopCase{
            "StopThenPlayRestarts", "sleep 350\nclick 9993\nsleep 300\nclick 9991\n",
            positions(0, 3) +
                Lines{cmd("STOP SOFTVIDEO"), cmd("STOP SOFTVIDEO"), cmd("PLAY SOFTVIDEO FROM 1")} +
                positions(1, 10)},
        // The slider seeks and pauses there; Play goes on from the new place.
        LoopCase{"ThumbSeeksAndPauses", "sleep 250\nslider 9994 thumb=7\nsleep 500\nclick 9991\n",
                 positions(0, 2) + Lines{cmd("SEEK SOFTVIDEO TO 7")} + positions(7, 7) +
                     Lines{cmd("PLAY SOFTVIDEO")} + positions(8, 10)},
        LoopCase{"LineAndPageSteps",
                 "sleep 250\nslider 9994 line+\nsleep 10\nslider 9994 page-\nsleep 10\nslider "
                 "9994 page+\nsleep 10\nclick 9992\n",
                 positions(0, 2) + Lines{cmd("SEEK SOFTVIDEO TO 3"),
                                         "media \"status SOFTVIDEO position\" -> 0 "
                                         "\"3\"",
                                         cmd("SEEK SOFTVIDEO TO 0"),
                                         "media \"status SOFTVIDEO position\" -> 0 \"0\"",
                                         cmd("SEEK SOFTVIDEO TO 10"),
                                         "media \"status SOFTVIDEO position\" -> 0 \"10\"",
                                         cmd("PLAY SOFTVIDEO")}},
        // Escape ends the video where it is.
        LoopCase{"EscapeEnds", "sleep 250\nkey escape\n", positions(0, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayAvi, EscapeRemovesTheControlsAndTheScriptGoesOn) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got = r.run({"PLAYAVI(0,film.avi,100,50,420,290)", "ALERT(1,weiter,1,OK)"},
                    "sleep 250\nkey escape\nanswer 1\n");
  for (int id = 9991; id <= 9994; ++id) EXPECT_FALSE(platform::controlExists(30, id)) << id;
  EXPECT_EQ(got.back(), "msgbox icon=1 default=1 buttons=\"OK\" text=\"weiter\" -> 1");
  // The last frame shown, a red one, stays in the window at the place it was put.
  platform::PixelImage* image = platform::windowImage(30);
  ASSERT_NE(image, nullptr);
  platform::Colour c = image->pixel(260, 170);
  EXPECT_GT(platform::redOf(c), 200);
  EXPECT_LT(platform::blueOf(c), 60);
  EXPECT_EQ(image->pixel(99, 170), platform::rgb(255, 255, 255));
  EXPECT_EQ(image->pixel(260, 49), platform::rgb(255, 255, 255));
}

// Each video's first position is traced, even where the one before it ended at the same value.
TEST(PlayAvi, AVideoOpenedAgainTracesItsFirstPosition) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got =
      mediaLines(r.run({"PLAYAVI(0,film.avi,100,50,420,290)", "PLAYAVI(0,film.avi,100,50,420,290)"},
                       "key escape\nkey escape\n"));
  EXPECT_EQ(std::count(got.begin(), got.end(), positions(0, 0)[0]), 2);
}

TEST(PlayAvi, FramesOfTheVideoFillThePutRectangle) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  r.run({"PLAYAVI(0,film.avi,100,50,420,290)"});
  platform::PixelImage* image = platform::windowImage(30);
  ASSERT_NE(image, nullptr);
  // The last frame is blue, scaled from 64 x 48 to the whole 320 x 240 rectangle.
  for (auto [x, y] : {std::pair{100, 50}, {419, 289}, {260, 170}}) {
    platform::Colour c = image->pixel(x, y);
    EXPECT_GT(platform::blueOf(c), 200) << x << "," << y;
    EXPECT_LT(platform::redOf(c), 60) << x << "," << y;
  }
  EXPECT_EQ(image->pixel(420, 170), platform::rgb(255, 255, 255));
}

// With a = b = 0 the size comes from the device; mode 1 opens window 29 for it at the mouse
// pointer and keeps it open at the end until the user closes it.
TEST(PlayAvi, OwnWindowAsksTheSizeAndStaysOpenUntilClosed) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got = mediaLines(r.run({"PLAYAVI(1,film.avi,0,0,0,0)", "END()"}, "sleep 3000\nclose\n"));
  Lines want = {"media \"close all\" -> 0 \"\"",
                "media \"OPEN FILM.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 0 \"1\"",
                "media \"WHERE SOFTVIDEO destination\" -> 0 \"0 0 64 48\"",
                // Window 30's client area starts at 81, 161 on the screen; the pointer is at 0, 0.
                "window 29 open x=81 y=161 w=64 h=90 title=\"FILM.AVI\" frame=caption scroll=0 "
                "close=1",
                "control 9991 create kind=3 x=0 y=47 w=24 h=22 text=\"65536,65537\"",
                "control 9992 create kind=3 x=24 y=47 w=24 h=22 text=\"65538,65539\"",
                "control 9993 create kind=3 x=48 y=47 w=24 h=22 text=\"65540,65541\"",
                "control 9994 create kind=slider x=72 y=47 w=-10 h=22 text=\"\"",
                "media \"WINDOW SOFTVIDEO HANDLE 29\" -> 0 \"\"",
                "media \"PUT SOFTVIDEO destination at 0 0 64 48\" -> 0 \"\"",
                "media \"status SOFTVIDEO length\" -> 0 \"10\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\""};
  want = want + positions(0, 10) + Lines{"media \"CLOSE SOFTVIDEO\" -> 0 \"\"", "window 29 close"} +
         kCloseAll;
  EXPECT_EQ(got, want);
}

// A video in its own window placed at the pointer, but kept 1.2 times its size away from the
// right and bottom edges of the presentation window; Escape in it ends the video.
TEST(PlayAvi, OwnWindowStaysInsideThePresentationAndEscapeEndsIt) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got =
      r.run({"MOUSEMOVE(600,470)", "PLAYAVI(1,film.avi,0,0,200,100)", "ALERT(1,danach,1,OK)"},
            // MOUSEMOVE( takes 762 steps of 10 ms.
            "sleep 9000\nkey escape\nanswer 1\n");
  // The client area is 638 x 478: 638 - 1.2 * 200 = 398 and 478 - 1.2 * 100 = 358.
  EXPECT_NE(std::find(got.begin(), got.end(),
                      "window 29 open x=398 y=358 w=200 h=142 title=\"FILM.AVI\" frame=caption "
                      "scroll=0 close=1"),
            got.end());
  EXPECT_NE(std::find(got.begin(), got.end(),
                      "control 9994 create kind=slider x=72 y=99 w=126 "
                      "h=22 text=\"\""),
            got.end());
  EXPECT_FALSE(platform::windowOpen(29));
  EXPECT_EQ(r.in.state().currentWindow, 30);
  EXPECT_EQ(got.back(), "msgbox icon=1 default=1 buttons=\"OK\" text=\"danach\" -> 1");
}

TEST(PlayAvi, MissingAndBrokenFiles) {
  MediaRun r;
  r.h.dir().write("KAPUTT.AVI", std::string("RIFF\x10\0\0\0AVI LIST garbage garbage", 30));
  r.h.dir().write("KAPUTT.FLC", std::string(200, '\x11'));
  Lines got = r.run({"PLAYAVI(0,fehlt.avi,0,0,100,100)", "PLAYAVI(1,kaputt.avi,0,0,0,0)",
                     "PLAYANI(0,fehlt.flc,0,0,0,0)", "PLAYANI(0,kaputt.flc,5,6,0,0)", "END()"});
  std::erase_if(got, [](const std::string& l) { return l.rfind("window ", 0) == 0; });
  Lines want = {
      "media \"close all\" -> 0 \"\"",
      "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E4|konnte Datei nicht "
      "finden|FEHLT.AVI\" -> 1",
      "media \"close all\" -> 0 \"\"",
      "media \"OPEN KAPUTT.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO\" -> 296 \"\"",
      "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E7|Mirosoft Video "
      "f\xC3\xBCr Windows ist nicht installiert!|Um Videos sehen zu k\xC3\xB6nnen, m\xC3\xBCssen "
      "Sie Video|f\xC3\xBCr Windows installieren!|Auf dieser CD finden Sie das Sie es unter|im "
      "Verzeichnis -> VFW11!\" -> 1",
      "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E4|konnte Datei nicht "
      "finden|FEHLT.FLC\" -> 1"};
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(Lines(got.begin(), got.begin() + long(want.size())), want);
  // An animation the driver refuses: every command fails, the control set goes below the
  // rectangle and the loop ends at once, since position and length are both 0.
  Lines rest = mediaLines(Lines(got.begin() + long(want.size()), got.end()));
  ASSERT_GE(rest.size(), 12u);
  EXPECT_EQ(rest[0].rfind("media \"OPEN KAPUTT.FLC TYPE ANIMATION1 ALIAS SOFTVIDEO\" -> ", 0), 0u);
  EXPECT_NE(std::find(rest.begin(), rest.end(),
                      "control 9994 create kind=slider x=77 y=6 w=18 h=22 text=\"\""),
            rest.end());
  EXPECT_EQ(rest[rest.size() - 2].rfind("media \"CLOSE SOFTVIDEO\" -> ", 0), 0u);
}

TEST(PlayAni, AnimationInTheDriversWindow) {
  MediaRun r;
  r.add("anim.flc", "TRICK.FLC");
  Lines got = mediaLines(r.run({"PLAYANI(0,trick.flc,10,20,0,0)", "END()"}));
  Lines want = {"media \"OPEN TRICK.FLC TYPE ANIMATION1 ALIAS SOFTVIDEO\" -> 0 \"1\"",
                "media \"WINDOW SOFTVIDEO HANDLE 0\" -> 0 \"\"",
                "media \"WHERE SOFTVIDEO destination\" -> 0 \"0 0 32 24\"",
                "media \"PUT SOFTVIDEO destination at 10 20 32 24\" -> 0 \"\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\"",
                "media \"SEEK SOFTVIDEO TO 1\" -> 0 \"\"",
                "media \"STATUS SOFTVIDEO WINDOW HANDLE\" -> 0 \"1297088513\"",
                "media \"PUT SOFTVIDEO destination at 0 0 32 24\" -> 0 \"\"",
                "media \"status SOFTVIDEO length\" -> 0 \"6\"",
                "media \"PLAY SOFTVIDEO\" -> 0 \"\""};
  EXPECT_EQ(got, want + positions(1, 6) + Lines{"media \"CLOSE SOFTVIDEO\" -> 0 \"\""} + kCloseAll);
}

// The mode has no effect; Escape ends the animation where it is.
TEST(PlayAni, EscapeEndsTheAnimation) {
  MediaRun r;
  r.add("anim.flc", "TRICK.FLC");
  Lines got =
      mediaLines(r.run({"PLAYANI(1,trick.flc,0,0,32,24)", "END()"}, "sleep 250\nkey escape\n"));
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(got[got.size() - 3], "media \"status SOFTVIDEO position\" -> 0 \"3\"");
  EXPECT_EQ(got[got.size() - 2], "media \"CLOSE SOFTVIDEO\" -> 0 \"\"");
}

// A sheet's animation (mode 0) names the corners of its rectangle, the actions' mode 1 its size.
TEST(PlayAni, ModeZeroTakesItsSizeFromTheCorners) {
  for (auto [line, put] : std::vector<std::pair<std::string, std::string>>{
           {"PLAYANI(0,trick.flc,360,60,620,260)", "360 60 260 200"},
           {"PLAYANI(1,trick.flc,360,60,620,260)", "360 60 620 260"}}) {
    MediaRun r;
    r.add("anim.flc", "TRICK.FLC");
    Lines got = mediaLines(r.run({line, "END()"}));
    ASSERT_GE(got.size(), 8u) << line;
    EXPECT_EQ(got[2], cmd("PUT SOFTVIDEO destination at " + put)) << line;
    std::string size = put.substr(put.find(' ', put.find(' ') + 1) + 1);
    EXPECT_EQ(got[6], cmd("PUT SOFTVIDEO destination at 0 0 " + size)) << line;
  }
}
