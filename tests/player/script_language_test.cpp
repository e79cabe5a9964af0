// The script language as the reader, the splitter, the keyword search and the label index see it.

#include <gtest/gtest.h>

#include <random>

#include "player/argument_list.h"
#include "player/command_table.h"
#include "player/label_automaton.h"
#include "player/label_index.h"
#include "player/script_reader.h"
#include "support/temp_dir.h"

using namespace mobi::player;
using mobi::test::TempDir;

TEST(ArgumentList, SplitsAtEveryComma) {
  struct Case {
    const char* source;
    std::vector<std::string> want;
  } cases[] = {
      {"TEXT(Hallo, Welt,10)", {"Hallo", " Welt", "10"}},
      {"TEXT(Hallo\x1B Welt,10)", {"Hallo\x1B Welt", "10"}},
      {"ALERT(1,(A),B)", {"1", "(A)", "B"}},
      {"BUTTON()", {""}},
      {"X(a,,b", {"a", "", "b"}},  // no ")": nothing is cut
      {"no parenthesis,here", {"no parenthesis", "here"}},
  };
  for (auto& c : cases) {
    ArgumentList args;
    args.slot(20) = "stale";
    ASSERT_TRUE(args.split(c.source)) << c.source;
    for (int i = 0; i < kArgumentSlots; ++i) {
      std::string want = i < static_cast<int>(c.want.size()) ? c.want[i] : "";
      EXPECT_EQ(args[i], want) << c.source << " slot " << i;
    }
  }
}

TEST(ArgumentList, TwentyOneArgumentsFitTwentyTwoDoNot) {
  std::string line = "X(0";
  for (int i = 1; i < 21; ++i) line += "," + std::to_string(i);
  ArgumentList args;
  ASSERT_TRUE(args.split(line + ")"));
  EXPECT_EQ(args[20], "20");
  EXPECT_FALSE(args.split(line + ",21)"));
  EXPECT_EQ(args[20], "20");  // left as it was
}

TEST(ScriptReader, DropsControlBytesAndCutsAtLineFeeds) {
  TempDir dir;
  std::string all =
      "A\tB\r\n\t\n\x01"
      "C\x0E\x1B\x1C\nlast";
  dir.write("S.PRX", all);
  ScriptReader reader;
  ASSERT_EQ(reader.open((dir.path() / "S.PRX").string()), ScriptReader::OpenResult::Ok);
  std::string line;
  std::vector<std::string> lines;
  while (!reader.atEnd()) {
    reader.readLine(line);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"AB", "", "C\x0E\x1B\x1C", "last"}));
  reader.seek(3);
  reader.readLine(line);
  EXPECT_EQ(line, "");  // the rest of "A\tB\r" after position 3 is only the CR
  reader.seek(1 << 30);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.open((dir.path() / "NONE.PRX").string()), ScriptReader::OpenResult::NotFound);
}

TEST(CommandTable, FirstKeywordInTableOrderWins) {
  struct Case {
    const char* line;
    Command want;
  } cases[] = {
      {"DEFLINE(1,1)", Command::DefLine},
      {"LINE(1,2,3,4)", Command::Line},
      {"UFENSTEND()", Command::UFenstEnd},
      {"PAINT_END()", Command::PaintEnd},
      {"GRAFIK(A.BMP,1,2,3,4)", Command::Grafik},
      {"PLAYGRAFIK(1,A.BMP)", Command::PlayGrafik},
      {"TEXT(GEH GOTO(X),1,2,3,4,0)", Command::Goto},
      {"HARDCOPY()", Command::Hardcopy},
      {"COPY(A,B)", Command::Copy},
      {"PBOX(1,2,3,4)", Command::PBox},
      {"BOX(1,2,3,4)", Command::Box},
      {"PCIRCLE(1,2,3,4)", Command::PCircle},
      {"CIRCLE(1,2,3,4)", Command::Circle},
      {"PRINTTEXT(A.FOR)", Command::PrintText},
      {"PROJEKTEIGENSCHAFTEN=640,480", Command::Projekteigenschaften},
      {"WAIT_TIME(2)", Command::WaitTime},
      {"WAIT()", Command::Wait},
      {"X END() Y", Command::Count},  // END() counts only as the whole line
      {"HALLO", Command::Count},
      {"[START]", Command::Count},
      {"(", Command::Count},
  };
  for (auto& c : cases) EXPECT_EQ(findKeyword(c.line), c.want) << c.line;
  for (const CommandSpec& spec : commandTable()) {
    if (spec.command == Command::End) continue;
    EXPECT_EQ(findKeyword(spec.keyword), spec.command) << spec.keyword;
  }
}

