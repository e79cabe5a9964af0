// The rules every dialog of the editor keeps, checked on each of them as it opens: it is modal,
// titled as it should be, in the dialog font; Tab walks it top to bottom and left to right; its
// "&" letters are its own; and its close box, after the author changed things, leaves what it
// works on as it was.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

#include "common/cp1252.h"
#include "editor/model/fakes.h"
#include "editor/model/project.h"
#include "editor/ui/dialogs/action_definition.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/flow_dialogs.h"
#include "editor/ui/dialogs/menu_designer_dialog.h"
#include "editor/ui/dialogs/object_positions.h"
#include "editor/ui/dialogs/object_properties.h"
#include "editor/ui/dialogs/project_window_dialogs.h"
#include "editor/ui/dialogs/sheet_dialogs.h"
#include "editor/ui/dialogs/text_dialogs.h"
#include "editor/ui/shell_dialogs.h"
#include "packager/ui/project_assistant.h"
#include "platform/dialogs.h"
#include "platform/input_box.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

namespace {

namespace editor = mobi::editor;

constexpr const char* kProgramTitle = "ZEP - Mobilix V1.1";

// What the open dialog showed.
struct Seen {
  std::string title;
  bool modal = false;
  std::string font;
  std::string tabFaults;  // "a -> b" for every step of Tab that goes up or back along a row
  std::string shared;     // the "&" letters two controls share, in order
  std::string unreachable;
};

std::string text(const QString& s) { return s.toStdString(); }

QString nameOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return QString::fromLatin1(w->metaObject()->className());
}

QRect rectIn(QWidget& d, QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); }

// A control Tab stops at: it takes the focus by Tab and is no part of another one.
bool isTabStop(QWidget& d, QWidget* w) {
  if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&d) || !w->isEnabled()) return false;
  for (QWidget* p = w->parentWidget(); p && p != &d; p = p->parentWidget())
    if ((p->focusPolicy() & Qt::TabFocus) || p->isWindow()) return false;
  return true;
}

std::string tabFaults(QWidget& d) {
  std::vector<QWidget*> chain;
  for (QWidget* w = d.nextInFocusChain(); w && w != &d; w = w->nextInFocusChain())
    if (isTabStop(d, w)) chain.push_back(w);
  std::string faults;
  size_t stops = 0;
  for (QWidget* w : d.findChildren<QWidget*>()) stops += isTabStop(d, w) ? 1 : 0;
  if (stops != chain.size()) faults += "not every control is in the chain; ";
  for (size_t i = 1; i < chain.size(); ++i) {
    QRect a = rectIn(d, chain[i - 1]), b = rectIn(d, chain[i]);
    bool up = b.bottom() < a.top();
    bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
    if (up || (sameRow && b.right() < a.left()))
      faults += text(nameOf(chain[i - 1])) + " -> " + text(nameOf(chain[i])) + "; ";
  }
  return faults;
}

QChar mnemonic(const QString& s) {
  for (int i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '&') continue;
    if (s[i + 1] != '&') return s[i + 1].toLower();
    ++i;
  }
  return {};
}

void readLetters(QWidget& d, Seen& seen) {
  std::map<QChar, int> count;
  for (auto* b : d.findChildren<QAbstractButton*>())
    if (b->isVisibleTo(&d) && !mnemonic(b->text()).isNull()) ++count[mnemonic(b->text())];
  for (auto* l : d.findChildren<QLabel*>()) {
    if (!l->isVisibleTo(&d) || mnemonic(l->text()).isNull()) continue;
    if (!l->buddy()) seen.unreachable += text(l->text()) + "; ";
    ++count[mnemonic(l->text())];
  }
  for (auto& [letter, n] : count)
    if (n > 1) seen.shared += text(QString(letter));
}

// What an author does before thinking better of it: types over every field, ticks what is not
// ticked, picks another entry of every drop-down list.
void change(QWidget& d) {
  for (auto* e : d.findChildren<QLineEdit*>())
    if (e->isVisibleTo(&d) && e->isEnabled() && !e->isReadOnly()) e->setText("X");
  for (auto* e : d.findChildren<QPlainTextEdit*>())
    if (e->isVisibleTo(&d)) e->setPlainText("X");
  for (auto* c : d.findChildren<QComboBox*>()) {
    if (!c->isVisibleTo(&d) || c->count() < 2) continue;
    int other = (c->currentIndex() + 1) % c->count();
    c->setCurrentIndex(other);
    emit c->activated(other);
  }
  for (auto* b : d.findChildren<QAbstractButton*>())
    if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(&d) &&
        b->isEnabled() && !b->isChecked())
      b->click();
}

