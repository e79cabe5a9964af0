// The interpreter's control flow and error handling, observed through the trace of a run.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/automation.h"
#include "platform/trace.h"
#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"
#include "support/trace_lines.h"

using mobi::test::RunHarness;
using Lines = std::vector<std::string>;

namespace {

// The question without its answer: tests append " -> 1" for yes, which ends the run, or " -> 2"
// for no.
const std::string kQuit = mobi::test::quitQuestionBox();

std::string alert(const std::string& text) { return mobi::test::oneButtonBoxTrace(text, "OK"); }

std::string error(const std::string& text) { return mobi::test::runtimeErrorTrace(text); }

}  // namespace

TEST(Interpreter, LinesLabelsAndUnknownCommands) {
  RunHarness h;
  // Blank lines and labels leave no trace, and the command is found despite its small letters and
  // the blanks around it. In the last line the space after \x1B also ends the escape; a "b"
  // directly behind it would be read as another hex digit.
  h.writeScript("K.PRX", {"", "   ", "\t", "[START]", "  goto(ende)  ", "ALERT(1,nie,1,OK)",
                          "[ENDE]", "HALLO", "ALERT(1,a\x1B b,1,OK)"});
  EXPECT_EQ(h.run("K.PRX"),
            (Lines{"jump \"ENDE\" found", error("3|Befehl unbekannt!|(HALLO)"), alert("a, b")}));
}

TEST(Interpreter, ReturnGoesBackToTheLatestJump) {
  RunHarness h;
  // RETURN() leads to the line after GOTO(Y), the later of the two jumps. The END() there is
  // answered with yes, so the run is over before "nach X" could show.
  h.writeScript("K.PRX", {"GOTO(X)", "ALERT(1,nach X,1,OK)", "END()", "[X]", "GOTO(Y)",
                          "ALERT(1,nach Y,1,OK)", "END()", "[Y]", "RETURN()"});
  Lines got = h.run("K.PRX", "answer 1\nanswer 1\n");
  EXPECT_EQ(got, (Lines{"jump \"X\" found", "jump \"Y\" found", alert("nach Y"), kQuit + " -> 1"}));
}

TEST(Interpreter, MissingLabelKeepsThePositionAndScanFindsLabelsTheIndexLacks) {
  RunHarness h;
  // GOTO(SPAET) stands last so that the lines appended below follow it directly; "nie" would show
  // if the jump were not made.
  h.writeScript("K.PRX", {"GOTO(NIRGENDS)", "ALERT(1,weiter,1,OK)", "GOTO(SPAET)"});
  // A label added after the index was written is found by scanning.
  h.dir().write("K.PRX",
                h.dir().read("K.PRX") + "ALERT(1,nie,1,OK)\r\n[SPAET]\r\nALERT(1,da,1,OK)\r\n");
  Lines got = h.run("K.PRX");
  EXPECT_EQ(got, (Lines{"jump \"NIRGENDS\" missing",
                        error("2|GOTO: Sprungmarke nicht gefunden!|NIRGENDS"), alert("weiter"),
                        "jump \"SPAET\" found", alert("da")}));
}

