// The controls on plain widgets registered as windows 30 and 28: creation, notifications,
// selection, focus, picture faces and the automation actions that go through the widgets.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "platform/automation.h"
#include "platform/canvas_qt.h"
#include "platform/controls.h"
#include "platform/controls_pointer.h"
#include "platform/controls_qt.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/font_qt.h"
#include "platform/keys.h"
#include "platform/picture_handles.h"
#include "platform/trace.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// Windows 30 and 28 as the window layer would register them: a shown top-level client and a
// sub-window inside it.
class ControlsTest : public ::testing::Test {
 protected:
  // The white background is what the picture test reads as 0xFFFFFF where no face is drawn. The
  // sub-window is a child of m_main, so showing m_main shows it too, and both exist before their
  // pointers go into the registry.
  void SetUp() override {
    m_main.setGeometry(50, 50, 400, 300);
    m_main.setAutoFillBackground(true);
    QPalette p = m_main.palette();
    p.setColor(QPalette::Window, Qt::white);
    m_main.setPalette(p);
    m_sub = new QWidget(&m_main);
    m_sub->setGeometry(200, 100, 150, 150);
    m_main.show();
    registerWindow(kPresentationWindow, {&m_main, &m_main, nullptr});
    registerWindow(kSubWindow, {m_sub, m_sub, nullptr});
    QApplication::setActiveWindow(&m_main);
    // Showing and activating the window may already have queued records; dropping them here lets a
    // test count exactly the records its own actions cause.
    mobi::test::context().events().discardAll();
  }
  // The controls go while their windows are still registered, and the registrations go before the
  // fixture's destructor deletes m_main and, with it, its child m_sub. In another order the
  // registry would hold pointers to dead widgets.
  void TearDown() override {
    destroyControls(kPresentationWindow);
    destroyControls(kSubWindow);
    unregisterWindow(kPresentationWindow);
    unregisterWindow(kSubWindow);
  }

  // The defaults place a control at 10,10 with 100 by 25 pixels, so tests with several controls
  // pass positions of their own to keep them apart. Members not set here, such as font, alignment
  // and disabled, keep the defaults of ControlSpec until a test changes them.
  static ControlSpec spec(ControlKind kind, int id, const std::string& text = "", int x = 10,
                          int y = 10, int w = 100, int h = 25) {
    ControlSpec s;
    s.kind = kind;
    s.id = id;
    s.text = text;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    return s;
  }

  // The records waiting in the queue, taken out.
  static std::vector<Event> records() {
    // processEvents comes first so that work Qt has only posted can still add its records. The
    // queue is then emptied, so a second call returns just what arrived in between.
    std::vector<Event> out;
    QApplication::processEvents();
    while (auto e = mobi::test::context().events().poll()) out.push_back(*e);
    return out;
  }

  // Plays input lines through the automation deliveries, one after another.
  static void play(const std::string& input) {
    // ASSERT_TRUE leaves only this helper when a line does not parse; the test itself carries on.
    // The records the actions cause stay in the queue for a later records() call.
    std::string error;
    ASSERT_TRUE(mobi::test::context().automation().parse(input, error)) << error;
    mobi::test::context().automation().setActive(true);
    // Delivers until no input is left, and only then switches automation off, so that events a
    // test sends by hand afterwards run without it.
    while (mobi::test::context().automation().next())
      mobi::test::context().automation().deliverNext();
    mobi::test::context().automation().setActive(false);
  }

  QWidget m_main;
  // Owned by m_main through Qt's parent link; it must not be deleted separately.
  QWidget* m_sub = nullptr;
};

// Qt gives the button that changed and the buttons held after the change separately: a press
// carries the left button in both, a release has nothing held any more. sendEvent handles the
// event before it returns, so the effect can be checked straight after the call.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at) {
  Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The point counts from the widget's own top left corner, not the window's. For lists the widget
// has to be the viewport, which is where a scroll area takes its mouse events.
void mouseClick(QWidget* w, QPoint at = {5, 5}) {
  sendMouse(w, QEvent::MouseButtonPress, at);
  sendMouse(w, QEvent::MouseButtonRelease, at);
}