// Runs `open`, looks at the dialog it shows, changes it, closes it with its close box. Some
// calls let events run before their dialog shows: the look waits for it.
Seen watch(const std::function<void()>& open) {
  Seen seen;
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || !d->isVisible()) return;
    look.stop();
    seen.title = text(d->windowTitle());
    seen.modal = d->isModal() && d->windowModality() == Qt::ApplicationModal;
    seen.font = text(d->font().family()) + " " + std::to_string(d->font().pixelSize());
    seen.tabFaults = tabFaults(*d);
    readLetters(*d, seen);
    change(*d);
    d->close();
  });
  look.start();
  open();
  return seen;
}

// A dialog, the letters its own texts give twice, and what it works on: read after the dialog
// was closed, it must be what it was before.
struct DialogCase {
  const char* title;   // UTF-8
  const char* shared;  // letters in the order of the alphabet
  std::function<std::string()> open;
  std::string untouched;
};

constexpr const char* kSheet =
    "Hintergrund=1,16777215,0,0,\x03[Intro]\x03"
    "BOX=1,1,5,5,0\x03WINEIGENSCHAFTEN=0,0";

class DialogRules : public ::testing::Test, public mobi::test::ModelFixture {
 protected:
  void SetUp() override {
    editor::useEditorDialogFont();
    mobi::platform::setDialogCaption(kProgramTitle);
    slot = model.newSheet();
    model.setContent(slot, kSheet);
    model.setContent(mobi::kProjectSlot, "PROJEKTEIGENSCHAFTEN=640,480,2,K,1,1,1\x03S.BLT\x03");
  }
  void TearDown() override { mobi::platform::setDialogCaption("MOBIPLAY"); }

  // The record a property dialog returns, "cancelled" for none.
  static std::string record(const std::optional<std::string>& r) { return r ? *r : "cancelled"; }
  std::string sheet() const { return model.content(slot); }
  std::string project() const { return model.content(mobi::kProjectSlot); }

  int slot = 0;
};

