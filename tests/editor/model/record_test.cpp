/*
 * Fixes the text format of single records, on which saved sheets depend. A record's key selects
 * its kind, the kind selects the layout of its fields, and a codec hides commas and line breaks
 * inside texts so that they cannot split a field or a record. The central rule is that reading a
 * record and writing it back gives the same bytes, including for unknown or shortened records. The
 * remaining cases cover the small formats nested in fields: list entries, actions and fonts.
 */
#include <gtest/gtest.h>

#include "common/field.h"
#include "common/text_codec.h"
#include "editor/model/action_text.h"
#include "editor/model/font_text.h"
#include "editor/model/list_entry.h"
#include "editor/model/object_record.h"
#include "editor/model/record.h"

namespace mobi {
namespace {

// Some keys begin with another key, as GRAFIKSET does with GRAFIK, so the shorter one must not
// win. Text with no known key at its very start is Unknown, which is also how sheet paths are
// classified.
TEST(RecordKey, LongestKeyWinsAndCaseDoesNotMatter) {
  struct Case {
    const char* record;
    RecordKind kind;
  } cases[] = {
      {"PCIRCLE=1,2,3,4,5", RecordKind::FilledEllipse},
      {"CIRCLE=1,2,3,4,5", RecordKind::Ellipse},
      {"TEXT2=1,2,3,4", RecordKind::TextBox},
      {"TEXT=1,2,3,4", RecordKind::Text},
      {"GRAFIKSET(A.BMP,1,2,3,4)", RecordKind::GraphicOwnSize},
      {"GRAFIK(A.BMP,1,2,3,4)", RecordKind::Graphic},
      {"PBOX=1,2,3,4,0", RecordKind::FilledBox},
      {"BOX=1,2,3,4,0", RecordKind::Box},
      {"Hintergrund=1,16777215,0,0", RecordKind::Background},
      {"HINTERGRUND=1,0,0,0", RecordKind::Background},
      {"button5=1,2,3,4,x,system,,,,,,", RecordKind::ComboBox},
      {"[INTRO]", RecordKind::Label},
      {"AUSBLENDEN(4,.02,0,0,10)", RecordKind::Transition},
      {"MENU=Datei{}|", RecordKind::Menu},
      {"C:\\KURS\\A.BLT", RecordKind::Unknown},
      {" LINE=1,2,3,4,5", RecordKind::Unknown},  // a record starts with its key
      {"BUTTON7=1,2,3,4", RecordKind::Unknown},
      {"", RecordKind::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(classifyRecord(c.record), c.kind) << c.record;
}

TEST(RecordList, EmptyPiecesAreSkipped) {
  std::string content = "\x03LINE=1,2,3,4,5\x03\x03 \x03[A]\x03";
  auto records = splitRecords(content);
  // Leading, doubled and trailing separators create no record. Three pieces are left of the whole
  // input.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], "LINE=1,2,3,4,5");
  EXPECT_EQ(records[1], " ");  // blank, not empty: readers that need it skip it themselves
  EXPECT_EQ(records[2], "[A]");
  EXPECT_TRUE(splitRecords("").empty());
  EXPECT_TRUE(splitRecords("\x03\x03\x03").empty());
}

// The first number is the count of commas before the wanted text, with 0 meaning directly behind
// the key's = or bracket. The second is the comma at which it ends. For the circle, 3 and 4 give
// the text between the third and fourth comma, "20". An end that is not beyond the start, or does
// not exist, means the rest of the record.
TEST(FieldExtractor, RecordCases) {
  struct Case {
    const char* record;
    int a, b;
    const char* expected;
  } cases[] = {
      {"CIRCLE=100,80,30,20,255", 0, 1, "100"},
      {"CIRCLE=100,80,30,20,255", 3, 4, "20"},
      {"CIRCLE=100,80,30,20,255", 4, 0, "255"},
      {"CIRCLE=100,80,30,20,255", 2, 9, "30,20,255"},  // b beyond the commas
      {"CIRCLE=100,80,30,20,255", 3, 1, "20,255"},     // a > b runs to the end
      {"AUSBLENDEN(4,.02,0,0,10)", 0, 1, "4"},
      {"GRAFIK(BILDER\\A.BMP,10,20,30,40)", 1, 0, "10,20,30,40)"},
      {"GRAFIK(BILDER\\A.BMP,10,20,30,40)", 0, 1, "BILDER\\A.BMP"},
      {"WAIT_TIME(5)", 0, 1, "WAIT_TIME(5)"},  // no comma: the whole record
      {",,,", 0, 1, ""},                       // separators at the start
      {"LINE=,1,,2,", 2, 3, ""},               // doubled separators
      {"LINE=,1,,2,", 4, 0, ""},               // separator at the end
      {"X=1,2", 5, 6, ""},                     // beyond the last comma
  };
  for (const Case& c : cases)
    EXPECT_EQ(field(c.record, c.a, c.b), c.expected) << c.record << " " << c.a << "," << c.b;
  // These helpers count fields from 1 and not from 0, so field 2 of the graphic is the 10 behind
  // the file name. The range in the last line includes both of its ends.
  EXPECT_EQ(recordInt("GRAFIK(BILDER\\A.BMP,10,20,30,40)", 2), 10);
  EXPECT_EQ(recordInt("CIRCLE=100,80,30,20,255", 5), 255);
  EXPECT_EQ(recordFields("TEXT=1,2,3,4,5", 2, 3), "2,3");
}

TEST(TextCodec, CommaAndLineBreakRoundTrip) {
  std::string typed = "a,b\r\n";
  std::string stored = encodeText(typed);
  // The comma becomes one byte and the pair of carriage return and line feed another, so the
  // stored text has neither. The literal is split because b would be read as part of the hex
  // number.
  EXPECT_EQ(stored,
            "a\x1b"
            "b\x1c");
  EXPECT_EQ(decodeText(stored), "a,b\r\n");
  // A bare line feed is stored like a line break; a bare carriage return disappears.
  EXPECT_EQ(encodeText("x\ny\rz"), "x\x1cyz");
}

// The list deliberately holds near-duplicates, such as a background with and without its last
// comma and buttons with different numbers of empty fields. Filling up or trimming fields on
// writing would change sheets that were only opened and saved.
TEST(ObjectRecord, EditorRecordsReadAndWriteBackToTheSameBytes) {
  const char* records[] = {
      "Hintergrund=1,16777215,0,0",
      "Hintergrund=1,16777215,0,0,",
      "Hintergrund=3,255,0,65280,C:\\BILDER\\KACHEL.BMP",
      "WINEIGENSCHAFTEN=1,0",
      "GRAFIK(BILDER\\A.BMP,10,20,30,40)",
      "GRAFIKSET(A.BMP,5,6,105,86)",
      "MCI_1=10,10,330,250,C:\\VIDEOS\\A.AVI",
      "MCI_2=0,0,50,50,A.FLC",
      "MCI_3=1,2,3,4,KLANG.WAV",
      "MOUSE=10,20,300,400",
      "UWIN=10,10,200,200,0",
      "BOX=1,2,3,4,255",
      "PBOX=1,2,3,4,65535",
      "LINE=200,10,10,10,255",
      "CIRCLE=100,80,30,20,255",
      "PCIRCLE=100,80,30,20,0",
      "TEXT=10,10,200,50,0,Arial,-17,0,400,0,0,1,Hallo\x1b Welt\x1cZeile 2",
      "TEXT2=10,10,200,50,255,Times New Roman,-12,0,700,1,1,2,x",
      "LAUFSCHRIFT=0,0.02,0,0,640,20,0,Arial,-17,0,400,0,0,Neu\x1bigkeiten",
      "LAUFSCHRIFT=3,0.5,0,0,640,20,0,Arial,-17,0,400,0,0,x",
      "BUTTON0=20,40,120,70,Start,system,,,,,,,,1,",
      "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,",
      "BUTTON6=20,40,120,70,Schalter,system,,,,,,,,12,Hallo\x1bWelt",
      "BUTTON1=1,2,3,4,Ja,system,,,,,",
      "BUTTON2=1,2,3,4,Nein,system,,,,,",
      "BUTTON4=20,40,120,70,Schalter,system,,,,,,A{},B{},",
      "BUTTON5=20,40,120,70,Schalter,system,,,,,,Alpha{7\x1b"
      "2},",
      "BUTTON4=20,40,120,70,Schalter,system,,,,,,",
      "AKTION=7,2",
      "AKTION=12,Hallo\x1b Welt",
      "WAIT_TIME(-1)",
      "WAIT_TIME(2,5)",
      "[Intro]",
      "GOTO(ENDE)",
      "AUSBLENDEN(8,.02,255,0,10)",
      "UNBEKANNT=1,2,3",
      "C:\\KURS\\A.BLT",
      "LINE",
  };
  for (const char* r : records) EXPECT_EQ(writeRecord(readRecord(r)), r) << r;
}

TEST(ObjectRecord, FieldsReadByLayout) {
  // std::get throws if the record was read as another type, so these lines also check that the
  // right layout was chosen.
  auto text =
      std::get<TextRecord>(readRecord("TEXT2=1,2,3,4,255,Arial,-17,0,700,1,0,2,a\x1b"
                                      "b\x1c"));
  EXPECT_TRUE(text.box);
  EXPECT_EQ(text.rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(text.colour, 255);
  EXPECT_EQ(text.font, (FontText{"Arial", -17, 0, 700, 1, 0}));
  EXPECT_EQ(text.alignment, 2);
  // The stored bytes are decoded on reading, so the rest of the editor sees ordinary commas and
  // line breaks.
  EXPECT_EQ(text.text, "a,b\r\n");

  auto graphic = std::get<GraphicRecord>(readRecord("GRAFIK(BILDER\\A.BMP,10,20,30,40)"));
  EXPECT_EQ(graphic.file, "BILDER\\A.BMP");
  EXPECT_EQ(graphic.rect, (Rect{10, 20, 30, 40}));  // the closing bracket is not part of y2

  auto background = std::get<BackgroundRecord>(readRecord("Hintergrund=1,16777215,0,0"));
  // An absent file field must differ from an empty one; otherwise the two forms of the background
  // record could not both be written back unchanged.
  EXPECT_FALSE(background.file.has_value());

  // Missing fields read as 0 and empty.
  auto line = std::get<ShapeRecord>(readRecord("LINE=5"));
  EXPECT_EQ(line.a, 5);
  EXPECT_EQ(line.colour, 0);
  auto button = std::get<ButtonRecord>(readRecord("BUTTON0=1,2"));
  EXPECT_EQ(button.caption, "");
  EXPECT_EQ(button.action, "");
}

TEST(ObjectRecord, NewButtonAndItsDialogRewrite) {
  std::string placed = makeNewButton(RecordKind::PushButton, {20, 40, 120, 70});
  EXPECT_EQ(placed, "BUTTON0=20,40,120,70,Schalter,system,,,,,,,,,,");
  auto button = std::get<ButtonRecord>(readRecord(placed));
  EXPECT_EQ(button.caption, "Schalter");
  EXPECT_EQ(button.graphic1, "");
  EXPECT_EQ(button.action, ",,");          // the two commas after the 13th
  EXPECT_EQ(writeRecord(button), placed);  // no empty fields are added
  // Changing the kind changes only the key that gets written. The caption and the graphic go into
  // their own fields, and the remaining commas stay as they were read.
  button.kind = RecordKind::GraphicPushButton;
  button.caption = "Start";
  button.graphic1 = "A.BMP";
  EXPECT_EQ(writeRecord(button), "BUTTON3=20,40,120,70,Start,system,,,,,,A.BMP,,,,");

  // A new list box has only empty fields and therefore no entries. Entries added later follow
  // those commas, each ending with a comma of its own.
  auto list = std::get<ButtonRecord>(readRecord(makeNewButton(RecordKind::ListBox, {1, 2, 3, 4})));
  EXPECT_TRUE(list.entries.empty());
  EXPECT_EQ(writeRecord(list), "BUTTON4=1,2,3,4,Schalter,system,,,,,,");
  list.entries = {{"A", ""}, {"B", ""}};
  EXPECT_EQ(writeRecord(list), "BUTTON4=1,2,3,4,Schalter,system,,,,,,A{},B{},");
}

// An entry needs a comma behind it, so the unfinished Gamma is not read, and the blank field is
// skipped. The comma inside an action is stored in its coded form, so that it does not end the
// entry.
TEST(ListEntries, OnlyFieldsFollowedByACommaCount) {
  std::vector<ListEntry> entries = readListEntries(
      "BUTTON4=1,2,3,4,L,system,,,,,,Alpha{7\x1b"
      "2},  ,Beta,Gamma{}");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], (ListEntry{"Alpha", "7,2"}));
  EXPECT_EQ(entries[1], (ListEntry{"Beta", ""}));  // "{}" supplied; Gamma has no comma after it
  // The written list starts with a comma as well, which separates it from the field before it.
  EXPECT_EQ(writeListEntries({{"Alpha", "7,2"}}),
            ",Alpha{7\x1b"
            "2},");
  EXPECT_TRUE(readListEntries("BUTTON4=1,2,3").empty());
}

// Text behind the second comma is lost, as the x after README.TXT shows. A coded comma does not
// split and stays coded in the parameter. Blanks around the whole text are ignored, and empty text
// gives number 0.
TEST(ActionText, SplitAtTheFirstTwoCommas) {
  struct Case {
    const char* text;
    int number;
    const char* parameter;
  } cases[] = {
      {"", 0, ""},
      {"  ", 0, ""},
      {"7,2", 7, "2"},
      {"7", 7, ""},
      {"12,(a=b\x1b c)", 12, "(a=b\x1b c)"},
      {"13,NOTEPAD.EXE README.TXT,x", 13, "NOTEPAD.EXE README.TXT"},
      {" 9,C:\\A.BMP ", 9, "C:\\A.BMP"},
  };
  for (const Case& c : cases) {
    ActionText a = parseActionText(c.text);
    EXPECT_EQ(a.number, c.number) << c.text;
    EXPECT_EQ(a.parameter, c.parameter) << c.text;
  }
  // An action without a parameter still gets its comma.
  EXPECT_EQ(formatActionText({}), "0,");
  EXPECT_FALSE(actionTakesParameter(kActionKillEvent));
  EXPECT_FALSE(actionTakesParameter(kActionQuit));
  EXPECT_TRUE(actionTakesParameter(kActionJumpBy));
  EXPECT_EQ(actionName(15), "KILLEVENT (Refesh unterbinden)");
}

TEST(FontText, ParseAndFormat) {
  EXPECT_EQ(formatFontText(parseFontText(kDefaultObjectFont)), kDefaultObjectFont);
  // Fields missing at the end read as 0, so a shortened font text is still accepted.
  FontText partial = parseFontText("Courier New,-20");
  EXPECT_EQ(partial.face, "Courier New");
  EXPECT_EQ(partial.height, -20);
  EXPECT_EQ(partial.weight, 0);
}

// A raw separator or line break would cut the record in two when the sheet is next split, so the
// builder drops these characters. The brackets of the label come from its kind.
TEST(RecordBuilder, NeverWritesSeparatorOrLineBreak) {
  std::string r = RecordBuilder(RecordKind::Label).add("Int\x03ro\r\n").str();
  EXPECT_EQ(r, "[Intro]");
  TextRecord t;
  // In a text record only the separator is lost. The line break is coded before it reaches the
  // builder and therefore comes back on reading.
  t.text =
      "a\x03"
      "b\r\nc";
  std::string written = writeRecord(t);
  EXPECT_EQ(written.find_first_of("\x03\r\n"), std::string::npos);
  EXPECT_EQ(std::get<TextRecord>(readRecord(written)).text, "ab\r\nc");
}

}  // namespace
}  // namespace mobi