// These events carry no text, so they suit arrow keys. The test for typed characters builds its
// own events, since there the text matters.
void keyClick(QWidget* w, int qtKey) {
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The window defaults to the presentation window; a control in the sub-window matches only if
// kSubWindow is passed.
bool isCommand(const Event& e, int id, int notification, int window = kPresentationWindow) {
  return e.kind == EventKind::Command && e.controlId == id && e.notification == notification &&
         e.window == window;
}

}  // namespace

TEST_F(ControlsTest, ButtonsNotifyTheirClicksAndCheckBoxesToggle) {
  ASSERT_TRUE(createControl(kPresentationWindow, spec(ControlKind::PushButton, 5, "&Weiter")));
  ASSERT_TRUE(createControl(kPresentationWindow, spec(ControlKind::CheckBox, 6, "Haken", 10, 40)));
  ASSERT_TRUE(createControl(kPresentationWindow, spec(ControlKind::RadioButton, 7, "A", 10, 70)));
  ASSERT_TRUE(createControl(kPresentationWindow, spec(ControlKind::RadioButton, 8, "B", 10, 100)));
  ASSERT_TRUE(createControl(kSubWindow, spec(ControlKind::PushButton, 9, "Unten")));
  // Four and not five: control 9 belongs to the sub-window and is not counted here.
  EXPECT_EQ(controlCount(kPresentationWindow), 4);
  EXPECT_EQ(controlText(kPresentationWindow, 5), "&Weiter");

  // A real mouse click on the push button.
  mouseClick(findControl(kPresentationWindow, 5));
  std::vector<Event> got = records();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(isCommand(got[0], 5, kNotifyClicked));

  // The input names ids without a window. Control 9 exists only in the sub-window, and its record
  // must carry that window's number.
  play("click 6\nclick 7\nclick 8\nclick 9\nclick 6\n");
  got = records();
  // Five clicks give five records. Button 7 losing its mark to button 8 adds none, which an extra
  // notification for the unmarked button would show as a sixth.
  ASSERT_EQ(got.size(), 5u);
  EXPECT_TRUE(isCommand(got[0], 6, kNotifyClicked));
  EXPECT_TRUE(isCommand(got[3], 9, kNotifyClicked, kSubWindow));
  EXPECT_FALSE(controlChecked(kPresentationWindow, 6));  // clicked twice
  EXPECT_FALSE(controlChecked(kPresentationWindow, 7));  // B took the mark from A
  EXPECT_TRUE(controlChecked(kPresentationWindow, 8));
}