TEST_F(DialogRules, EveryDialogKeepsThem) {
  editor::ProjectSheets sheets{"S.BLT\x03", {}};
  mobi::TransitionColours last;
  mobi::test::TempDir packing;
  const std::string places = packing.path().string();
  auto noRectangle = [] { return std::optional<mobi::Rect>(); };
  auto properties = [&](const char* r) {
    return record(editor::editObjectProperties(nullptr, r, sheets));
  };
  const std::string colours = "0 16777215";
  auto drawingColours = [&] {
    return std::to_string(model.drawingColour) + " " + std::to_string(model.backgroundColour);
  };
  model.drawingColour = 0;
  model.backgroundColour = 16777215;

  const DialogCase cases[] = {
      {"Text", "",
       [&] {
         return record(editor::editText(nullptr, editor::TextCall::NewText, "", noRectangle));
       },
       "cancelled"},
      {"Text", "",
       [&] {
         return record(editor::editText(nullptr, editor::TextCall::EditTextBox,
                                        "TEXT2=1,1,9,9,0,Arial,-17,0,400,0,0,0,Hallo",
                                        noRectangle));
       },
       "cancelled"},
      {"Laufschrift", "",
       [&] { return record(editor::editScrollingText(nullptr, "", noRectangle)); }, "cancelled"},
      {"Schaltereigenschaften", "",
       [&] { return properties("BUTTON0=20,40,120,70,Schalter,system,,,,,,,,,,"); }, "cancelled"},
      {"Schaltereigenschaften", "",
       [&] { return properties("BUTTON2=20,40,120,70,Wahl,system,,,,,"); }, "cancelled"},
      // "&hinzufügen" and "&Hilfe".
      {"Eigenschaften", "h",
       [&] {
         return properties(
             "BUTTON4=1,1,9,9,system,,,,,,,A{},B{7\x1B"
             "2},");
       },
       "cancelled"},
      {"Aktionsdefinition", "",
       [&] {
         std::string action = "7,2";
         editor::defineAction(nullptr, action, sheets);
         return action;
       },
       "7,2"},
      // Cancelling the chooser empties the parameter.
      {"Unterfenster auswählen", "",
       [&] {
         std::string parameter = "S.BLT";
         editor::chooseWindow(nullptr, true, parameter, sheets);
         return parameter;
       },
       ""},
      {"Wie lange soll gewartet werden", "",
       [&] {
         return record(mobi::platform::inputBox("Wie lange soll gewartet werden", "Zeit?", "2"));
       },
       "cancelled"},
      {"Sprungmarke wählen", "", [&] { return editor::chooseJumpRecord(nullptr, kSheet); }, ""},
      {"Ausblendung wählen", "", [&] { return editor::chooseTransitionRecord(nullptr, last); }, ""},
      // "Farb&verlauf" and "&von".
      {"Hintergrund", "v",
       [&] {
         editor::runBackgroundDialog(nullptr, model, slot);
         return sheet();
       },
       kSheet},
      // "&Hauptfenster" and "&Hilfe".
      {"Fenstereigenschaften", "h",
       [&] {
         editor::runWindowPropertiesDialog(nullptr, model, slot);
         return sheet();
       },
       kSheet},
      {"Gitter", "",
       [&] {
         editor::runGridDialog(nullptr, model);
         return std::to_string(model.gridIndex);
       },
       std::to_string(model.gridIndex)},
      // "&Hintergrund" and "&Hilfe".
      {"Faben", "h",
       [&] {
         editor::runDrawingColoursDialog(nullptr, model);
         return drawingColours();
       },
       colours},
      // "&automatische Schieberegeler" and "&Abbruch".
      {"Projekteigenschaften", "a",
       [&] {
         editor::runProjectPropertiesDialog(nullptr, model);
         return project();
       },
       project()},
      // "L&aden" and "&Abbruch", "&letzte Pos." and "&löschen".
      {"Projektreihenfolge (Fenster)", "al",
       [&] {
         editor::runProjectWindowDialog(nullptr, model);
         return project();
       },
       project()},
      // "&letzte Pos." and "&löschen".
      {"Ablaufreihenfolge", "l",
       [&] {
         editor::runRunOrderDialog(nullptr, model, slot);
         return sheet();
       },
       kSheet},
      {"Objektpositionen", "",
       [&] { return editor::editObjectPositions(nullptr, "CIRCLE=100,100,30,20,0"); },
       "CIRCLE=100,100,30,20,0"},
      {"Menü-Designer", "",
       [&] {
         editor::runMenuDesigner(nullptr, model, sheets);
         return project();
       },
       project()},
      {"Projekt-Info", "",
       [&] {
         editor::showProjectInfo("A.PRJ", 1);
         return std::string();
       },
       ""},
      {"Über ZEP - Mobilix V1.1", "",
       [&] {
         editor::showAbout(kProgramTitle);
         return std::string();
       },
       ""},
      // Its close box answers "&Abbruch".
      {kProgramTitle, "",
       [&] {
         return std::to_string(mobi::platform::messageBox(
             mobi::platform::kIconQuestion, "Speichern?", 1, " &Ja | &Nein | &Abbruch "));
       },
       "3"},
      {"Projekt - Assistent", "",
       [&] {
         mobi::packager::AssistantSetup setup{{places, places}, false};
         mobi::packager::runProjectAssistant(mobi::test::context(), nullptr, model, setup);
         return project();
       },
       project()},
  };
  for (const DialogCase& c : cases) {
    std::string after;
    Seen seen = watch([&] { after = c.open(); });
    EXPECT_EQ(seen.title, c.title);
    EXPECT_TRUE(seen.modal) << c.title;
    EXPECT_EQ(seen.font, "Arial 13") << c.title;
    EXPECT_EQ(seen.tabFaults, "") << c.title;
    EXPECT_EQ(seen.shared, c.shared) << c.title;
    EXPECT_EQ(seen.unreachable, "") << c.title;
    EXPECT_EQ(after, c.untouched) << c.title;
  }
}

}  // namespace
