// The commands that reach outside the presentation: files, help and programs.

#include <gtest/gtest.h>

#include "player/run_harness.h"
#include "support/old_formats.h"

using mobi::test::RunHarness;
using Lines = std::vector<std::string>;

using mobi::test::szddAllLiteral;

TEST(ShellCommands, MakeDirDeleteAndCopy) {
  RunHarness h;
  h.dir().write("ALT.TXT", "weg");
  // COPY( has to expand this one, while PLAIN.TXT goes through the same command byte for byte.
  h.dir().write("PACK.TX_", szddAllLiteral("ausgepackt, nicht komprimiert"));
  h.dir().write("PLAIN.TXT", "so wie es ist");
  // The second MAKEDIR( meets an existing directory, and DELETE( and COPY( each get one missing
  // file; all must pass silently. The script writes names in lower case that are upper case on
  // disk, so the lookup has to ignore case.
  h.writeScript("K.PRX", {"MAKEDIR(Neu)", "MAKEDIR(Neu)", "DELETE(alt.txt)", "DELETE(fehlt.txt)",
                          "COPY(pack.tx_,Neu\\Pack.txt)", "COPY(plain.txt,Neu\\Plain.txt)",
                          "COPY(fehlt.txt,Neu\\Fehlt.txt)"});
  // None of these ever reports anything.
  EXPECT_EQ(h.run("K.PRX"), Lines{});
  EXPECT_TRUE(std::filesystem::is_directory(h.dir().path() / "Neu"));
  EXPECT_FALSE(std::filesystem::exists(h.dir().path() / "ALT.TXT"));
  EXPECT_EQ(h.dir().read("Neu/Pack.txt"), "ausgepackt, nicht komprimiert");
  EXPECT_EQ(h.dir().read("Neu/Plain.txt"), "so wie es ist");
  // A missing source must not leave an empty target behind.
  EXPECT_FALSE(std::filesystem::exists(h.dir().path() / "Neu/Fehlt.txt"));
}

TEST(ShellCommands, HelpOpensTheHtmlSiblingOrSaysWhy) {
  RunHarness h;
  h.dir().write("HILFE.HTM", "<h1>Inhalt</h1>");
  // Only hilfe.hlp has an .HTM sibling. The help line is traced for both, so the box alone marks
  // the failure.
  h.writeScript("K.PRX", {"HILFE(hilfe.hlp)", "HILFE(keine.hlp)"});
  EXPECT_EQ(h.run("K.PRX"),
            (Lines{"help \"HILFE.HLP\"", "help \"KEINE.HLP\"",
                   "msgbox icon=1 default=1 buttons=\" &OK \" text=\"Die Hilfedatei|KEINE.HLP|"
                   "wurde nicht gefunden.\" -> 1"}));
}