TEST_F(ControlsTest, CaptionsAreCutButTextBoxesHoldEverything) {
  std::string caption(300, 'x');
  std::string text;
  for (int i = 0; i < 600; ++i) text += static_cast<char>('a' + i % 26);
  // Two characters replaced by two keep the length at 600 and put a CR LF pair at positions 100
  // and 101, so the comparison below also proves that the pair does not shrink to a single line
  // feed.
  text.replace(100, 2, "\r\n");
  createControl(kPresentationWindow, spec(ControlKind::PushButton, 1, caption));
  ControlSpec box = spec(ControlKind::TextBox, 2, text, 10, 40, 200, 100);
  box.alignment = TextAlignment::Right;
  createControl(kPresentationWindow, box);
  // The 300 characters given are cut to the first 240.
  EXPECT_EQ(controlText(kPresentationWindow, 1), std::string(240, 'x'));
  EXPECT_EQ(controlText(kPresentationWindow, 2), text);  // all 600, the line break kept
  auto* edit = qobject_cast<QTextEdit*>(findControl(kPresentationWindow, 2));
  ASSERT_TRUE(edit);
  // The mask drops the vertical flags, so that only left, right, centre or justified is compared.
  EXPECT_EQ(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(ControlsTest, ListAndComboBoxesUseTheirFontAndSelectWithoutNotifying) {
  FontDescription d;
  d.face = "ARIAL";
  d.height = -12;
  d.italic = true;
  Font standard = Font::create(d);
  ControlSpec list = spec(ControlKind::ListBox, 12, "", 10, 10, 120, 100);
  // The spec holds just a pointer to the font, so the font object has to live at least until
  // createControl has run.
  list.font = &standard;
  ControlSpec combo = spec(ControlKind::ComboBox, 13, "", 150, 10, 120, 25);
  combo.font = &standard;
  createControl(kPresentationWindow, list);
  createControl(kPresentationWindow, combo);
  createControl(kPresentationWindow, spec(ControlKind::PushButton, 14, "OK", 150, 60));
  EXPECT_TRUE(findControl(kPresentationWindow, 12)->font().italic());
  EXPECT_FALSE(findControl(kPresentationWindow, 14)->font().italic());
  // A control whose spec names no font gets the system font, even beside others that were given
  // one.
  EXPECT_EQ(findControl(kPresentationWindow, 14)->font(), qFont(Font::system()));

  // With no entry selected the answer is -1, as index 0 is already the first entry.
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), -1);
  for (int i = 0; i < 10000; ++i) addControlEntry(kPresentationWindow, 12, "Eintrag");
  // addControlEntry returns the new number of entries, not an index: after 10000 entries the next
  // gives 10001, and its text is read back at index 10000. The byte E4 must come back as the same
  // single byte.
  EXPECT_EQ(addControlEntry(kPresentationWindow, 12, "Letzter \xE4"), 10001);
  EXPECT_EQ(controlText(kPresentationWindow, 12, 10000), "Letzter \xE4");
  // A push button has no entries, so adding one fails with -1 instead of changing its caption.
  EXPECT_EQ(addControlEntry(kPresentationWindow, 14, "kein Kasten"), -1);
  addControlEntry(kPresentationWindow, 13, "Eins");
  addControlEntry(kPresentationWindow, 13, "Zwei");
  selectControlEntry(kPresentationWindow, 12, 3);
  selectControlEntry(kPresentationWindow, 13, 1);
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), 3);
  EXPECT_EQ(controlSelection(kPresentationWindow, 13), 1);
  EXPECT_EQ(controlText(kPresentationWindow, 13), "Zwei");
  EXPECT_TRUE(records().empty());  // the program's own selections tell nobody

  // The user's arrow key on the list: key records only, the list moved.
  findControl(kPresentationWindow, 12)->setFocus();
  EXPECT_EQ(focusedControl(kPresentationWindow), 12);
  EXPECT_EQ(focusedControl(kSubWindow), -1);
  // The selection moves from entry 3 to 4, but the two records are the key going down and up; a
  // Command record for the list would make the size 3.
  keyClick(findControl(kPresentationWindow, 12), Qt::Key_Down);
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), 4);
  std::vector<Event> got = records();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, EventKind::KeyDown);
  EXPECT_EQ(got[0].key, key::Down);
  EXPECT_EQ(got[1].kind, EventKind::KeyUp);

  // The combo box tells its focus, its opening and the user's choice.
  findControl(kPresentationWindow, 13)->setFocus();
  // Opening and closing without a choice may give just the drop-down notification. The Up key then
  // moves the selection from 1 to 0, and that is the one selection change expected.
  static_cast<QComboBox*>(findControl(kPresentationWindow, 13))->showPopup();
  static_cast<QComboBox*>(findControl(kPresentationWindow, 13))->hidePopup();
  keyClick(findControl(kPresentationWindow, 13), Qt::Key_Up);
  got = records();
  std::vector<int> notes;
  // Key records of the combo box lie in the queue as well, so only the Command records of control
  // 13 are compared, in the order they came.
  for (const Event& e : got)
    if (e.kind == EventKind::Command && e.controlId == 13) notes.push_back(e.notification);
  EXPECT_EQ(notes, (std::vector<int>{kNotifyFocus, kNotifyDropDown, kNotifySelectionChange}));
  EXPECT_EQ(controlSelection(kPresentationWindow, 13), 0);
}