TEST(Interpreter, AnIndexOffsetCountsOnlyWhereItLeadsToItsLabel) {
  // A compile that ended between writing the script and its index leaves a new script beside
  // the old index; offsets of hand-made or damaged indexes may point anywhere. Each such jump
  // goes where the scan finds the label, once, instead of into the middle of some line.
  RunHarness h;
  // This first script is never run. It serves to leave an index behind whose offsets do not fit
  // the script written next, for which the last argument keeps the index from being renewed.
  h.writeScript("K.PRX", {"GOTO(ZWEI)", "[EINS]", "ALERT(1,eins,1,OK)", "END()", "[ZWEI]",
                          "ALERT(1,zwei,1,OK)", "GOTO(EINS)"});
  h.writeScript(
      "K.PRX",
      {"ALERT(1,neu,1,OK)", "GOTO(ZWEI)", "ALERT(1,nie,1,OK)", "[ZWEI]", "ALERT(1,zwei,1,OK)",
       "GOTO(EINS)", "ALERT(1,nie,1,OK)", "[EINS]", "ALERT(1,eins,1,OK)", "END()"},
      false);
  const Lines want{alert("neu"),          "jump \"ZWEI\" found", alert("zwei"),
                   "jump \"EINS\" found", alert("eins"),         kQuit + " -> 1"};
  EXPECT_EQ(h.run("K.PRX", "answer 1\nanswer 1\nanswer 1\nanswer 1\n"), want);

  struct Case {
    const char* offset;
    const char* why;
  };
  // Both labels get the same offset in each case. With 0, a jump that obeyed the index would start
  // the script again and show "neu" once more. The first line has 17 characters plus its line end,
  // so byte 20 falls inside GOTO(ZWEI).
  for (const Case& c : {Case{"-1", "negative"}, Case{"-2147483648", "most negative"},
                        Case{"0", "the start, after no label line"},
                        Case{"99999", "beyond the end"}, Case{"20", "inside a line"}}) {
    h.dir().write("K.INX",
                  std::string("[ZWEI]\r\n") + c.offset + "\r\n[EINS]\r\n" + c.offset + "\r\n");
    // The limit of 20000 ends a run that a wrong jump sends round in circles, so that it fails the
    // comparison instead of hanging.
    EXPECT_EQ(h.run("K.PRX", "answer 1\nanswer 1\nanswer 1\nanswer 1\n", nullptr, 20000), want)
        << c.why;
  }
}

TEST(Interpreter, EndAnsweredNoContinuesAfterUnterfesterWarten) {
  RunHarness h;
  h.writeScript("K.PRX", {"END()", "ALERT(1,nie,1,OK)", "[UNTERFESTER_WARTEN]",
                          "ALERT(1,weiter,1,OK)", "END()", "ALERT(1,nie,1,OK)"});
  // The answers are no to the first END(), OK to the box and yes to the second END(). After the
  // no, the run goes on behind the label and not behind END(), so the first "nie" is skipped.
  Lines got = h.run("K.PRX", "answer 2\nanswer 1\nanswer 1\n");
  EXPECT_EQ(got, (Lines{kQuit + " -> 2", "jump \"UNTERFESTER_WARTEN\" found", alert("weiter"),
                        kQuit + " -> 1"}));
}

TEST(Interpreter, EndInsideRunEndsEveryLevel) {
  RunHarness h;
  h.writeScript("K.PRX", {"RUN(teil.prx)", "ALERT(1,nie,1,OK)"});
  // The yes to the question in the inner script must also stop K.PRX, or the "nie" after its RUN(
  // would show.
  h.writeScript("TEIL.PRX", {"ALERT(1,im Teil,1,OK)", "END()", "ALERT(1,nie,1,OK)"}, false);
  Lines got = h.run("K.PRX", "answer 1\nanswer 1\n");
  EXPECT_EQ(got, (Lines{"run \"TEIL.PRX\"", alert("im Teil"), kQuit + " -> 1"}));
}

TEST(Interpreter, RunOfAMissingScriptBeepsAndEndsTheRun) {
  RunHarness h;
  h.writeScript("K.PRX", {"RUN(FEHLT.PRX)", "ALERT(1,nie,1,OK)"});
  // The missing script gives no error box, only the beep, and the line after RUN( is not reached.
  EXPECT_EQ(h.run("K.PRX"), (Lines{"run \"FEHLT.PRX\"", "beep"}));
}

