// A dialog played by the input file: buttons by their text, fields and lists by their labels, the
// state traced after each action, and a message box opened by a button answered on the way.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <fstream>

#include "common/dospath.h"
#include "platform/automation.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"
#include "platform/input_box.h"
#include "platform/trace.h"
#include "support/dialog_play.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// "Schalter" with a caption field, a picture line, a list, a check box, two radio buttons in a
// group with a field of its own, a disabled button, and OK which asks a question first.
struct ButtonDialog {
  // The widgets below are created without a parent. Adding them to the layouts makes them children
  // of this dialog, which deletes them, so the plain pointers are good as long as the struct
  // lives.
  QDialog dialog;
  QLineEdit* caption = new QLineEdit("Start");
  QLabel* picture = new QLabel("A.BMP");
  QListWidget* list = new QListWidget;
  QComboBox* kind = new QComboBox;
  QCheckBox* check = new QCheckBox("&sichtbar");
  QLineEdit* inGroup = new QLineEdit;
  // The last answer to the question: 0 before it was asked, 1 for Ja, 2 for Nein.
  int asked = 0;

  ButtonDialog() {
    dialog.setWindowTitle(QString::fromUtf8("Schaltereigenschaften"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel("&Beschriftung:"), 0, 0);
    grid->addWidget(caption, 0, 1);
    grid->addWidget(new QLabel("1.Grafik :"), 1, 0);
    grid->addWidget(picture, 1, 1);
    // A QLabel is plain text to read, not a field; the key makes its text appear in the traced
    // state as a value under "1.Grafik :".
    setDialogValueKey(*picture, "1.Grafik :");
    grid->addWidget(new QLabel("Aktionen:"), 2, 0);
    list->addItems({"keine Aktion", "ein Blatt vor", "Programm ausf\xC3\xBChren"});
    grid->addWidget(list, 2, 1);
    kind->addItems({"Text", "Grafik"});
    // No QLabel stands beside this box, so its name is set on the widget itself.
    setDialogLabel(*kind, "Art");
    grid->addWidget(kind, 3, 1);
    grid->addWidget(check, 4, 1);
    auto* group = new QGroupBox("Ausrichtung");
    auto* box = new QVBoxLayout(group);
    box->addWidget(new QRadioButton("&links"));
    box->addWidget(new QRadioButton("&rechts"));
    // The field has no label of its own and is reached through the title of its group,
    // "Ausrichtung".
    box->addWidget(inGroup);
    grid->addWidget(group, 5, 0, 1, 2);
    auto* help = new QPushButton("&Hilfe");
    help->setEnabled(false);
    grid->addWidget(help, 6, 0);
    auto* ok = new QPushButton("&OK");
    grid->addWidget(ok, 6, 1);
    // The message box runs inside the click, so the input line after the click must be its answer.
    // Only answer 1 accepts the dialog; after 2 it stays open and OK can be clicked again.
    QObject::connect(ok, &QPushButton::clicked, [this] {
      asked = messageBox(kIconQuestion, "Sicher?", 1, " &Ja | &Nein ");
      if (asked == 1) dialog.accept();
    });
  }
};

// Runs the dialog while the input is played and returns the traced lines; result is filled in when
// runDialog comes back.
std::vector<std::string> play(const std::string& input, QDialog& dialog, int& result) {
  return mobi::test::playDialogs(input, [&] { result = runDialog(dialog); });
}

}  // namespace