TEST_F(ControlsTest, ListsShowTheirScrollBarWhenNeededAndComboListsDropDownWithinTheirHeight) {
  // Two lists of equal size make the difference: two entries fit into 100 pixels, fifty do not.
  // The 120 given as the combo box's height limits its opened list, and its twelve entries must
  // not all fit into that.
  createControl(kPresentationWindow, spec(ControlKind::ListBox, 12, "", 10, 10, 120, 100));
  createControl(kPresentationWindow, spec(ControlKind::ListBox, 14, "", 10, 120, 120, 100));
  createControl(kPresentationWindow, spec(ControlKind::ComboBox, 13, "", 150, 10, 150, 120));
  addControlEntry(kPresentationWindow, 12, "Eins");
  addControlEntry(kPresentationWindow, 12, "Zwei");
  for (int i = 0; i < 50; ++i) {
    addControlEntry(kPresentationWindow, 14, "Zeile");
    if (i < 12) addControlEntry(kPresentationWindow, 13, "Eintrag");
  }
  // The scroll bars follow from the layout, which Qt works out later through its event loop;
  // without this pass their visibility could still be the one from before the entries were added.
  QApplication::processEvents();
  auto* few = qobject_cast<QListWidget*>(findControl(kPresentationWindow, 12));
  auto* many = qobject_cast<QListWidget*>(findControl(kPresentationWindow, 14));
  ASSERT_TRUE(few && many);
  EXPECT_FALSE(few->verticalScrollBar()->isVisible());
  EXPECT_TRUE(many->verticalScrollBar()->isVisible());

  // The list opens below the closed box, no taller than the height the box was given, and
  // scrolls through the entries that do not fit.
  auto* combo = qobject_cast<QComboBox*>(findControl(kPresentationWindow, 13));
  ASSERT_TRUE(combo);
  combo->showPopup();
  QApplication::processEvents();
  // The view sits inside a container that is the real top-level popup, so place and height are
  // taken from view()->window().
  QWidget* popup = combo->view()->window();
  ASSERT_TRUE(popup->isVisible());
  const QRect closed(combo->mapToGlobal(QPoint(0, 0)), combo->size());
  const QRect list(popup->mapToGlobal(QPoint(0, 0)), popup->size());
  // QRect::bottom() is the last row inside the closed box, top + height - 1, so a list starting
  // directly beneath it already passes.
  EXPECT_GE(list.top(), closed.bottom());
  EXPECT_LE(list.height(), 120);
  EXPECT_TRUE(combo->view()->verticalScrollBar()->isVisible());
  combo->hidePopup();
  // Empties the queue of what opening and closing the list left there.
  records();
}

TEST_F(ControlsTest, OnlyTheUsersFocusTellsNotTheWindowBecomingActiveAgain) {
  createControl(kPresentationWindow, spec(ControlKind::ComboBox, 13));
  createControl(kPresentationWindow, spec(ControlKind::TextBox, 14, "T", 10, 50));
  QWidget* combo = findControl(kPresentationWindow, 13);
  QWidget* text = findControl(kPresentationWindow, 14);
  // The event is built by hand because the reason it carries is what decides here: setFocus()
  // without an argument could not say that the window, the Tab key or the mouse gave the focus.
  auto focusIn = [](QWidget* w, Qt::FocusReason reason) {
    QFocusEvent e(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &e);
  };
  // A message box closed, another program left: the window gives the focus back.
  focusIn(combo, Qt::ActiveWindowFocusReason);
  focusIn(text, Qt::ActiveWindowFocusReason);
  EXPECT_TRUE(records().empty());
  // Tab and the mouse are the user's.
  focusIn(combo, Qt::TabFocusReason);
  focusIn(text, Qt::MouseFocusReason);
  std::vector<Event> got = records();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(isCommand(got[0], 13, kNotifyFocus));
  EXPECT_TRUE(isCommand(got[1], 14, kNotifyFocus));
}

TEST_F(ControlsTest, EveryTypedCharacterReachesTheQueueAsAKey) {
  createControl(kPresentationWindow, spec(ControlKind::ListBox, 12, "", 10, 10, 100, 80));
  QWidget* list = findControl(kPresentationWindow, 12);
  // The codes expected differ in kind: the umlaut and the comma come as their character codes,
  // 0xF6 and ',', while a small 'a' comes as the key code 'A'. Only a press is sent, so exactly
  // one KeyDown must arrive; none would mean the list kept the character to itself.
  for (auto [qtKey, text, code] :
       {std::tuple{int(Qt::Key_Odiaeresis), "\u00f6", 0xF6},
        std::tuple{int(Qt::Key_Comma), ",", int(',')}, std::tuple{int(Qt::Key_A), "a", int('A')}}) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(list, &press);
    std::vector<Event> got = records();
    ASSERT_EQ(got.size(), 1u) << text;
    EXPECT_EQ(got[0].kind, EventKind::KeyDown);
    EXPECT_EQ(got[0].key, code) << text;
  }
}

