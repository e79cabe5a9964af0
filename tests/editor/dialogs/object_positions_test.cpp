// "Objektpositionen" played as an author would: the point and size of a rectangle, the centre
// and radii of an ellipse, confirmed or cancelled.

#include "editor/ui/dialogs/object_positions.h"

#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "support/dialog_play.h"

using mobi::fromUtf8;
using mobi::test::playDialogs;
using mobi::test::traced;

TEST(ObjectPositions, RectangleAndEllipseConfirmedOrCancelled) {
  struct Case {
    const char* record;
    const char* input;
    const char* state;  // the dialog as it opens, UTF-8
    const char* want;
  } cases[] = {
      {"BOX=10,20,110,70,255", "type \"Länge\" \"50\"\ntype \"x\" \"5\"\nclick \"&OK\"\n",
       "dialogstate \"Objektpositionen\" \"x\"=\"10\" \"y\"=\"20\" \"Länge\"=\"100\" "
       "\"Höhe\"=\"50\"",
       "BOX=5,20,55,70,255"},
      {"BOX=10,20,110,70,255", "type \"Höhe\" \"1\"\nclick \"&Abbruch\"\n", nullptr,
       "BOX=10,20,110,70,255"},
      {"BOX=10,20,110,70,255", "type \"Höhe\" \"1\"\nclose\n", nullptr, "BOX=10,20,110,70,255"},
      {"CIRCLE=100,100,30,20,0",
       "type \"Radius X\" \"15\"\ntype \"Radius Y\" \"abc\"\ntype \"y\" \"80\"\nkey return\n",
       "dialogstate \"Objektpositionen\" \"x\"=\"100\" \"y\"=\"100\" \"Radius X\"=\"30\" "
       "\"Radius Y\"=\"20\"",
       "CIRCLE=100,80,15,0,0"},
      {"CIRCLE=100,100,30,20,0", "type \"x\" \"1\"\nclick \"&Abbruch\"\n", nullptr,
       "CIRCLE=100,100,30,20,0"},
      // Huge coordinates come back as they were; a record too short gets the fields it lacks.
      {"BOX=-1000000000,0,1000000000,10,0", "click \"&OK\"\n",
       "dialogstate \"Objektpositionen\" \"x\"=\"-1000000000\" \"y\"=\"0\" "
       "\"Länge\"=\"2000000000\" \"Höhe\"=\"10\"",
       "BOX=-1000000000,0,1000000000,10,0"},
      {"BOX=5,5", "type \"Länge\" \"10\"\ntype \"Höhe\" \"x\"\nclick \"&OK\"\n", nullptr,
       "BOX=5,5,15,5"},
      // The text of a text box stays as it was, codec bytes included.
      {"TEXT2=1,2,3,4,0,Arial,-17,0,400,0,0,0,a\x1b"
       "b\x1c"
       "c",
       "type \"Länge\" \"9\"\nclick \"&OK\"\n", nullptr,
       "TEXT2=1,2,10,4,0,Arial,-17,0,400,0,0,0,a\x1b"
       "b\x1c"
       "c"},
  };
  for (const Case& c : cases) {
    std::string got;
    auto lines = playDialogs(
        c.input, [&] { got = mobi::editor::editObjectPositions(nullptr, fromUtf8(c.record)); });
    EXPECT_EQ(got, fromUtf8(c.want)) << c.record << " " << c.input;
    EXPECT_TRUE(traced(lines, "dialog \"Objektpositionen\" open")) << c.input;
    if (c.state) {
      EXPECT_TRUE(traced(lines, c.state)) << c.input;
    }
    EXPECT_FALSE(traced(lines, "input exhausted")) << c.input;
  }
  // "&Hilfe" opens the topic and leaves the dialog open.
  auto lines = playDialogs("click \"&Hilfe\"\nclick \"&Abbruch\"\n",
                           [] { mobi::editor::editObjectPositions(nullptr, "BOX=1,1,2,2,0"); });
  // Without a help file beside the tests the viewer says so: the file was asked for.
  EXPECT_TRUE(traced(lines,
                     "msgbox icon=1 default=1 buttons=\" &OK \" text=\"Die "
                     "Hilfedatei|MOBIEDIT.HLP|wurde nicht gefunden.\" -> 1"));
  EXPECT_TRUE(traced(lines, "dialog \"Objektpositionen\" close -> \"&Abbruch\""));
  // A record without coordinates opens no dialog.
  lines = playDialogs("", [] {
    EXPECT_EQ(mobi::editor::editObjectPositions(nullptr, "AUSBLENDEN(1,.02,0,0,10)"),
              "AUSBLENDEN(1,.02,0,0,10)");
  });
  EXPECT_FALSE(traced(lines, "dialog \"Objektpositionen\" open"));
}
