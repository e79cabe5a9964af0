// The assistant window played by the input file: its pages and their texts, the navigation,
// the values it stores, the packing run and the copy to a directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "packager/ui/project_assistant.h"
#include "packager_fixture.h"
#include "support/dialog_play.h"
#include "support/test_context.h"

namespace {

// Runs the assistant with the input lines as the user and returns the trace. The result comes back
// through the reference; callers start it at -1, a value neither OK (1) nor Abbruch (0) gives, so
// a window that never finished is noticed.
std::vector<std::string> play(mobi::test::PackageFixture& f, const std::string& input,
                              int& result) {
  return mobi::test::playDialogs(input, [&] {
    mobi::packager::AssistantSetup setup{f.places, false};
    result = mobi::packager::runProjectAssistant(mobi::test::context(), nullptr, f.model, setup);
  });
}

// Cuts a trace line at the first blank after the page number, so a line "page 1" followed by the
// page's text becomes "page 1" and the order of pages can be compared without the texts.
std::vector<std::string> pages(const std::vector<std::string>& trace) {
  std::vector<std::string> shown;
  for (const std::string& line : trace)
    if (line.rfind("page ", 0) == 0) shown.push_back(line.substr(0, line.find(' ', 5)));
  return shown;
}

}  // namespace

TEST(ProjectAssistant, ScriptOnlyPackageToADirectory) {
  mobi::test::PackageFixture f;
  std::string picture = f.dir.write("media/BILD.BMP", std::string(2000, 'b'));
  f.project("Mein Kurs", {f.sheetWith("A.BLT", picture)});
  std::string target = f.dir.str() + "/ziel";
  int result = -1;
  // The input goes to page 5, back to 1 and forward again before the name is typed, so the way
  // back is covered too. The literal is broken inside the word for "back" because the c after \xBC
  // is a hex digit and would be drawn into the escape.
  auto trace = play(f,
                    "click \"nur &Script\"\n"
                    "click \"&Weiter >\"\n"
                    "click \"&Weiter >\"\n"
                    "click \"< &Zur\xC3\xBC"
                    "ck\"\n"
                    "click \"&Weiter >\"\n"
                    "type \"Name:\" \"KURS.ABC\"\n"
                    "click \"&Weiter >\"\n"
                    "click \"&Projekt vorbereiten...\"\n"
                    "click \"&Weiter >\"\n"
                    "type \"\" \"" +
                        target +
                        "\"\n"
                        "click \"&OK\"\n",
                    result);
  EXPECT_EQ(result, 1);
  // Script only on page 0 gives options 1, which leads from 1 to 5 and from 5 to 7. Page 7 appears
  // twice, since it is shown again once the package is prepared.
  EXPECT_EQ(pages(trace), (std::vector<std::string>{"page 0", "page 1", "page 5", "page 1",
                                                    "page 5", "page 7", "page 7", "page 8"}));
  EXPECT_EQ(trace[1], "dialog \"Projekt - Assistent\" open");
  EXPECT_NE(std::find(trace.begin(), trace.end(),
                      "page 1 \"Sollen auch alle verkn\xC3\xBCpften Dateien (Grafiken, Sounds, "
                      "usw.) mit dem Projekt kopiert werden?\\r\\nW\xC3\xA4hlen Sie nun:\""),
            trace.end());
  // The values live with the shared test context and not in the window, so they can be read after
  // it has closed.
  auto& values = mobi::packager::assistantValues(mobi::test::context());
  EXPECT_EQ(values.projectName, "KURS");
  EXPECT_EQ(values.options, 1);
  EXPECT_EQ(values.installer.line1, "Mein Kurs");
  for (const char* name : {"KURS.PRX", "KURS.INX", "BILD.BMP", "MOBIPLAY.EXE", "FERTIG.TXT"})
    EXPECT_TRUE(std::filesystem::exists(target + "/" + name)) << name;
  // The list file of the packing run must be cleared away from the temporary directory once the
  // assistant is done.
  EXPECT_FALSE(std::filesystem::exists(f.places.inTemporary("PROJEKT.VER")));
  long packed = 0, copied = 0;
  for (const std::string& line : trace) {
    // The comparison yields 0 or 1, so adding it counts the lines. Five are expected of each kind:
    // the picture, script, index, player and marker.
    packed += line.rfind("packed ", 0) == 0;
    copied += line.rfind("copied ", 0) == 0;
  }
  EXPECT_EQ(packed, 5);
  EXPECT_EQ(copied, 5);
}

// The same button text sets a different option on each page: clicked on page 1 it gives options 2,
// where the test above clicked it on page 0 and got 1. Options 2 then leads from page 1 to page 3.
// The choice must survive Abbruch although the result is 0.
TEST(ProjectAssistant, AbbruchClosesAndKeepsTheValuesSoFar) {
  mobi::test::PackageFixture f;
  f.project("Kurs", {f.sheetWith("A.BLT", "")});
  int result = -1;
  auto trace = play(f,
                    "click \"&Weiter >\"\nclick \"nur &Script\"\nclick \"&Weiter >\"\n"
                    "click \"&Abbruch\"\n",
                    result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(pages(trace), (std::vector<std::string>{"page 0", "page 1", "page 3"}));
  EXPECT_EQ(mobi::packager::assistantValues(mobi::test::context()).options, 2);
}

// With options 1 three clicks on &Weiter lead over pages 1 and 5 to page 7, where the run is
// started. After Abbruch the window has to close without ever showing page 8, so no copy can be
// made of a package that was not finished.
TEST(ProjectAssistant, AbbruchDuringThePackingRunClosesBeforeTheTargetPage) {
  mobi::test::PackageFixture f;
  std::string a = f.dir.write("media/A.BMP", "a"), b = f.dir.write("media/B.BMP", "b");
  f.project("Kurs", {f.sheetWith("A.BLT", a), f.sheetWith("B.BLT", b)});
  int result = -1;
  auto trace = play(f,
                    "click \"nur &Script\"\nclick \"&Weiter >\"\nclick \"&Weiter >\"\n"
                    "click \"&Weiter >\"\nclick \"&Projekt vorbereiten...\"\nanswer 1\n"
                    "click \"&Abbruch\"\n",
                    result);
  EXPECT_EQ(result, 0);
  auto shown = pages(trace);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "page 8"), 0);
  // The trace may not hold a single packed line either.
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.rfind("packed ", 0) == 0; }),
            0);
}
