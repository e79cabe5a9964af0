// The sheet settings dialogs, played as an author would: each case starts from a sheet's
// records and ends with what the dialog made of them.

#include "editor/ui/dialogs/sheet_dialogs.h"

#include <gtest/gtest.h>

#include "apps/sheet_records.h"
#include "common/cp1252.h"
#include "editor/model/fakes.h"
#include "platform/picture_preview.h"
#include "support/dialog_play.h"
#include "support/temp_dir.h"

using mobi::fromUtf8;
// A using-declaration cannot give a function another name, so a constant provides the short one.
constexpr auto play = mobi::test::playDialogsToTheEnd;
using mobi::test::records;
using mobi::test::traced;

namespace {

using Lines = std::vector<std::string>;

using mobi::test::kMain;
using mobi::test::kWhite;

// A sheet's records before a dialog, the author's input and the records after it.
struct RecordsCase {
  // Printed when a comparison fails; the cases share one test, so this tells them apart.
  const char* name;
  std::string before;
  std::string input;
  std::string after;
};

// Joins the test base with the model fixture, so tests reach model and view directly. GoogleTest
// builds a new object for each TEST_F; inside one test, however, the cases share the model and the
// slot, and what one case leaves is there for the next.
class SheetDialogs : public ::testing::Test, public mobi::test::ModelFixture {
 protected:
  void SetUp() override { slot = model.newSheet(); }