TEST_F(ControlsTest, AListKeepsItsSelectionWhenClickedBelowItsEntriesOrWithCtrl) {
  createControl(kPresentationWindow, spec(ControlKind::ListBox, 12, "", 10, 10, 120, 100));
  addControlEntry(kPresentationWindow, 12, "Eins");
  addControlEntry(kPresentationWindow, 12, "Zwei");
  selectControlEntry(kPresentationWindow, 12, 0);
  auto* list = static_cast<QListWidget*>(findControl(kPresentationWindow, 12));
  QWidget* viewport = list->viewport();
  // Five pixels above the lower edge of a list 100 pixels high, well below its two entries. A
  // click on empty space must not clear the selection.
  mouseClick(viewport, {20, viewport->height() - 5});
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), 0);
  QPoint first = list->visualItemRect(list->item(0)).center();
  // The click goes to the entry that is already selected, with Ctrl held, which in Qt's item views
  // can take a selection away. It has to stay at 0. The plain click on the second entry afterwards
  // shows that the list still reacts.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(first), QPointF(viewport->mapToGlobal(first)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::ControlModifier);
    QApplication::sendEvent(viewport, &e);
  }
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), 0);
  mouseClick(viewport, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(controlSelection(kPresentationWindow, 12), 1);
}

TEST_F(ControlsTest, SelectOnAComboBoxDeliversFocusOpeningAndChoiceOneAtATime) {
  createControl(kPresentationWindow, spec(ControlKind::ComboBox, 5));
  for (const char* e : {"A", "B", "C"}) addControlEntry(kPresentationWindow, 5, e);
  selectControlEntry(kPresentationWindow, 5, 0);
  // Entries count from 0 here, so 2 chooses "C".
  play("select 5 2\n");
  // Each step waits until the record before it was taken.
  std::vector<std::pair<int, int>> seen;  // notification, selection when it was taken
  // One record at most is taken per round, and the selection is read at that moment. Draining the
  // queue with records() would hide the order being tested. Ten rounds leave room for empty ones
  // and still end if a record never comes.
  for (int pump = 0; pump < 10; ++pump) {
    QApplication::processEvents();
    if (auto e = mobi::test::context().events().poll())
      seen.push_back({e->notification, controlSelection(kPresentationWindow, 5)});
  }
  // The first two records are still seen with the old selection 0; it becomes 2 only with the
  // third. A program that handles the opening therefore finds the earlier choice.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {kNotifyFocus, 0}, {kNotifyDropDown, 0}, {kNotifySelectionChange, 2}}));
}

TEST_F(ControlsTest, AutomationFindsOnlyWhatExists) {
  createControl(kPresentationWindow, spec(ControlKind::ListBox, 3, "", 10, 10, 100, 80));
  addControlEntry(kPresentationWindow, 3, "a");
  addControlEntry(kPresentationWindow, 3, "b");
  ControlSpec greyed = spec(ControlKind::CheckBox, 4, "grau", 10, 100);
  greyed.disabled = true;
  createControl(kPresentationWindow, greyed);
  EXPECT_FALSE(controlEnabled(kPresentationWindow, 4));

  // Unknown ids and entries are ignored; a greyed box takes the click and stays as it was.
  std::string trace = (std::filesystem::temp_directory_path() / "mobi-controls-trace.txt").string();
  // The trace has to be closed again before the file is read, so that its lines are written out.
  ASSERT_TRUE(mobi::test::context().trace().open(trace));
  // The list has entries 0 and 1, so "select 3 2" misses by one and "select 3 1" works. "menu 3"
  // names no menu, although a control 3 exists. "click 4" meets an existing box and so leaves no
  // "ignored" line.
  play("click 77\nselect 3 2\nselect 3 1\nclick 4\nmenu 3\n");
  mobi::test::context().trace().close();
  std::ifstream in(trace);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"ignored \"click 77\"", "ignored \"select 3 2\"",
                                             "ignored \"menu 3\""}));
  EXPECT_EQ(controlSelection(kPresentationWindow, 3), 1);
  // Selecting has also given the list the focus, and the "key up" below relies on that to reach
  // it.
  EXPECT_EQ(focusedControl(kPresentationWindow), 3);
  EXPECT_FALSE(controlChecked(kPresentationWindow, 4));

  // A key goes to the list that has the focus.
  records();
  // Moves the selection from 1 to 0, just as a real key would, and still leaves the key record for
  // the program.
  play("key up\n");
  EXPECT_EQ(controlSelection(kPresentationWindow, 3), 0);
  std::vector<Event> got = records();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0].kind, EventKind::KeyDown);
  EXPECT_EQ(got[0].key, key::Up);
}

