/*
 * Follows one record through the clipboard and back. clipboardBytesFor puts the marker
 * "ZEP_MULTI:" before the record, pastedRecord checks and removes it, and pasteClipboard appends
 * the result to a sheet and selects it. The bytes are handed over as plain strings, so the system
 * clipboard takes no part. A cut consists of two calls whose order matters: the bytes must be
 * taken before removeSelectedRecord empties the selection.
 */
#include <gtest/gtest.h>

#include "editor/edit/clipboard_text.h"
#include "editor/edit/sheet_edits.h"
#include "editor/model/fakes.h"

namespace mobi {
namespace {

class ClipboardTest : public ::testing::Test, public test::ModelFixture {
 protected:
  void SetUp() override {
    a = model.newSheet();
    b = model.newSheet();
  }
  int a = 0, b = 0;
};

TEST_F(ClipboardTest, CopyThenPasteIntoAnotherSheetUnchanged) {
  const std::string line = "LINE=10,10,200,10,255";
  EXPECT_EQ(clipboardBytesFor(line), "ZEP_MULTI:LINE=10,10,200,10,255");
  EXPECT_EQ(clipboardBytesFor("   "), "");
  std::string clip = clipboardBytesFor(line);
  model.setCurrentSlot(b);
  EXPECT_EQ(pasteClipboard(model, b, clip), PasteResult::Pasted);
  EXPECT_EQ(model.content(b), std::string(kNewSheetBackground) + "\x03" +
                                  std::string(kNewSheetWindow) + "\x03" + line);
  EXPECT_EQ(model.selection(), line);
  // Pasting twice puts two identical records on top of each other.
  EXPECT_EQ(pasteClipboard(model, b, clip), PasteResult::Pasted);
  // The record has 21 characters, so the last 2 * 21 + 1 = 43 are the two copies with the
  // separator between them.
  EXPECT_EQ(model.content(b).substr(model.content(b).size() - 2 * line.size() - 1),
            line + "\x03" + line);
}

TEST_F(ClipboardTest, PlainTextIsRefused) {
  std::string before = model.content(a);
  EXPECT_EQ(pasteClipboard(model, a, "Hallo Welt"), PasteResult::Refused);
  EXPECT_EQ(pasteClipboard(model, a, "zep_multi:BOX=1,1,2,2,0"), PasteResult::Refused);
  EXPECT_EQ(pasteClipboard(model, a, ""), PasteResult::Refused);
  // The marker alone is recognised but brings no record, which is a different result from foreign
  // text; the sheet stays unchanged either way.
  EXPECT_EQ(pasteClipboard(model, a, "  ZEP_MULTI:  "), PasteResult::Nothing);
  EXPECT_EQ(model.content(a), before);
}

TEST_F(ClipboardTest, CutThenUndoBringsTheObjectBack) {
  model.setCurrentSlot(a);
  model.appendRecord(a, "BOX=1,1,50,50,0");
  std::string before = model.content(a);
  std::string clip = clipboardBytesFor(model.selection());
  EXPECT_TRUE(removeSelectedRecord(model, a));
  EXPECT_EQ(model.selection(), "");
  EXPECT_EQ(model.content(a).find("BOX="), std::string::npos);
  EXPECT_FALSE(removeSelectedRecord(model, a));  // nothing selected any more
  EXPECT_TRUE(model.undo(a));
  EXPECT_EQ(model.content(a), before);
  EXPECT_EQ(clip, "ZEP_MULTI:BOX=1,1,50,50,0");
}

// The explicit length 31 keeps the zero byte and the text behind it in the input: 23 characters of
// marker and record, the zero and 7 more. Reading stops at the zero.
TEST(ClipboardText, PasteRules) {
  struct Case {
    std::string bytes;
    std::optional<std::string> record;
  } cases[] = {
      {"  ZEP_MULTI:  BOX=1,1,2,2,0  ", "BOX=1,1,2,2,0"},
      {std::string("ZEP_MULTI:BOX=1,1,2,2,0\0garbage", 31), "BOX=1,1,2,2,0"},
      // A separator inside would split the sheet's record; it is dropped, one record stays.
      {"ZEP_MULTI:TEXT=1\x03WINEIGENSCHAFTEN=1,0", "TEXT=1WINEIGENSCHAFTEN=1,0"},
      {"ZEP_MULTI:LINE=1,1,\r\n2,2,0", "LINE=1,1,2,2,0"},
      {"ZEP_MULT:BOX=1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pastedRecord(c.bytes), c.record) << c.bytes;
  // At most 30000 bytes are read.
  std::string big = "ZEP_MULTI:TEXT=" + std::string(40000, 'a');
  ASSERT_TRUE(pastedRecord(big));
  // The 10 bytes of the marker count towards the limit, which leaves 29990 for the record.
  EXPECT_EQ(pastedRecord(big)->size(), 30000u - 10u);
}

}  // namespace
}  // namespace mobi