  // Returns the trace of one run of the background dialog. The sheet's content is to be read after
  // the call, when the dialog has closed.
  Lines background(const std::string& input) {
    return play(input, [&] { mobi::editor::runBackgroundDialog(nullptr, model, slot); });
  }
  int slot = 0;
};

// The record holds the mode, the colour, the two gradient colours and the file. Confirming writes
// exactly one such record at the front of the sheet: with two present, the values of the first
// survive, and with none all numbers are 0. Modes seen here are 0 for a gradient, 1 for a colour
// and 3 for a tiled picture. "Fa&rbe" switches to the colour mode even when its chooser is
// cancelled, so 2,99 becomes 1,99. Changing the mode does not clear the file name.
TEST_F(SheetDialogs, BackgroundRecordsAsTheAuthorLeavesThem) {
  const RecordsCase cases[] = {
      {"a new sheet confirmed unchanged", records({kWhite, kMain}), "click \"&OK\"\n",
       records({"Hintergrund=1,16777215,0,0,", kMain})},
      {"tiled", records({kWhite, kMain}),
       "click \"&definieren\"\nfile \"A.BMP\"\nclick \"&kacheln\"\nclick \"&OK\"\n",
       records({"Hintergrund=3,16777215,0,0,A.BMP", kMain})},
      {"tiled then a colour keeps the file", records({"Hintergrund=3,16777215,0,0,A.BMP", kMain}),
       "click \"Fa&rbe\"\ncolour 255\nclick \"&OK\"\n",
       records({"Hintergrund=1,255,0,0,A.BMP", kMain})},
      {"a cancelled colour chooser keeps the colour", records({"Hintergrund=2,99,0,0,A.BMP"}),
       "click \"Fa&rbe\"\ncolour cancel\nclick \"&OK\"\n", "Hintergrund=1,99,0,0,A.BMP\x03"},
      {"a gradient", records({kWhite, kMain}),
       "click \"&von\"\ncolour 255\nclick \"&nach\"\ncolour 65280\nclick \"&OK\"\n",
       records({"Hintergrund=0,16777215,255,65280,", kMain})},
      {"centred, then the radio button of the colour", records({kWhite}),
       "click \"&mitte\"\nclick \"&Farbe\"\nclick \"&OK\"\n", "Hintergrund=1,16777215,0,0,\x03"},
      {"a cancelled file dialog changes nothing", records({kWhite, kMain}),
       "click \"&definieren\"\nfile \"\"\nclick \"&OK\"\n",
       records({"Hintergrund=1,16777215,0,0,", kMain})},
      {"a sheet without background", records({"BOX=1,1,5,5,0", kMain}), "click \"&OK\"\n",
       records({"Hintergrund=0,0,0,0,", "BOX=1,1,5,5,0", kMain})},
      {"two backgrounds leave one, first",
       records({"BOX=1,1,5,5,0", kWhite, "Hintergrund=2,5,0,0,B.BMP"}), "click \"&OK\"\n",
       records({"Hintergrund=1,16777215,0,0,", "BOX=1,1,5,5,0"})},
      {"an empty sheet", "", "click \"&OK\"\n", "Hintergrund=0,0,0,0,\x03"},
      {"cancelled", records({kWhite, kMain}), "click \"&kacheln\"\nclick \"&Abbruch\"\n",
       records({kWhite, kMain})},
      {"the close box", records({kWhite, kMain}), "click \"&kacheln\"\nclose\n",
       records({kWhite, kMain})},
  };
  for (const RecordsCase& c : cases) {
    // Replaces the whole content, which keeps the cases independent although they share a slot.
    model.setContent(slot, c.before);
    background(c.input);
    EXPECT_EQ(model.content(slot), c.after) << c.name;
  }
}

// The blanks around the file name go, both in the dialog and in the stored record, but the name
// itself and the mode 3 stay although there is no such file.
TEST_F(SheetDialogs, BackgroundShowsTheModeAndKeepsAMissingFile) {
  model.setContent(slot, records({"Hintergrund=3,1,2,3,  C:\\NICHT\\DA.BMP  ", kMain}));
  Lines lines = background("click \"&OK\"\n");
  // The next check reads lines[1]; indexing past the end would be undefined, so a trace that is
  // too short has to end the test here.
  ASSERT_GE(lines.size(), 2u);
  // The second trace line is the dialog's state on opening. The trace doubles each backslash and
  // the C++ literal doubles it again, so four in the source stand for one in the path.
  EXPECT_EQ(lines[1],
            "dialogstate \"Hintergrund\" \"&Farbe\"=0 \"Farb&verlauf\"=0 \"&Grafik\"=1 "
            "\"&mitte\"=0 \"&kacheln\"=1 \"Datei\"=\"C:\\\\NICHT\\\\DA.BMP\"");
  EXPECT_EQ(model.content(slot), records({"Hintergrund=3,1,2,3,C:\\NICHT\\DA.BMP", kMain}));
  // A missing file gives a null image, not an error.
  EXPECT_TRUE(mobi::platform::picturePreview("C:\\NICHT\\DA.BMP", 160, 120).isNull());
  // "&mitte" after "&kacheln": only the clicked box stays checked.
  lines = background("click \"&mitte\"\nclick \"&Abbruch\"\n");
  EXPECT_TRUE(traced(lines,
                     "dialogstate \"Hintergrund\" \"&Farbe\"=0 \"Farb&verlauf\"=0 \"&Grafik\"=1 "
                     "\"&mitte\"=1 \"&kacheln\"=0 \"Datei\"=\"C:\\\\NICHT\\\\DA.BMP\""));
}

TEST(PicturePreview, ShowsWhatThePlayerShowsScaledToTheBox) {
  mobi::test::TempDir dir;
  // A 2 x 1 picture of 24 bits: red and blue, rows padded to four bytes.
  std::string bmp = "BM";
  // Appends the value low byte first, as the BMP format wants it: 62 becomes 3E 00 00 00.
  auto le32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto le16 = [&](uint16_t v) {
    bmp += static_cast<char>(v & 0xFF);
    bmp += static_cast<char>(v >> 8);
  };
  // 62 is the size of the whole file: 54 bytes of headers, which is also where the pixels begin,
  // plus 8 bytes of pixels. The last two values are the width 2 and the height 1.
  for (uint32_t v : {62u, 0u, 54u, 40u, 2u, 1u}) le32(v);
  le16(1);
  le16(24);
  // The 8 is the size of the one pixel row: 2 pixels of 3 bytes are 6, padded to a multiple of
  // four.
  for (uint32_t v : {0u, 8u, 0u, 0u, 0u, 0u}) le32(v);
  // The length is given because the literal starts with a zero byte; without it the string would
  // end there and be empty.
  bmp += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);
  std::string path = dir.write("ROT.BMP", bmp);
  // The box is far larger than the picture, and the size stays 2 x 1: small pictures are not
  // enlarged.
  QImage small = mobi::platform::picturePreview(path, 160, 120);
  ASSERT_FALSE(small.isNull());
  EXPECT_EQ(small.size(), QSize(2, 1));
  // The mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(small.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  QImage fitted = mobi::platform::picturePreview(path, 1, 1);
  EXPECT_EQ(fitted.width(), 1);
  // The content decides, not the extension: text in a .BMP file gives a null image.
  EXPECT_TRUE(mobi::platform::picturePreview(dir.write("KEIN.BMP", "text"), 160, 120).isNull());
}