TEST(Interpreter, NinetyNineLevelsThenErrorOne) {
  RunHarness h;
  // Every level starts itself again; level 99 cannot, reports error 1 and goes on.
  h.writeScript("K.PRX", {"RUN(K.PRX)", "END()"});
  mobi::player::Interpreter in{mobi::test::context()};
  // Without the question, the END() that level 99 reaches after its error closes all levels
  // silently, so nothing follows the error in the trace.
  in.flags().askBeforeQuit = false;
  Lines got = h.run("K.PRX", "", &in);
  ASSERT_EQ(got.size(), 100u);  // levels 1 to 98 each start one more, level 99 cannot
  // The call is traced before its depth is refused: entries 0 to 97 come from levels 1 to 98,
  // entry 98 is the attempt of level 99 and entry 99 its error.
  EXPECT_EQ(got[98], "run \"K.PRX\"");
  EXPECT_EQ(got[99], error("1|zu Tiefe Verschachtelung!"));
}

TEST(Interpreter, WaitTimeInItsThreeForms) {
  RunHarness h;
  h.writeScript("K.PRX",
                {"WAIT_TIME(0)", "ALERT(1,null,1,OK)", "WAIT_TIME(2.5)", "ALERT(1,timed,1,OK)",
                 "WAIT_TIME(-1)", "ALERT(1,key,1,OK)", "WAIT_TIME(-1)"});
  int64_t before = h.clockMs();
  // WAIT_TIME(0) adds nothing to the clock. The last wait finds no input left and ends the run.
  Lines got = h.run("K.PRX", "answer 1\nanswer 1\nsleep 4000\nkey space\nanswer 1\n");
  EXPECT_EQ(got, (Lines{alert("null"), alert("timed"), alert("key"), "input exhausted"}));
  // 2.5 s of the timed wait, then the key came 4 s after the answer to the second box.
  EXPECT_EQ(h.clockMs() - before, 6500);
}

TEST(Interpreter, AnEndlessLoopWithoutWaitsStillEndsAtTheTimeLimit) {
  RunHarness h;
  h.writeScript("K.PRX", {"[A]", "ALERT(1,x,1,OK)", "GOTO(A)"});
  mobi::player::Interpreter in{mobi::test::context()};
  // No answers are given, so the boxes do not hold the loop up; only the limit of 50 can end it,
  // and it does so by setting quitConfirmed.
  h.run("K.PRX", "", &in, 50);
  EXPECT_TRUE(in.state().quitConfirmed);

  // A loop of slow lines that never waits ends soon after the limit has passed, not thousands
  // of window openings later, whether it goes back by a jump or by RETURN().
  for (const Lines& loop : {Lines{"[A]", "BEGINN()", "GOTO(A)"}, Lines{"BEGINN()", "RETURN()"}}) {
    h.writeScript("L.PRX", loop);
    // A new interpreter for each loop starts with quitConfirmed unset, so the check below cannot
    // pass on the result of the loop before.
    mobi::player::Interpreter slow{mobi::test::context()};
    Lines trace = h.run("L.PRX", "", &slow, 5);
    EXPECT_TRUE(slow.state().quitConfirmed) << loop.back();
    EXPECT_LT(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.starts_with("window 30 open"); }),
              200)
        << loop.back();
  }
}

TEST(Interpreter, TooManyArgumentsBeepAndSkipTheLine) {
  RunHarness h;
  std::string many = "ALERT(1,x,1,OK";
  for (int i = 0; i < 18; ++i) many += ",x";
  // The first line has 22 arguments, the 4 of a normal ALERT( and 18 more. The second has few, but
  // 32768 is one above the largest signed 16-bit number and is turned down with the same beep.
  h.writeScript("K.PRX", {many + ")", "GRAFIKPUT(32768,0,0)", "ALERT(1,weiter,1,OK)"});
  EXPECT_EQ(h.run("K.PRX"), (Lines{"beep", "beep", alert("weiter")}));
}

