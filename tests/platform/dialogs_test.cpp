// The message box as a person sees it: captions as given, the default button, the chosen number.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/automation.h"
#include "platform/dialogs.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// Inspects the box once it shows, then clicks the button at index click.
struct BoxProbe {
  QStringList captions;
  QString text;
  QString defaultCaption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  bool iconShown = false;

  // Must be called before messageBox, which blocks until the box closes. The zero timer then fires
  // inside the box's own event loop; while no message box is the active modal widget, the lambda
  // queues itself again. It captures this, so the probe has to outlive the box.
  void clickWhenShown(int click) {
    QTimer::singleShot(0, [this, click] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return clickWhenShown(click);
      // Everything is copied before the click, because the click ends the box and the pointer is
      // of no use afterwards.
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      text = box->text();
      icon = box->icon();
      format = box->textFormat();
      iconShown = !box->iconPixmap().isNull();
      if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
      box->buttons().at(click)->click();
    });
  }
};

}  // namespace

TEST(MessageBox, ShowsCaptionsAsGivenAndReturnsTheChosenNumber) {
  // With automation off, messageBox opens a real box for the probe to click.
  mobi::test::context().automation().setActive(false);
  BoxProbe probe;
  probe.clickWhenShown(1);
  std::string longText(1200, 'x');
  // Buttons are numbered from 1, the probe's index from 0: clicking index 1 yields 2. Default 2
  // likewise means the second caption.
  int chosen = messageBox(kIconQuestion, "Weiter?|" + longText, 2, " &ja | &nein ");
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(probe.captions, (QStringList{" &ja ", " &nein "}));
  EXPECT_EQ(probe.defaultCaption, " &nein ");
  EXPECT_EQ(probe.icon, QMessageBox::Question);
  // "|" breaks the line, and the text stops after 1000 characters.
  EXPECT_TRUE(probe.text.startsWith("Weiter?\nxxx"));
  // "Weiter?|" is 8 characters and 1200 follow, 1208 in all; the cut leaves the line break and 992
  // of the x.
  EXPECT_EQ(probe.text.size(), 1000);
}

TEST(MessageBox, ShowsMarkupAsPlainText) {
  mobi::test::context().automation().setActive(false);
  BoxProbe probe;
  probe.clickWhenShown(0);
  EXPECT_EQ(messageBox(kIconNone, "<b>fett</b> &amp; gut", 1, " &OK "), 1);
  EXPECT_EQ(probe.format, Qt::PlainText);
  EXPECT_EQ(probe.text, "<b>fett</b> &amp; gut");
}

TEST(MessageBox, IconCodesFromNoneToTheProgramsOwn) {
  mobi::test::context().automation().setActive(false);
  for (int icon : {0, 5}) {
    // A fresh probe for each icon, since captions are appended and old values would linger.
    BoxProbe probe;
    probe.clickWhenShown(0);
    messageBox(icon, "Info", 1, " &OK ");
    EXPECT_EQ(probe.iconShown, icon == 5) << icon;
  }
}

TEST(MessageBox, AutomationAnswersOrTakesTheDefault) {
  std::string error;
  Automation& automation = mobi::test::context().automation();
  ASSERT_TRUE(automation.parse("answer 1\nkey escape\n", error));
  automation.setActive(true);
  // The scripted answer 1 wins over the default 2.
  EXPECT_EQ(messageBox(kIconStop, "a", 2, "A|B|C"), 1);
  EXPECT_EQ(messageBox(kIconStop, "b", 3, "A|B|C"), 3);  // the key stays for what comes next
  EXPECT_EQ(automation.next()->type, InputAction::Type::Key);
  // No answer is left in the script, and 7 is beyond the two buttons, so the first one is taken.
  EXPECT_EQ(messageBox(kIconStop, "c", 7, "A|B"), 1);  // a default outside the buttons
  automation.setActive(false);
}
