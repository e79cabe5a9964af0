// A window drawn again (the editor's sheet windows after every change): the new drawing takes
// over the controls and picture controls it makes again alike, brings them up to date without
// a notification, and the end leaves exactly what a drawing from nothing would have left.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

#include "platform/controls.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/pixel_image.h"
#include "platform/window.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

constexpr int kSheet = 3;

class WindowRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_client.setGeometry(0, 0, 400, 300);
    m_client.show();
    registerWindow(kSheet, {&m_client, &m_client, nullptr});
    mobi::test::context().events().discardAll();
  }
  void TearDown() override {
    destroyChildControls(kSheet);
    unregisterWindow(kSheet);
    mobi::test::context().events().discardAll();
  }

  static ControlSpec spec(ControlKind kind, int id, const std::string& text, int x, int y = 10,
                          int w = 80, int h = 25) {
    ControlSpec s;
    s.kind = kind;
    s.id = id;
    s.text = text;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    s.disabled = true;  // as the editor's drawing makes them
    return s;
  }

  // One drawing of the sheet as the interpreter makes it: each control, then its entries, the
  // first entry selected.
  static void draw(const std::vector<ControlSpec>& controls,
                   const std::vector<std::string>& entriesOf300) {
    for (const ControlSpec& c : controls) {
      ASSERT_TRUE(createControl(kSheet, c));
      if (c.id != 300) continue;
      for (const std::string& e : entriesOf300)
        if (addControlEntry(kSheet, 300, e) == 1) selectControlEntry(kSheet, 300, 0);
    }
  }

  int stacking(const QWidget* w) const { return static_cast<int>(m_client.children().indexOf(w)); }

  QWidget m_client;
};

}  // namespace

TEST_F(WindowRedrawTest, WhatIsMadeAgainAlikeIsTakenOverAndOnlyWhatChangedIsTouched) {
  const ControlSpec list = spec(ControlKind::ListBox, 300, "", 10, 50, 100, 80);
  draw({spec(ControlKind::PushButton, 301, "Weiter", 10),
        spec(ControlKind::CheckBox, 302, "Ja", 100), list,
        spec(ControlKind::TextBox, 303, "Kasten", 200, 50, 100, 60),
        spec(ControlKind::PushButton, 304, "Weg", 300)},
       {"Eins", "Zwei", "Drei"});
  QPointer<QWidget> button = findControl(kSheet, 301);
  QPointer<QWidget> check = findControl(kSheet, 302);
  QPointer<QWidget> box = findControl(kSheet, 300);
  QPointer<QWidget> text = findControl(kSheet, 303);
  QPointer<QWidget> gone = findControl(kSheet, 304);
  static_cast<QAbstractButton*>(check.data())->setChecked(true);
  QApplication::processEvents();
  mobi::test::context().events().discardAll();

  {
    WindowRedraw redraw(kSheet);
    // The check box moved: a new one, found at once, while the old one waits for the end.
    draw(
        {spec(ControlKind::PushButton, 301, "Vor", 10), spec(ControlKind::CheckBox, 302, "Ja", 110),
         list, spec(ControlKind::TextBox, 303, "Kasten", 200, 50, 100, 60)},
        {"Eins", "Vier"});
    EXPECT_NE(findControl(kSheet, 302), check.data());
    EXPECT_EQ(controlEntryCount(kSheet, 300), 2);
  }

  EXPECT_EQ(findControl(kSheet, 301), button.data());
  EXPECT_EQ(controlText(kSheet, 301), "Vor");
  EXPECT_TRUE(check.isNull());
  EXPECT_FALSE(controlChecked(kSheet, 302));  // a check box made anew starts unchecked
  EXPECT_EQ(findControl(kSheet, 300), box.data());
  EXPECT_EQ(controlEntryCount(kSheet, 300), 2);
  EXPECT_EQ(controlText(kSheet, 300, 1), "Vier");
  EXPECT_EQ(controlSelection(kSheet, 300), 0);
  EXPECT_EQ(findControl(kSheet, 303), text.data());
  EXPECT_EQ(controlText(kSheet, 303), "Kasten");
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(controlCount(kSheet), 4);
  EXPECT_FALSE(controlEnabled(kSheet, 301));
  // What the drawing set notified nothing, as at creation.
  QApplication::processEvents();
  EXPECT_TRUE(mobi::test::context().events().empty());

  // The same drawing once more keeps every control; a drawing of nothing leaves nothing.
  {
    WindowRedraw redraw(kSheet);
    draw({spec(ControlKind::PushButton, 301, "Vor", 10)}, {});
  }
  EXPECT_EQ(findControl(kSheet, 301), button.data());
  EXPECT_EQ(controlCount(kSheet), 1);
  { WindowRedraw redraw(kSheet); }
  EXPECT_EQ(controlCount(kSheet), 0);
}

TEST_F(WindowRedrawTest, ControlsLieInTheOrderOfTheDrawingAndPicturesAreTakenOverToo) {
  draw({spec(ControlKind::PushButton, 301, "A", 10), spec(ControlKind::PushButton, 302, "B", 30)},
       {});
  PixelImage picture(20, 20);
  showPictureControl(kSheet, Rect::fromSize(5, 100, 20, 20), picture, false);
  QWidget* oldB = findControl(kSheet, 302);
  ASSERT_EQ(childControlCount(kSheet), 3);
  const QObject* pictureControl = m_client.children().back();

  {
    WindowRedraw redraw(kSheet);
    // A moves, so it is made anew above B; the drawing has it below B.
    draw({spec(ControlKind::PushButton, 301, "A", 15), spec(ControlKind::PushButton, 302, "B", 30)},
         {});
    showPictureControl(kSheet, Rect::fromSize(5, 100, 20, 20), picture, false);
  }
  QWidget* a = findControl(kSheet, 301);
  EXPECT_EQ(findControl(kSheet, 302), oldB);
  EXPECT_LT(stacking(a), stacking(oldB));
  EXPECT_EQ(childControlCount(kSheet), 3);
  EXPECT_TRUE(m_client.children().contains(const_cast<QObject*>(pictureControl)));
}

TEST_F(WindowRedrawTest, EntriesAddedTogetherAreSeenAtOnce) {
  ASSERT_TRUE(createControl(kSheet, spec(ControlKind::ListBox, 300, "", 10, 10, 100, 200)));
  ASSERT_TRUE(createControl(kSheet, spec(ControlKind::ComboBox, 301, "", 150, 10, 100, 200)));
  for (int i = 0; i < 1000; ++i) {
    const std::string entry = "Eintrag " + std::to_string(i);
    ASSERT_EQ(addControlEntry(kSheet, 300, entry), i + 1);
    ASSERT_EQ(addControlEntry(kSheet, 301, entry), i + 1);
  }
  EXPECT_EQ(controlText(kSheet, 300, 999), "Eintrag 999");
  EXPECT_EQ(controlEntryCount(kSheet, 301), 1000);
  EXPECT_EQ(controlSelection(kSheet, 301), 0);  // a combo box shows its first entry
  // Left alone, the entries go in when the window system next does its work.
  auto* list = qobject_cast<QListWidget*>(findControl(kSheet, 300));
  ASSERT_TRUE(list);
  ASSERT_EQ(addControlEntry(kSheet, 300, "Letzter"), 1001);
  QApplication::processEvents();
  EXPECT_EQ(list->count(), 1001);
  // A picture of the window taken before that has them too.
  ASSERT_EQ(addControlEntry(kSheet, 300, "Nachzuegler"), 1002);
  settleControlEntries();
  EXPECT_EQ(list->count(), 1002);
}
