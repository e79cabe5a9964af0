// PLAYAVI( and PLAYANI(: the command sequences and replies, the media control set, the actions
// of the loop and where the pictures land.

#include <gtest/gtest.h>

#include "data/media/media_fixtures.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "player/interpreter.h"
#include "player/run_harness.h"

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
  player::Interpreter in;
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

TEST(PlayAvi, EmbeddedVideoPlaysToItsEnd) {
  MediaRun r;
  r.add("colors.avi", "FILM.AVI");
  Lines got = r.run({"PLAYAVI(0,film.avi,100,50,420,290)", "END()"});
  for (auto& l : got) std::cout << l << "\n";
}