TEST(Interpreter, EditViewMakesNoJumpsWaitsNotAndShowsNoBoxes) {
  RunHarness h;
  h.writeScript("K.PRX", {"GOTO(ENDE)", "WAIT()", "WAIT_TIME(-1)", "HALLO", "ALERT(1,x,1,OK)",
                          "END()", "[ENDE]", "ALERT(1,nie,1,OK)"});
  mobi::player::Interpreter in{mobi::test::context()};
  in.flags() = {.standalone = false, .askBeforeQuit = false, .editView = true};
  // An empty trace covers every line at once: a jump, a box, the quit question or a wait without
  // input would each have left a line.
  EXPECT_EQ(h.run("K.PRX", "", &in), Lines{});
}

TEST(Interpreter, PagePreviewEndsWithoutAQuestion) {
  RunHarness h;
  h.writeScript("K.PRX", {"WAIT()", "ALERT(1,nie,1,OK)"});
  mobi::player::Interpreter in{mobi::test::context()};
  in.flags().askBeforeQuit = false;
  EXPECT_EQ(h.run("K.PRX", "key escape\n", &in), Lines{});
  EXPECT_TRUE(in.state().quitConfirmed);
}

TEST(Interpreter, EscapeInWaitAsksAndNoGoesOnWaiting) {
  RunHarness h;
  h.writeScript("K.PRX", {"WAIT()", "ALERT(1,nie,1,OK)"});
  // After the no, the second Escape is still taken by the same WAIT(); had the script gone on,
  // "nie" would stand between the two questions.
  Lines got = h.run("K.PRX", "key escape\nanswer 2\nkey escape\nanswer 1\n");
  EXPECT_EQ(got, (Lines{kQuit + " -> 2", kQuit + " -> 1"}));
}

TEST(Interpreter, PropertyLineIsKeptRaw) {
  RunHarness h;
  // The two leading blanks belong to the check: the line is stored whole, neither trimmed nor
  // split at its commas.
  h.writeScript("K.PRX", {"  ProjektEigenschaften=640,480,1,Titel,0,1,1"});
  mobi::player::Interpreter in{mobi::test::context()};
  h.run("K.PRX", "", &in);
  EXPECT_EQ(in.state().properties, "  ProjektEigenschaften=640,480,1,Titel,0,1,1");
}

TEST(Interpreter, RuntimeErrorTextsAndTheHeaderAloneForOtherNumbers) {
  // Error 3 puts its context in brackets, 2, 4 and 5 append it after a "|", and 0 and 8 lie
  // outside the known numbers and give an empty text even with a context.
  struct Case {
    int number;
    const char* context;
    std::string want;
  } cases[] = {
      {1, "", "zu Tiefe Verschachtelung!"},
      {2, "X", "GOTO: Sprungmarke nicht gefunden!|X"},
      {3, "HALLO", "Befehl unbekannt!|(HALLO)"},
      {4, "A.BMP", "konnte Datei nicht finden|A.BMP"},
      {5, "A.BMP", "konnte Grafik nicht laden|A.BMP"},
      {6, "", "Ein Lauftext ist in einem Unterfenster|nicht m\xF6glich!"},
      {7, "",
       "Mirosoft Video f\xFCr Windows ist nicht installiert!|Um Videos sehen zu k\xF6nnen, "
       "m\xFCssen Sie Video|f\xFCr Windows installieren!|Auf dieser CD finden Sie das Sie es "
       "unter|im Verzeichnis -> VFW11!"},
      {0, "X", ""},
      {8, "X", ""},
  };
  for (auto& c : cases)
    EXPECT_EQ(mobi::player::runtimeErrorText(c.number, c.context), c.want) << c.number;

  RunHarness h;
  std::string path = (h.dir().path() / "box.txt").string();
  std::string why;
  mobi::test::context().automation().parse("", why);
  mobi::test::context().automation().setActive(true);
  mobi::test::context().trace().open(path);
  mobi::player::Interpreter in{mobi::test::context()};
  in.reportRuntimeError(static_cast<mobi::player::RuntimeError>(8), "X");
  // The trace is closed before the file is read, so that the line of the box is sure to be in it.
  mobi::test::context().trace().close();
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, error("8"));  // the header alone, without "|" or context
}