TEST(DialogDriver, FindsWidgetsByWhatAPersonReadsAndTracesTheState) {
  ButtonDialog d;
  // Neither Accepted nor Rejected, so a dialog that never ran cannot pass for either.
  int result = -1;
  std::vector<std::string> lines = play(
      "type \"&Beschriftung:\" \"Weiter, bitte\"\n"
      "choose \"Aktionen:\" \"ein Blatt vor\"\n"
      "choose \"Art\" #2\n"
      "click \"&sichtbar\"\n"
      "click \"&rechts\"\n"
      "type \"Ausrichtung\" \"mitte\"\n"
      "click \"&Hilfe\"\n"
      "click \"&Gibtsnicht\"\n"
      "click \"&OK\"\n"
      "answer 2\n"
      "click \"&OK\"\n"
      "answer 1\n",
      d.dialog, result);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(d.caption->text().toStdString(), "Weiter, bitte");
  EXPECT_EQ(d.list->currentRow(), 1);
  // "#2" counts from 1 and so means index 1, "Grafik".
  EXPECT_EQ(d.kind->currentIndex(), 1);
  EXPECT_TRUE(d.check->isChecked());
  EXPECT_EQ(d.inGroup->text().toStdString(), "mitte");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "dialog \"Schaltereigenschaften\" open");
  // The state before the first action. The list has no current row and shows an empty text, while
  // the combo box starts on its first entry. A disabled button is listed as such; the enabled
  // "&OK" does not appear.
  EXPECT_EQ(lines[1],
            "dialogstate \"Schaltereigenschaften\" \"&Beschriftung:\"=\"Start\" "
            "\"1.Grafik :\"=\"A.BMP\" \"Aktionen:\"=\"\" \"Art\"=\"Text\" \"&sichtbar\"=0 "
            "\"&links\"=0 \"&rechts\"=0 \"Ausrichtung\"=\"\" \"&Hilfe\"=disabled");
  auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // A disabled button and an unknown one are both traced as ignored, with the input line's own
  // quotes escaped, and the play goes on with the next line.
  EXPECT_TRUE(has("ignored \"click \\\"&Hilfe\\\"\""));
  EXPECT_TRUE(has("ignored \"click \\\"&Gibtsnicht\\\"\""));
  EXPECT_TRUE(
      has("dialogstate \"Schaltereigenschaften\" \"&Beschriftung:\"=\"Weiter, bitte\" "
          "\"1.Grafik :\"=\"A.BMP\" \"Aktionen:\"=\"ein Blatt vor\" \"Art\"=\"Grafik\" "
          "\"&sichtbar\"=1 \"&links\"=0 \"&rechts\"=1 \"Ausrichtung\"=\"mitte\" "
          "\"&Hilfe\"=disabled"));
  EXPECT_EQ(lines.back(), "dialog \"Schaltereigenschaften\" close -> \"&OK\"");
  // The first question was answered with 2 and kept the dialog open; the 1 of the second replaced
  // it.
  EXPECT_EQ(d.asked, 1);
}

TEST(DialogDriver, EscapeTheCloseBoxAndRunningOutOfInputCancel) {
  struct Case {
    const char* input;
    const char* lastLine;
  } cases[] = {
      {"key escape\n", "dialog \"Schaltereigenschaften\" close -> \"\""},
      {"close\n", "dialog \"Schaltereigenschaften\" close -> \"\""},
      {"", "dialog \"Schaltereigenschaften\" close -> \"\""},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so that no state from the case before can reach the next.
    ButtonDialog d;
    int result = -1;
    std::vector<std::string> lines = play(c.input, d.dialog, result);
    EXPECT_EQ(result, QDialog::Rejected) << c.input;
    EXPECT_EQ(lines.back(), c.lastLine) << c.input;
    // All three end alike, but the case without input must also say in the trace that the input
    // ran out.
    if (!*c.input) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), "input exhausted"), lines.end());
    }
  }
}

