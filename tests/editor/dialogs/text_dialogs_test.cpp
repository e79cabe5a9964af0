// The text, text box and scrolling-text dialogs, played as an author would.

#include "editor/ui/dialogs/text_dialogs.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "support/dialog_play.h"
#include "support/temp_dir.h"

using mobi::Rect;
using mobi::editor::TextCall;
using mobi::test::playDialogs;
using mobi::test::traced;

namespace {

// One call of editText with the script played into it. The record is empty for a new object.
struct Case {
  const char* name;
  TextCall call;
  const char* record;
  std::string input;
  // What the placing callback returns for a new text; std::nullopt plays an author who cancels
  // setting the points. The cases that edit pass it as well but keep the rectangle of their
  // record.
  std::optional<Rect> placed;
  const char* want;  // nullptr: nothing
};

}  // namespace

// Commas separate the fields of a record, so a comma typed in the text is stored as 0x1B and a
// line break as 0x1C: "Hallo, Welt" becomes "Hallo\x1B Welt". The number before the text is the
// alignment; "&mitte" writes 1 and "&links" turns a 2 into 0. A text of blanks alone counts as
// empty: a message has to be answered, and the dialog stays open for another try.
TEST(TextDialog, NewAndChangedTexts) {
  mobi::test::TempDir dir;
  // A line break and a comma in one file, so the import has to encode both.
  std::string lines = dir.write("ZEILEN.TXT", "Zeile 1\r\nZeile, 2");
  // 10 << 20 is 10485760 bytes, far above the 30000 that an import keeps.
  std::string big = dir.write("GROSS.TXT", std::string(10 << 20, 'x'));
  const Case cases[] = {
      {"a new text is placed", TextCall::NewText, "",
       "type \"Textinhalt\" \"Hallo, Welt\"\nclick \"&mitte\"\nclick \"&Setzten\"\n",
       Rect{10, 20, 200, 60}, "TEXT=10,20,200,60,0,Arial,-17,0,400,0,0,1,Hallo\x1B Welt"},
      {"an empty text is refused first", TextCall::NewTextBox, "",
       "type \"Textinhalt\" \"   \"\nclick \"&Setzten\"\nanswer 1\ntype \"Textinhalt\" \"Box\"\n"
       "click \"&Setzten\"\n",
       Rect{1, 2, 3, 4}, "TEXT2=1,2,3,4,0,Arial,-17,0,400,0,0,0,Box"},
      {"cancelled set points insert nothing", TextCall::NewText, "",
       "type \"Textinhalt\" \"x\"\nclick \"&Setzten\"\n", std::nullopt, nullptr},
      {"an existing text keeps its rectangle", TextCall::EditText,
       "TEXT=5,6,70,80,255,Times New Roman,-20,0,700,1,0,2,Alt",
       "type \"Textinhalt\" \"Neu\"\nclick \"&links\"\nclick \"&OK\"\n", std::nullopt,
       "TEXT=5,6,70,80,255,Times New Roman,-20,0,700,1,0,0,Neu"},
      {"the font chooser sets font and colour", TextCall::EditText,
       "TEXT=5,6,70,80,0,Arial,-17,0,400,0,0,0,A",
       "click \"Schrift &w\xC3\xA4hlen\"\nfont \"Courier New,-24,0,700,0,1\" 255\nclick \"&OK\"\n",
       std::nullopt, "TEXT=5,6,70,80,255,Courier New,-24,0,700,0,1,0,A"},
      {"import keeps the line break and cuts long files", TextCall::EditText,
       "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,A",
       "click \"Text importieren\"\nfile \"" + lines + "\"\nclick \"&OK\"\n", std::nullopt,
       "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,Zeile 1\x1CZeile\x1B 2"},
      {"a directory imports nothing", TextCall::EditText, "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,A",
       "click \"Text importieren\"\nfile \"" + dir.str() + "\"\nclick \"&OK\"\n", std::nullopt,
       "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,A"},
      {"cancel", TextCall::EditText, "TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,A",
       "type \"Textinhalt\" \"B\"\nclick \"&Abbruch\"\n", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    std::optional<std::string> got;
    auto trace = playDialogs(c.input, [&] {
      // The callback stands in for the author drawing the rectangle on the sheet.
      got = mobi::editor::editText(nullptr, c.call, c.record, [&] { return c.placed; });
    });
    // Without an expected record, the call must return no value at all. The branch is also needed
    // because a string must not be compared with a null pointer.
    if (!c.want) {
      EXPECT_FALSE(got.has_value()) << c.name;
    } else {
      // Reading an empty optional is undefined, so the test stops here, together with the cases
      // that remain.
      ASSERT_TRUE(got.has_value()) << c.name;
      EXPECT_EQ(*got, c.want) << c.name;
    }
    EXPECT_FALSE(traced(trace, "input exhausted")) << c.name;
  }
  std::optional<std::string> got;
  // Kept out of the table because only the length is compared; a mismatch there would print the
  // whole text.
  playDialogs("click \"Text importieren\"\nfile \"" + big + "\"\nclick \"&OK\"\n", [&] {
    got = mobi::editor::editText(nullptr, TextCall::EditText, "TEXT=1,1,9,9,0,A,-1,0,400,0,0,0,A",
                                 {});
  });
  ASSERT_TRUE(got.has_value());
  // The fields before the text do not count towards the limit: the result is their length plus
  // exactly 30000.
  EXPECT_EQ(got->size(), std::string("TEXT=1,1,9,9,0,A,-1,0,400,0,0,0,").size() + 30000);
}

// For this text box the font button is disabled and a click on it is traced as ignored, so Courier
// New comes back unchanged. The export undoes the encoding of the line break: the three stored
// bytes a, 0x1C, b become the four bytes a, CR, LF, b.
TEST(TextDialog, ATextBoxKeepsItsFontAndExportsExactly) {
  mobi::test::TempDir dir;
  std::string out = (dir.path() / "OUT.TXT").string();
  std::optional<std::string> got;
  auto trace =
      playDialogs("click \"Text exportieren\"\nfile \"" + out +
                      "\"\nclick \"Schrift &w\xC3\xA4hlen\"\n"
                      "click \"&OK\"\n",
                  [&] {
                    // The literal is split after \x1C because b is a hexadecimal digit as well;
                    // written together, the escape would read on and take it in.
                    got = mobi::editor::editText(nullptr, TextCall::EditTextBox,
                                                 "TEXT2=1,1,9,9,0,Courier New,-13,0,400,0,0,0,a\x1C"
                                                 "b",
                                                 {});
                  });
  ASSERT_GE(trace.size(), 2u);
  EXPECT_NE(trace[1].find("\"Schrift &w\xC3\xA4hlen\"=disabled"), std::string::npos);
  EXPECT_TRUE(traced(trace, "ignored \"click \\\"Schrift &w\xC3\xA4hlen\\\"\""));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got,
            "TEXT2=1,1,9,9,0,Courier New,-13,0,400,0,0,0,a\x1C"
            "b");
  EXPECT_EQ(dir.read("OUT.TXT"), "a\r\nb");
}

