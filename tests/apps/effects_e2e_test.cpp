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