TEST_F(ControlsTest, PictureButtonShowsItsSecondPictureWhileHeld) {
  // PixelImage keeps red in the lowest byte, whereas QImage::pixel gives 0xRRGGBB. Red is
  // therefore 0x0000FF here and 0xFF0000 in the checks on the grabbed window, and blue the other
  // way round.
  PixelImage up(30, 30, 0x0000FF);    // red
  PixelImage down(80, 80, 0xFF0000);  // blue, larger than the button: cut
  registerPictureHandle(101, up);
  registerPictureHandle(102, down);
  ControlSpec s = spec(ControlKind::PictureButton, 20, "101,102", 20, 20, 50, 40);
  s.pictureUp = 101;
  s.pictureDown = 102;
  createControl(kPresentationWindow, s);
  ControlSpec empty = spec(ControlKind::PictureButton, 21, "0,0", 100, 20, 50, 40);
  createControl(kPresentationWindow, empty);
  auto* button = static_cast<QAbstractButton*>(findControl(kPresentationWindow, 20));

  // Renders the whole window afresh on each call, so it shows the face of that moment; the mask
  // removes the alpha byte.
  auto colourAt = [this](int x, int y) { return m_main.grab().toImage().pixel(x, y) & 0xFFFFFF; };
  // The button starts at 20,20, so the window's 25,25 is pixel 5,5 of its picture. The window's
  // 60,55 is 40,35 there, outside the 30 by 30 picture but still on the button, where the white of
  // the window must show.
  EXPECT_EQ(colourAt(25, 25), 0xFF0000u);   // red face, unscaled
  EXPECT_EQ(colourAt(60, 55), 0xFFFFFFu);   // beyond the 30 pixels: nothing drawn
  EXPECT_EQ(colourAt(120, 40), 0xFFFFFFu);  // handle 0 draws nothing
  // Press and release are sent apart so that the held state can be looked at in between.
  sendMouse(button, QEvent::MouseButtonPress, QPoint(10, 10));
  EXPECT_TRUE(controlDown(kPresentationWindow, 20));
  // The window's 65,55 is 45,35 on the button: outside the small picture, inside the large one.
  // The button is 50 wide and ends at 70, so 75 must stay white although the picture is 80 wide.
  EXPECT_EQ(colourAt(65, 55), 0x0000FFu);  // blue face, cut at the button's edge
  EXPECT_EQ(colourAt(75, 55), 0xFFFFFFu);
  m_main.grab().save(QString::fromStdString(
      (std::filesystem::temp_directory_path() / "mobi-picture-held.png").string()));
  sendMouse(button, QEvent::MouseButtonRelease, QPoint(10, 10));
  EXPECT_EQ(colourAt(25, 25), 0xFF0000u);
  std::vector<Event> got = records();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(isCommand(got[0], 20, kNotifyClicked));
  // The handles are registered outside the fixture, so the test gives them back itself; afterwards
  // 101 leads to no picture.
  releasePictureHandle(101);
  releasePictureHandle(102);
  EXPECT_EQ(pictureForHandle(101), nullptr);

  // Pictures kept by a run's own table come through the lookup.
  PixelImage kept(10, 10, 0x00FF00);
  setPictureLookup([&kept](int handle) { return handle == 7 ? &kept : nullptr; });
  EXPECT_EQ(pictureForHandle(7), &kept);
  EXPECT_EQ(pictureForHandle(8), nullptr);
  // The lookup refers to the local picture, so it is taken out before that goes out of scope.
  setPictureLookup({});
  EXPECT_EQ(pictureForHandle(7), nullptr);
}