TEST(DialogDriver, AGridIsEditedInPlaceAndTracedRowByRow) {
  QDialog dialog;
  dialog.setWindowTitle("Raster");
  auto* layout = new QVBoxLayout(&dialog);
  auto* table = new QTableWidget(2, 2);
  table->setHorizontalHeaderLabels({"A", "B"});
  table->setItem(0, 0, new QTableWidgetItem("eins"));
  table->setItem(1, 1, new QTableWidgetItem("zwei"));
  auto* fixed = new QTableWidgetItem("fest");
  // Taking the flag away makes this cell read-only; the "cell 2" line below has to fail on it.
  fixed->setFlags(fixed->flags() & ~Qt::ItemIsEditable);
  table->setItem(1, 0, fixed);
  setDialogLabel(*table, "&Grid");
  layout->addWidget(table);
  int result = -1;
  // Rows count from 1, and "cell n" means the first column of row n. So "cell 1" changes "eins",
  // "cell 2" meets the read-only "fest", and "cell 3" and "row 0" lie outside the two rows.
  std::vector<std::string> lines =
      play("row 2\ncell 1 \"Start, los\"\ncell 2 \"nicht hier\"\ncell 3 \"x\"\nrow 0\nclose\n",
           dialog, result);
  EXPECT_EQ(table->item(0, 0)->text().toStdString(), "Start, los");
  EXPECT_EQ(fixed->text().toStdString(), "fest");
  auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The headers are the grid's own and no list of their own; the grid has the focus, and with
  // it a current row, from the start.
  EXPECT_TRUE(
      has("dialogstate \"Raster\" \"&Grid\"=#1 \"&Grid 1\"=\"eins\" \"&Grid 1,2\"=\"\" "
          "\"&Grid 2\"=\"fest\" \"&Grid 2,2\"=\"zwei\""));
  // After "row 2" just the current row has changed. The cell at row 1, column 2 was never given an
  // item and is traced as empty.
  EXPECT_TRUE(
      has("dialogstate \"Raster\" \"&Grid\"=#2 \"&Grid 1\"=\"eins\" \"&Grid 1,2\"=\"\" "
          "\"&Grid 2\"=\"fest\" \"&Grid 2,2\"=\"zwei\""));
  // Editing cell 1 has also moved the current row back from 2 to 1.
  EXPECT_TRUE(
      has("dialogstate \"Raster\" \"&Grid\"=#1 \"&Grid 1\"=\"Start, los\" "
          "\"&Grid 1,2\"=\"\" \"&Grid 2\"=\"fest\" \"&Grid 2,2\"=\"zwei\""));
  EXPECT_TRUE(has("ignored \"cell 2 \\\"nicht hier\\\"\""));
  EXPECT_TRUE(has("ignored \"cell 3 \\\"x\\\"\""));
  EXPECT_TRUE(has("ignored \"row 0\""));
}

TEST(DialogDriver, ADriveMappedWhileABoxWaitsTakesEffectBeforeItsAnswer) {
  mobi::test::TempDir disk;
  std::string error;
  Automation& automation = mobi::test::context().automation();
  // The drive line stands before the answer, so it is met while the message box is already
  // waiting. The box must carry it out and go on waiting for its answer.
  ASSERT_TRUE(automation.parse("drive A \"" + disk.str() + "\"\nanswer 2\n", error)) << error;
  automation.setActive(true);
  EXPECT_EQ(messageBox(kIconStop, "Diskette?", 1, " &OK | &Abbruch "), 2);
  automation.setActive(false);
  auto root = mobi::DriveTable::inUse().root('A');
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->string(), disk.str());
  // The mapping lives in the shared drive table, not in this test, so it is taken out again.
  mobi::DriveTable::inUse().unmap('A');
}

TEST(DialogDriver, MalformedLinesAreRefused) {
  // These fail while being parsed, before any dialog is there. "#0" is refused because entries
  // count from 1, whereas "row 0" is well formed and gets ignored only when played, as the grid
  // test shows.
  for (const char* line : {"type \"nur eins\"\n", "choose \"Liste\" #0\n", "drive AB \"/x\"\n",
                           "drive A\n", "click\n", "row\n", "row eins\n", "cell\n"}) {
    std::string error;
    EXPECT_FALSE(mobi::test::context().automation().parse(line, error)) << line;
  }
}

TEST(InputBox, ReturnsTheTypedTextOnOkOrReturnThePresetWhenLeftAloneNothingOnTheCloseBox) {
  struct Case {
    const char* input;
    std::optional<std::string> want;
  } cases[] = {{"type \"\" \"2.5\"\nclick \"&OK\"\n", "2.5"},
               {"type \"\" \"Intro\"\nkey return\n", "Intro"},
               {"click \"&OK\"\n", "-1"},
               {"type \"\" \"7\"\nclose\n", std::nullopt},
               {"type \"\" \"7\"\nkey escape\n", std::nullopt}};
  for (const Case& c : cases) {
    std::string error;
    ASSERT_TRUE(mobi::test::context().automation().parse(c.input, error)) << error;
    mobi::test::context().automation().setActive(true);
    EXPECT_EQ(inputBox("Wie lange soll gewartet werden", "Bitte Zeit in sec angeben", "-1"), c.want)
        << c.input;
    mobi::test::context().automation().setActive(false);
  }
}