// The record starts with the number of passes and the pause, followed by the rectangle. A number
// of passes that cannot be read, such as "drei", becomes 0.
TEST(ScrollingTextDialog, NewAndChanged) {
  struct ScrollCase {
    const char* name;
    const char* record;
    const char* input;
    const char* want;
  } cases[] = {
      {"passes typed as letters are 0", "",
       "type \"Text der Laufschrift\" \"Lauf\"\ntype \"Abbruch nach\" \"drei\"\n"
       "type \"Pause zwischen\" \"0.05\"\nclick \"&Setzten\"\n",
       "LAUFSCHRIFT=0,0.05,10,20,200,60,0,Arial,-17,0,400,0,0,Lauf"},
      {"an existing one keeps its rectangle",
       "LAUFSCHRIFT=2,0.1,1,2,3,4,255,Arial,-17,0,400,0,0,Alt",
       "type \"Text der Laufschrift\" \"Neu, ja\"\ntype \"Abbruch nach\" \"3\"\nclick \"&OK\"\n",
       "LAUFSCHRIFT=3,0.1,1,2,3,4,255,Arial,-17,0,400,0,0,Neu\x1B ja"},
  };
  for (const ScrollCase& c : cases) {
    std::optional<std::string> got;
    auto trace = playDialogs(c.input, [&] {
      // The same rectangle is offered in both cases, but only the new text takes it; the existing
      // one keeps 1,2,3,4, so a wrongly used callback would show.
      got = mobi::editor::editScrollingText(nullptr, c.record, [] {
        return std::optional<Rect>(Rect{10, 20, 200, 60});
      });
    });
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.want) << c.name;
  }
  // The trace shows how an existing record is spread over the fields: 2 passes, a pause of 0.1 and
  // the text "X".
  auto trace = playDialogs("click \"&Abbruch\"\n", [&] {
    mobi::editor::editScrollingText(nullptr, "LAUFSCHRIFT=2,0.1,1,2,3,4,0,Arial,-17,0,400,0,0,X",
                                    {});
  });
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[1],
            "dialogstate \"Laufschrift\" \"Text der Laufschrift\"=\"X\" \"Abbruch nach\"=\"2\" "
            "\"Pause zwischen\"=\"0.1\"");
}