TEST(LabelIndex, SubstringMatchFirstRecordWins) {
  TempDir dir;
  dir.write("K.INX",
            "[FENSTER10X]\r\n100\r\n[FENSTER1X]\r\n200\r\n[start]\r\n300\r\n[ENSTER1X]\r\n400\r\n");
  LabelIndex index;
  index.setPath((dir.path() / "K.INX").string());
  EXPECT_EQ(index.findLabel("FENSTER1X"), 200);
  EXPECT_EQ(index.findLabel("ENSTER1X"), 200);  // a whole label's name held by an earlier one
  EXPECT_EQ(index.findLabel("FENSTER1"), 100);
  EXPECT_EQ(index.findLabel("START"), 300);  // the index side is upper-cased
  EXPECT_EQ(index.findLabel("start"), std::nullopt);
  EXPECT_EQ(index.findLabel("X]\n[F"), std::nullopt);  // never across two records
  // A changed file is read again.
  dir.write("K.INX", "[NEU]\r\n7\r\n");
  std::filesystem::last_write_time(
      dir.path() / "K.INX",
      std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  EXPECT_EQ(index.findLabel("NEU"), 7);
  EXPECT_EQ(index.findLabel("FENSTER1X"), std::nullopt);
}

TEST(LabelIndex, AutomatonAnswersLikeASearchThroughEveryLine) {
  // Numbered labels that share most of their pieces, short random ones over a few letters (many
  // repeats, prefixes and overlaps), and the texts looked up: every piece of every line and
  // pieces no line holds.
  std::mt19937 random(7);
  std::vector<std::string> lines;
  for (int n : {1, 10, 11, 101, 2, 20, 1}) lines.push_back("[FENSTER" + std::to_string(n) + "X]");
  for (int i = 0; i < 300; ++i) {
    std::string line;
    for (int k = int(random() % 9); k > 0; --k) line += "AB_1\xE4"[random() % 5];
    lines.push_back(i % 3 ? line : "[" + line + "]");
  }
  auto firstLineWith = [&lines](const std::string& text, size_t upTo) {
    std::optional<uint32_t> want;
    for (size_t r = 0; r < upTo && !want; ++r)
      if (lines[r].find(text) != std::string::npos) want = static_cast<uint32_t>(r);
    return want;
  };
  LabelAutomaton automaton;
  automaton.clear();
  for (size_t r = 0; r < lines.size(); ++r) {
    // A bracketed line tells at once the first line holding its name.
    const std::string& line = lines[r];
    std::optional<uint32_t> want;
    if (line.size() > 2 && line.front() == '[' && line.back() == ']')
      want = firstLineWith(line.substr(1, line.size() - 2), r + 1);
    ASSERT_EQ(automaton.addLine(line), want) << line;
  }
  automaton.finish();
  std::vector<std::string> texts{"", "FENSTER1X", "FENSTER1", "X]", "[", "ZZ", "AAAAAAAAAA"};
  for (const std::string& line : lines)
    for (size_t from = 0; from < line.size(); ++from)
      for (size_t n = 1; from + n <= line.size() && n <= 4; ++n)
        texts.push_back(line.substr(from, n));
  for (int i = 0; i < 500; ++i) {
    std::string text;
    for (int k = int(random() % 6) + 1; k > 0; --k) text += "AB_1\xE4"[random() % 5];
    texts.push_back(text);
  }
  for (const std::string& text : texts)
    ASSERT_EQ(automaton.firstLineContaining(text), firstLineWith(text, lines.size())) << text;
}

TEST(LabelIndex, JumpOffsetsMustLeadToTheirLabel) {
  TempDir dir;
  const std::string script = "GOTO(B)\r\n[A]\r\nX\r\n  [b] \r\nY\r\n[C]";
  dir.write("K.INX", "[A]\r\n14\r\n  [b] \r\n25\r\n[C]\r\n31\r\n[A2]\r\n9\r\n[D]\r\n-1\r\n");
  LabelIndex index;
  index.setPath((dir.path() / "K.INX").string());
  EXPECT_EQ(index.findLabelIn("A", script), 14);
  EXPECT_EQ(index.findLabelIn("B", script), 25);  // blanks and case as the scan sees them
  EXPECT_EQ(index.findLabelIn("C", script), 31);  // the last line, without a line feed
  EXPECT_EQ(index.findLabelIn("A2", script), std::nullopt);  // the line before is no [A2]
  EXPECT_EQ(index.findLabelIn("D", script), std::nullopt);
  EXPECT_EQ(index.findLabel("D"), -1);  // the index itself holds what it holds
}

TEST(LabelIndex, GarbageAndMissingFilesAreNoError) {
  TempDir dir;
  dir.write("G.INX", std::string("\x00\xFF[A]\r\nxyz\r\n[B]\r\n", 14));
  LabelIndex index;
  index.setPath((dir.path() / "G.INX").string());
  EXPECT_EQ(index.findLabel("A"), 0);             // an offset that is no number reads as 0
  EXPECT_EQ(index.findLabel("B"), std::nullopt);  // its offset line is missing
  // Offsets beyond 32 bits saturate; the jump then lands at the end of the script.
  dir.write("H.INX", "[C]\r\n1e400\r\n[D]\r\n-99999999999\r\n");
  index.setPath((dir.path() / "H.INX").string());
  EXPECT_EQ(index.findLabel("C"), INT32_MAX);
  EXPECT_EQ(index.findLabel("D"), INT32_MIN);
  index.setPath((dir.path() / "NONE.INX").string());
  EXPECT_EQ(index.findLabel("A"), std::nullopt);
}

TEST(LabelIndex, IndexNameOfAScript) {
  EXPECT_EQ(LabelIndex::indexNameFor("KURS.PRX"), "KURS.INX");
  EXPECT_EQ(LabelIndex::indexNameFor("A.B.PRX"), "A.B.INX");
  EXPECT_EQ(LabelIndex::indexNameFor("C:\\K.D\\KURS"), "C:\\K.D\\KURS.INX");
}
