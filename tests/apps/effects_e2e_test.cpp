// Transition effects and the running text in the real presentation window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

TEST(EffectsInTheWindow, EffectsAndRunningTextEndWithTheirTraceLines) {
  TempDir dir;
  dir.write("E.PRX",
            "PROJEKTEIGENSCHAFTEN=320,240,1,Test,0,1,1\r\nBEGINN()\r\nPAINT_START()\r\n"
            "CLR(255)\r\nPAINT_END()\r\nLAUFTEXT(1,0.001,10,10,200,40,Hallo\x1B Welt)\r\n"
            "AUSBLENDEN(4,0.02,0,16777215,10)\r\nAUSBLENDEN(8,0,0,16777215,1)\r\nWAIT()\r\n");
  auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "E.PRX"}, "");
  ASSERT_EQ(run.trace.size(), 8u) << run.output;
  EXPECT_EQ(Lines(run.trace.begin() + 2, run.trace.begin() + 5),
            (Lines{"lauftext passes=1 interrupted=0", "effect 4 steps=11", "effect 8 steps=36"}));
}

TEST(EffectsInTheWindow, AtFullSpeedAClickIsStillTaken) {
  // A pause of 0 leaves every step one look at the queue: the endless running text ends at the
  // click, and the effect runs to its end before the jump.
  for (const std::string& command :
       {std::string("LAUFTEXT(0,0,10,10,200,40,Hallo)"), std::string("AUSBLENDEN(4,0,255,0,10)")}) {
    TempDir dir;
    dir.write("E.PRX",
              "PROJEKTEIGENSCHAFTEN=320,240,1,Test,0,1,1\r\nBEGINN()\r\n"
              "BUTTON(0,10,200,80,25,5,WEITER,Weiter)\r\n" +
                  command + "\r\nALERT(1,nie,1,OK)\r\n[WEITER]\r\n");
    auto run = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "E.PRX"}, "click 5\n");
    Lines flow;
    for (const std::string& line : run.trace)
      if (line.starts_with("lauftext ") || line.starts_with("effect ") ||
          line.starts_with("jump ") || line.starts_with("msgbox icon=1"))
        flow.push_back(line);
    const std::string end =
        command[0] == 'L' ? "lauftext passes=0 interrupted=1" : "effect 4 steps=11";
    EXPECT_EQ(flow, (Lines{"jump \"WEITER\" found", end})) << command;
  }
}

TEST(EffectsInTheWindow, TheExampleTourRunsThroughEverySheet) {
  // A copy of the example project, built and played with its tour.
  TempDir dir;
  const std::filesystem::path example = std::string(MOBI_TEST_DATA) + "/../../examples/projekt";
  for (const auto& entry : std::filesystem::directory_iterator(example))
    if (entry.is_regular_file())
      std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
  std::string make = "cd '" + dir.str() + "' && python3 make_media.py >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  auto build = runProgram("MOBIEDIT.EXE", dir.str(),
                          {"--build", "PROJEKT.PRJ", "--name", "WASSER", "--out", "."}, "", false);
  ASSERT_EQ(build.exitCode, 0) << build.output;
  auto play = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "WASSER.PRX"},
                         dir.read("rundgang.input"));
  Lines flow;
  for (const std::string& line : play.trace)
    if (line.starts_with("effect ") || line.starts_with("lauftext ") ||
        line.starts_with("ignored ") || line == "input exhausted" ||
        line == "jump \"[MENU_6_]\" found" || line == "jump \"ENDE\" found")
      flow.push_back(line);
  // "Weiter" ends the running text of the title sheet; every sheet comes in with its effect and
  // every action of the tour finds its control.
  EXPECT_EQ(flow, (Lines{"lauftext passes=0 interrupted=1", "effect 6 steps=32", "effect 1 steps=0",
                         "effect 8 steps=36", "effect 4 steps=23", "jump \"[MENU_6_]\" found",
                         "jump \"ENDE\" found"}));
  EXPECT_EQ(play.trace.back(), "end");
}