TEST_F(ControlsTest, ControlsDeletedByTheWindowLayerAreGone) {
  // Twenty buttons to a row, 20 pixels apart: id 150 lands at 200,140. All ids from 0 to 299 are
  // in use, which is what makes the second control 7 below a duplicate.
  for (int id = 0; id < 300; ++id)
    createControl(kPresentationWindow,
                  spec(ControlKind::PushButton, id, "x", id % 20 * 20, id / 20 * 20, 18, 18));
  EXPECT_EQ(controlCount(kPresentationWindow), 300);
  EXPECT_TRUE(controlExists(kPresentationWindow, 299));
  // Deletes the widget directly, without destroyControl; the lookup must notice that and not
  // return the dead pointer.
  delete findControl(kPresentationWindow, 150);
  EXPECT_FALSE(controlExists(kPresentationWindow, 150));
  // An id made twice names the first control until it is gone, then the second.
  createControl(kPresentationWindow, spec(ControlKind::CheckBox, 7, "zweiter"));
  EXPECT_EQ(controlText(kPresentationWindow, 7), "x");
  destroyControl(kPresentationWindow, 7);
  EXPECT_EQ(controlText(kPresentationWindow, 7), "zweiter");
  destroyControl(kPresentationWindow, 7);
  EXPECT_FALSE(controlExists(kPresentationWindow, 7));
  destroyControls(kPresentationWindow);
  EXPECT_EQ(controlCount(kPresentationWindow), 0);
  EXPECT_FALSE(controlExists(kPresentationWindow, 299));
  // Asking for a control that is gone gives -1, the same as a list with no selection.
  EXPECT_EQ(controlSelection(kPresentationWindow, 3), -1);
  EXPECT_FALSE(createControl(27, spec(ControlKind::PushButton, 1)));  // no such window
}

TEST_F(ControlsTest, PointerPositionIsKeptBetweenMoves) {
  setPointerPosition(kPresentationWindow, {17, 23});
  EXPECT_EQ(pointerPosition(kPresentationWindow), (Point{17, 23}));
  // Set back here because TearDown does not set any pointer position.
  setPointerPosition(kPresentationWindow, {0, 0});
}

TEST_F(ControlsTest, GrabOfEveryKind) {
  FontDescription d;
  d.face = "ARIAL";
  d.height = -12;
  d.italic = true;
  // Shared by the list and the combo box below, whose specs point to it.
  Font standard = Font::create(d);
  createControl(kPresentationWindow, spec(ControlKind::PushButton, 1, "&Weiter", 10, 10, 90, 25));
  createControl(kPresentationWindow, spec(ControlKind::CheckBox, 2, "Haken", 10, 45, 90, 20));
  createControl(kPresentationWindow, spec(ControlKind::RadioButton, 3, "Knopf", 10, 70, 90, 20));
  ControlSpec l = spec(ControlKind::ListBox, 4, "", 110, 10, 100, 80);
  l.font = &standard;
  createControl(kPresentationWindow, l);
  ControlSpec c = spec(ControlKind::ComboBox, 5, "", 220, 10, 100, 25);
  c.font = &standard;
  createControl(kPresentationWindow, c);
  ControlSpec t = spec(ControlKind::TextBox, 7, "Zeile eins\r\nZeile zwei", 10, 100, 180, 80);
  t.alignment = TextAlignment::Centre;
  createControl(kPresentationWindow, t);
  ControlSpec g = spec(ControlKind::PushButton, 8, "grau", 220, 60, 80, 25);
  g.disabled = true;
  createControl(kPresentationWindow, g);
  for (const char* e : {"Eins", "Zwei", "Drei"}) {
    addControlEntry(kPresentationWindow, 4, e);
    addControlEntry(kPresentationWindow, 5, e);
  }
  selectControlEntry(kPresentationWindow, 4, 0);
  selectControlEntry(kPresentationWindow, 5, 0);
  // Draws one control of each kind used here, among them a greyed button and a centred text of two
  // lines. The test itself checks just that a picture came out; the file in the temporary
  // directory keeps the looks for the eye.
  QImage shot = m_main.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  shot.save(QString::fromStdString(
      (std::filesystem::temp_directory_path() / "mobi-controls.png").string()));
}
