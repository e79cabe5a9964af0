// Transition effects and the running text in the real presentation window.

#include <gtest/gtest.h>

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