// Confirming removes every window record, wherever it stands, and appends one for the chosen kind.
// In the first case the record moves from before the box to behind it; in the last but one the
// leading sub-window record disappears and one main window record is left.
TEST_F(SheetDialogs, WindowPropertiesConfirmedTwiceLeaveOneRecordLast) {
  const RecordsCase cases[] = {
      {"a sub-window", records({kWhite, kMain, "BOX=1,1,5,5,0"}),
       "click \"&Unterfenster\"\nclick \"&OK\"\n",
       records({kWhite, "BOX=1,1,5,5,0", "WINEIGENSCHAFTEN=1,0"})},
      {"confirmed again", records({kWhite, "BOX=1,1,5,5,0", "WINEIGENSCHAFTEN=1,0"}),
       "click \"&OK\"\n", records({kWhite, "BOX=1,1,5,5,0", "WINEIGENSCHAFTEN=1,0"})},
      {"without a record", records({kWhite, "BOX=1,1,5,5,0"}), "click \"&OK\"\n",
       records({kWhite, "BOX=1,1,5,5,0", kMain})},
      {"two records", records({"WINEIGENSCHAFTEN=1,0", kWhite, kMain}),
       "click \"&Hauptfenster\"\nclick \"&OK\"\n", records({kWhite, kMain})},
      {"cancelled", records({kWhite, kMain}), "click \"&Unterfenster\"\nclick \"&Abbruch\"\n",
       records({kWhite, kMain})},
  };
  for (const RecordsCase& c : cases) {
    model.setContent(slot, c.before);
    play(c.input, [&] { mobi::editor::runWindowPropertiesDialog(nullptr, model, slot); });
    EXPECT_EQ(model.content(slot), c.after) << c.name;
  }
  // The dialog opens on the sheet's kind.
  Lines lines = play("click \"&Abbruch\"\n",
                     [&] { mobi::editor::runWindowPropertiesDialog(nullptr, model, slot); });
  // The main window is expected because the last case of the table was cancelled and left kMain in
  // the sheet; a case added after it could change this.
  EXPECT_EQ(lines[1],
            "dialogstate \"Fenstereigenschaften\" \"&Hauptfenster\"=1 \"&Unterfenster\"=0");
}

// The two settings behave differently on cancel: the colour is written to the model as soon as the
// chooser closes and stays, while the chosen grid step is dropped.
TEST_F(SheetDialogs, GridColourIsTakenAtOnceAndKeptOnCancel) {
  model.gridIndex = 1;
  model.gridColour = 1;
  // Taken just before the dialog, so that repaints from setting up the sheet do not count.
  int repaints = view.repaints;
  Lines lines = play("click \"&Farbe\"\ncolour 255\nclick \"Raster &20x20\"\nclick \"&Abbruch\"\n",
                     [&] { mobi::editor::runGridDialog(nullptr, model); });
  EXPECT_TRUE(traced(lines, "colour 1 -> 255"));
  EXPECT_EQ(model.gridColour, 255);
  EXPECT_EQ(model.gridIndex, 1);
  EXPECT_GT(view.repaints, repaints);  // the windows show the new colour
  // This run opens with 5x5 checked, which is index 1: the 20x20 clicked before the cancel has
  // left no trace. Choosing 10x10 gives index 2 and a step of 10.
  lines = play("click \"Raster &10x10\"\nclick \"&OK\"\n",
               [&] { mobi::editor::runGridDialog(nullptr, model); });
  EXPECT_EQ(lines[1],
            "dialogstate \"Gitter\" \"&kein Raster\"=0 \"Raster &5x5\"=1 \"Raster &10x10\"=0 "
            "\"&Raster 15x15\"=0 \"Raster &20x20\"=0");
  EXPECT_EQ(model.gridIndex, 2);
  EXPECT_EQ(model.gridStep(), 10);
}

// The cases build on one another. The first confirms 255 and 0; the later two change a colour,
// leave without OK and must find 255 and 0 again, so their order matters.
TEST_F(SheetDialogs, DrawingColoursAreRestoredOnCancel) {
  struct Case {
    const char* name;
    const char* input;
    int32_t drawing, background;
  } cases[] = {
      {"kept",
       "click \"&Vordergrund\"\ncolour 255\nclick \"&Hintergrund\"\ncolour 0\n"
       "click \"&OK\"\n",
       255, 0},
      {"restored", "click \"&Vordergrund\"\ncolour 65280\nclick \"&Abbruch\"\n", 255, 0},
      {"restored by the close box", "click \"&Hintergrund\"\ncolour 7\nclose\n", 255, 0},
  };
  for (const Case& c : cases) {
    Lines lines = play(c.input, [&] { mobi::editor::runDrawingColoursDialog(nullptr, model); });
    EXPECT_TRUE(traced(lines, "dialog \"Faben\" open")) << c.name;
    EXPECT_EQ(model.drawingColour, c.drawing) << c.name;
    EXPECT_EQ(model.backgroundColour, c.background) << c.name;
  }
}

}  // namespace
