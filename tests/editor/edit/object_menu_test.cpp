/*
 * Checks how the text of a record decides what can be done with it, and how edits and insertions
 * write records back. The record's keyword selects the context menu, the property dialog and the
 * position of the colour, file and coordinate fields. The replace and apply functions take a
 * record and return a new one, so the tests compare whole strings to show that the other fields
 * survive. Insertion runs the other way, from a finished point setting plus colour, file and
 * picture size to a new record.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "editor/edit/insert_commands.h"
#include "editor/edit/object_menu.h"
#include "editor/edit/positions_dialog.h"

namespace mobi {
namespace {

// The menu as one text: entries joined by "|", separators as "-", disabled entries in brackets.
std::string menuText(std::string_view record) {
  // The result is UTF-8 so that the umlauts compare equal to the literals in the expected menus.
  std::string out;
  for (const ObjectMenuItem& item : objectMenuFor(record)) {
    if (!out.empty()) out += "|";
    if (item.command == ObjectMenuCommand::Separator)
      out += "-";
    else
      out += item.enabled ? toUtf8(item.text) : "(" + toUtf8(item.text) + ")";
  }
  return out;
}

TEST(ObjectMenu, EntriesAndSeparatorsOfEachKind) {
  // Tail shared by the menus of selected objects. It begins with "|" because it is appended to the
  // part that differs by kind; the empty record, meaning no selection, has its own menu without
  // it.
  const std::string common = "|-|&Position ändern|-|&Kopieren|-|&Löschen";
  struct Case {
    std::string record;
    std::string menu;
  } cases[] = {
      {"TEXT=1,1,9,9,0,Arial,-17,0,400,0,0,0,x",
       "(Objektmanager)|-|&Farbe ändern...|-|&Eigenschaften ändern" + common},
      {"TEXT2=1,1,9,9,0,Arial,-17,0,400,0,0,0,x",
       "(Objektmanager)|-|&Farbe ändern...|-|&Eigenschaften ändern" + common},
      {"LAUFSCHRIFT=0,0.02,1,1,9,9,0,Arial,-17,0,400,0,0,x",
       "(Objektmanager)|-|&Farbe ändern...|-|&Eigenschaften ändern" + common},
      {"GRAFIK(A.BMP,1,1,9,9)", "(Objektmanager)|-|&Grafik ändern..." + common},
      {"GRAFIKSET(A.BMP,1,1,9,9)", "(Objektmanager)|-|&Grafik ändern..." + common},
      {"BUTTON0=1,1,9,9,Schalter,system,,,,,,,,,,",
       "(Objektmanager)|-|&Eigenschaften ändern..." + common},
      {"BUTTON5=1,1,9,9,Schalter,system,,,,,,,,,,",
       "(Objektmanager)|-|&Eigenschaften ändern..." + common},
      {"MCI_3=1,1,9,9,A.WAV", "(Objektmanager)|-|&Zuordnungsdatei ändern..." + common},
      {"MOUSE=1,1,9,9", "(Objektmanager)|-|(&Farbe ändern...)" + common},
      {"LINE=1,1,9,9,0", "(Objektmanager)|-|&Farbe ändern..." + common},
      {"WINEIGENSCHAFTEN=0,0", "(Objektmanager)|-|&Farbe ändern..." + common},
      {"", "(Objektmanager)|-|&Fenstereigenschaften ändern...|-|&Hintergrund ändern..."},
  };
  for (const Case& c : cases) EXPECT_EQ(menuText(c.record), c.menu) << c.record;
}

TEST(ObjectMenu, ColourFieldReplacedInPlace) {
  // The colour follows the four coordinates, so it is field 5 here and in TEXT, but field 7 in
  // LAUFSCHRIFT, whose coordinates start at field 3.
  EXPECT_EQ(replaceColour("BOX=1,2,3,4,0", 255), "BOX=1,2,3,4,255");
  EXPECT_EQ(recordColour("BOX=1,2,3,4,65280"), 65280);
  // The literal is split after \x1b because the following "b" is itself a hex digit and would be
  // read as part of the escape. The control character in the text has to come through the
  // replacement unchanged.
  EXPECT_EQ(replaceColour("TEXT=1,2,3,4,0,Arial,-17,0,400,0,0,0,a\x1b"
                          "b",
                          255),
            "TEXT=1,2,3,4,255,Arial,-17,0,400,0,0,0,a\x1b"
            "b");
  EXPECT_EQ(replaceColour("LAUFSCHRIFT=0,0.02,1,2,3,4,0,Arial,-17,0,400,0,0,x", 7),
            "LAUFSCHRIFT=0,0.02,1,2,3,4,7,Arial,-17,0,400,0,0,x");
  // With the colour field absent, the value is appended as field 5.
  EXPECT_EQ(replaceColour("LINE=1,2,3,4", 9), "LINE=1,2,3,4,9");
}

TEST(ObjectMenu, GraphicAndMediaFiles) {
  EXPECT_EQ(replaceGraphicFile("GRAFIK(A.BMP,1,2,30,40)", "C:\\B.BMP", 0, 0),
            "GRAFIK(C:\\B.BMP,1,2,30,40)");
  // GRAFIKSET takes its far corner from the picture size: 10 + 64 = 74 and 20 + 48 = 68. The old
  // corner (30,40) is dropped, whereas GRAFIK above keeps its rectangle.
  EXPECT_EQ(replaceGraphicFile("GRAFIKSET(A.BMP,10,20,30,40)", "B.BMP", 64, 48),
            "GRAFIKSET(B.BMP,10,20,74,68)");
  EXPECT_EQ(mediaDigit("MCI_2=1,2,3,4,A.FLI"), 2);
  // 0 stands for a record that is not a media record, so it must not be taken as a media kind.
  EXPECT_EQ(mediaDigit("BOX=1,2,3,4,0"), 0);
  EXPECT_EQ(replaceMediaFile("MCI_1=1,2,3,4,A.AVI", "B.AVI"), "MCI_1=1,2,3,4,B.AVI");
  EXPECT_EQ(mediaFileDialog(2),
            (FileDialogSpec{"Anim.", "*.FLI;*.FLC", fromUtf8("Animation auswählen")}));
  EXPECT_FALSE(mediaFileDialog(4));
  // The digit after BUTTON picks the dialog, even though these records are otherwise laid out
  // alike.
  EXPECT_EQ(propertyDialogFor("BUTTON3=1,1,9,9,x,system,,,,,,,,,,"), PropertyDialog::PushButton);
  EXPECT_EQ(propertyDialogFor("BUTTON2=1,1,9,9,x,system,,,,,"), PropertyDialog::CheckRadio);
  EXPECT_EQ(propertyDialogFor("BUTTON4=1,1,9,9,x,system,,,,,,"), PropertyDialog::ListCombo);
  EXPECT_EQ(propertyDialogFor("BUTTON6=1,1,9,9,x,system,,,,,,,,,,"), PropertyDialog::ActionField);
  EXPECT_EQ(propertyDialogFor("TEXT2=1,1,9,9"), PropertyDialog::Text);
  EXPECT_EQ(propertyDialogFor("LINE=1,1,9,9,0"), PropertyDialog::None);
}

TEST(PositionsDialog, RectangleAndEllipse) {
  std::optional<PositionValues> box = positionValues("BOX=10,20,110,70,255");
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->ellipse);
  EXPECT_EQ(box->labels[2], fromUtf8("Länge"));
  EXPECT_EQ(box->labels[3], fromUtf8("Höhe"));
  // The dialog shows extents instead of the stored far corner: 110 - 10 = 100 and 70 - 20 = 50.
  EXPECT_EQ(box->values, (std::array<int32_t, 4>{10, 20, 100, 50}));
  // Applying turns extents back into a corner: 5 + 50 = 55 and 6 + 40 = 46. The colour 255 stays.
  EXPECT_EQ(applyPositionValues("BOX=10,20,110,70,255", {5, 6, 50, 40}), "BOX=5,6,55,46,255");
  std::optional<PositionValues> ellipse = positionValues("CIRCLE=100,100,30,20,0");
  ASSERT_TRUE(ellipse);
  EXPECT_EQ(ellipse->labels[2], "Radius X");
  EXPECT_EQ(ellipse->labels[3], "Radius Y");
  // An ellipse already stores centre and radii, so its numbers are shown without conversion.
  EXPECT_EQ(ellipse->values, (std::array<int32_t, 4>{100, 100, 30, 20}));
  // Text that is not a number reads as 0, which makes radius Y 0; the last 0 in the result is the
  // untouched colour.
  EXPECT_EQ(applyPositionTexts("CIRCLE=100,100,30,20,0", {"90", "80", "15", "abc"}),
            "CIRCLE=90,80,15,0,0");
  EXPECT_FALSE(positionValues("AUSBLENDEN(1,.02,0,0,10)"));
  // The far corner 2147483647 + 100 would overflow, so it stays at the maximum.
  EXPECT_EQ(applyPositionValues("BOX=0,0,1,1,0", {2147483647, 0, 100, 0}),
            "BOX=2147483647,0,2147483647,0,0");
}

TEST(InsertCommands, RecordsOfTheInsertTable) {
  PointResult rect{PointMode::Rectangle, 20, 40, 120, 70, true};
  // Runs from bottom right to top left on purpose: LINE and MOUSE must keep the order of the two
  // points.
  PointResult line{PointMode::Line, 120, 70, 20, 40, true};
  PointResult ellipse{PointMode::Ellipse, 100, 100, 30, 20, true};
  // A single point is repeated as the second pair, so x2 and y2 carry no size; GraphicOwnSize has
  // to add the picture's 64 x 48 to get (79,73).
  PointResult point{PointMode::Point, 15, 25, 15, 25, true};
  struct Case {
    InsertCommand command;
    PointResult points;
    std::string record;
  } cases[] = {
      {InsertCommand::GraphicOwnSize, point, "GRAFIKSET(C:\\A.BMP,15,25,79,73)"},
      {InsertCommand::Graphic, rect, "GRAFIK(C:\\A.BMP,20,40,120,70)"},
      {InsertCommand::Video, rect, "MCI_1=20,40,120,70,C:\\A.BMP"},
      {InsertCommand::Animation, rect, "MCI_2=20,40,120,70,C:\\A.BMP"},
      {InsertCommand::Sound, rect, "MCI_3=20,40,120,70,C:\\A.BMP"},
      {InsertCommand::Line, line, "LINE=120,70,20,40,255"},
      {InsertCommand::Box, rect, "BOX=20,40,120,70,255"},
      {InsertCommand::FilledBox, rect, "PBOX=20,40,120,70,255"},
      {InsertCommand::Ellipse, ellipse, "CIRCLE=100,100,30,20,255"},
      {InsertCommand::FilledEllipse, ellipse, "PCIRCLE=100,100,30,20,255"},
      {InsertCommand::SubWindowArea, rect, "UWIN=20,40,120,70,255"},
      {InsertCommand::PushButton, rect, "BUTTON0=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::CheckButton, rect, "BUTTON1=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::RadioButton, rect, "BUTTON2=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::ListBox, rect, "BUTTON4=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::ComboBox, rect, "BUTTON5=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::ActionField, rect, "BUTTON6=20,40,120,70,Schalter,system,,,,,,,,,,"},
      {InsertCommand::MouseMove, line, "MOUSE=120,70,20,40"},
      // The text kinds build their records in their dialogs.
      {InsertCommand::Text, rect, ""},
  };
  for (const Case& c : cases) {
    // Every command gets the same colour, file and picture size, so a record that picked up a
    // value its kind does not use would fail the comparison.
    InsertInput in{c.points, 255, "C:\\A.BMP", 64, 48};
    EXPECT_EQ(buildInsertRecord(c.command, in), c.record) << static_cast<int>(c.command);
    // The mode a command asks for must match the points its record is built from; Text is checked
    // too, although its record is empty.
    EXPECT_EQ(insertSpec(c.command).mode, c.points.mode) << static_cast<int>(c.command);
  }
  // A cancelled point setting builds nothing; a picture that failed to load gives 0 x 0.
  InsertInput cancelled;
  // The last value is the done flag. The coordinates are filled in to show that the flag alone
  // stops the record.
  cancelled.points = {PointMode::Rectangle, 1, 2, 3, 4, false};
  EXPECT_EQ(buildInsertRecord(InsertCommand::Box, cancelled), "");
  EXPECT_EQ(buildInsertRecord(InsertCommand::GraphicOwnSize, {point, 0, "B.BMP", 0, 0}),
            "GRAFIKSET(B.BMP,15,25,15,25)");
  EXPECT_EQ(insertFileDialog(InsertCommand::Graphic),
            (FileDialogSpec{"Grafik", "*.BMP;*.DIP", "Grafik laden"}));
  EXPECT_EQ(insertFileDialog(InsertCommand::Sound),
            (FileDialogSpec{"Musik", "*.WAV;*.MID", "Musik laden"}));
  EXPECT_FALSE(insertFileDialog(InsertCommand::Box));
  EXPECT_EQ(insertSpec(InsertCommand::Graphic).drawing, InsertDrawing::Graphic);
  // Agrees with the table above: the UWIN record ends in the colour 255, the MOUSE record ends
  // after its coordinates.
  EXPECT_TRUE(insertSpec(InsertCommand::SubWindowArea).takesColour);
  EXPECT_FALSE(insertSpec(InsertCommand::MouseMove).takesColour);
}

}  // namespace
}  // namespace mobi
