/*
 * Runs a modal dialog, either for a person or, while the automation is active, by playing input
 * actions into its widgets. runDialog takes one action at a time and tries it on the dialog
 * through deliverHere; an action refused there is either traced as ignored or handed on to the
 * automation's other deliveries. Fields and lists go by a label that labelOf works out, and
 * dialogState uses the same labels, so what the trace prints is also what an action must name.
 * Labels and value keys given as widget properties must be set before the step that relies on
 * them.
 */
#include "platform/dialog_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <climits>
#include <vector>

#include "platform/automation.h"
#include "platform/context_access.h"
#include "platform/dialog_look.h"
#include "platform/keys_qt.h"
#include "platform/qt_text.h"
#include "platform/snapshot.h"
#include "platform/trace.h"

namespace mobi::platform {

namespace {

// Names of dynamic properties on the widgets. A property never set reads as an invalid QVariant,
// which the code tests to tell "not given" from a given empty text.
constexpr const char* kLabelProperty = "mobiDialogLabel";
constexpr const char* kValueKeyProperty = "mobiDialogValueKey";

// What the run does when its input is used up inside a dialog.
struct ExhaustedHandler {
  std::function<void()> handler;
};
// Hands out a reference into the live context, so that the setter and runDialog work on the same
// handler. It is empty until one is set and must be tested before a call.
std::function<void()>& exhaustedHandler() {
  return detail::liveContext().table<ExhaustedHandler>().handler;
}

// Widgets a person sees in the dialog, in the order they were made (top to bottom as dialogs
// build them).
template <typename T>
std::vector<T*> visibleWidgets(QDialog& dialog) {
  std::vector<T*> out;
  // isVisibleTo asks whether the widget would show if the dialog did, so the result is also right
  // before the dialog is on screen.
  for (T* w : dialog.findChildren<T*>())
    if (w->isVisibleTo(&dialog)) out.push_back(w);
  return out;
}

// The line edit inside a spin box or an editable combo box belongs to that widget.
bool isInnerEdit(QWidget* w) {
  QWidget* parent = w->parentWidget();
  return qobject_cast<QLineEdit*>(w) &&
         (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
}

bool isField(QWidget* w) {
  // Counting the inner edit as well would make one spin box two fields, and an empty label would
  // then no longer find a dialog's only field.
  if (qobject_cast<QLineEdit*>(w)) return !isInnerEdit(w);
  if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return true;
  if (qobject_cast<QAbstractSpinBox*>(w)) return true;
  auto* combo = qobject_cast<QComboBox*>(w);
  return combo && combo->isEditable();
}

// An editable combo box is a field and any other one a list, so a combo box never answers to both
// kinds.
bool isList(QWidget* w) {
  auto* combo = qobject_cast<QComboBox*>(w);
  if (combo) return !combo->isEditable();
  // A table's headers belong to the table.
  return qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w);
}

// Widgets may sit in different parents; only in the dialog's coordinates can their positions be
// compared. The dialog must be an ancestor of the widget.
QRect rectIn(QDialog& dialog, QWidget* w) {
  return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
}

// The text before a field: its buddy label, else the nearest label to its left on the same
// line, else the nearest label just above it, else its group's caption.
QString labelOf(QDialog& dialog, QWidget* w) {
  // A label given by setDialogLabel wins over everything else, even when it is empty.
  QVariant given = w->property(kLabelProperty);
  if (given.isValid()) return given.toString();
  std::vector<QLabel*> labels = visibleWidgets<QLabel>(dialog);
  for (QLabel* l : labels)
    if (l->buddy() == w) return l->text();
  QRect r = rectIn(dialog, w);
  QLabel* best = nullptr;
  int bestDistance = INT_MAX;
  for (QLabel* l : labels) {
    // A label with a buddy names another widget and one with a value key shows a value, so neither
    // may name this field.
    if (l->buddy() || l->property(kValueKeyProperty).isValid() || l->text().isEmpty()) continue;
    QRect lr = rectIn(dialog, l);
    // The two overlap vertically. A field from 100 to 123 and a label from 104 to 119 share a
    // line, as 104 < 123 and 119 > 100. The label may reach at most 2 pixels into the field.
    bool sameLine = lr.top() < r.bottom() && lr.bottom() > r.top();
    if (sameLine && lr.right() <= r.left() + 2) {
      int d = r.left() - lr.right();
      if (d < bestDistance) bestDistance = d, best = l;
    }
  }
  if (best) return best->text();
  // Reached only when no label stands to the left, so bestDistance is still INT_MAX here.
  for (QLabel* l : labels) {
    if (l->buddy() || l->property(kValueKeyProperty).isValid() || l->text().isEmpty()) continue;
    QRect lr = rectIn(dialog, l);
    // For a field with its top at 100, a label ending at 90 is 10 away and counts; one ending at
    // 60 is 40 away and does not.
    bool above = lr.bottom() <= r.top() + 2 && r.top() - lr.bottom() < 40;
    bool overlaps = lr.left() < r.right() && lr.right() > r.left();
    if (above && overlaps) {
      int d = r.top() - lr.bottom();
      if (d < bestDistance) bestDistance = d, best = l;
    }
  }
  if (best) return best->text();
  for (QWidget* p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
    if (auto* group = qobject_cast<QGroupBox*>(p)) return group->title();
  return {};
}

// The field or list of that label; "" names the dialog's only one.
QWidget* findByLabel(QDialog& dialog, const std::string& label, bool (*kind)(QWidget*)) {
  std::vector<QWidget*> candidates;
  for (QWidget* w : visibleWidgets<QWidget>(dialog))
    if (kind(w)) candidates.push_back(w);
  // With no label the choice must be unambiguous: no candidate or several give nullptr. With a
  // label shared by several, the first one found is taken.
  if (label.empty()) return candidates.size() == 1 ? candidates.front() : nullptr;
  QString wanted = qtText(label);
  for (QWidget* w : candidates)
    if (labelOf(dialog, w) == wanted) return w;
  return nullptr;
}

QString fieldText(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QTextEdit*>(w)) return e->toPlainText();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
  if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) return e->text();
  if (auto* e = qobject_cast<QComboBox*>(w)) return e->currentText();
  return {};
}

// For a view this is the current entry's text, which need not be a selected one; without a current
// entry it is empty.
QString listSelection(QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  auto* view = qobject_cast<QAbstractItemView*>(w);
  if (!view || !view->currentIndex().isValid()) return {};
  return view->currentIndex().data().toString();
}

// Replaces a field's text as typing over it would, so that the dialog's slots run.
void setFieldText(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setFocus();
    e->selectAll();
    // Inserting over the selection keeps the edit's validator in force and counts as an edit, so
    // textEdited is sent too; setText would do neither.
    e->insert(text);
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    e->setFocus();
    e->setPlainText(text);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->setFocus();
    e->setPlainText(text);
  } else if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) {
    e->setFocus();
    if (QLineEdit* inner = e->findChild<QLineEdit*>()) {
      inner->selectAll();
      inner->insert(text);
    }
    // Turns the typed text into the box's value now, without waiting for Return or the loss of
    // focus.
    e->interpretText();
  } else if (auto* e = qobject_cast<QComboBox*>(w)) {
    e->setFocus();
    e->setEditText(text);
  }
}

bool chooseEntry(QWidget* w, const InputAction& a) {
  QString wanted = qtText(a.text);
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // Input counts entries from 1: number 3 is index 2, and number 0 becomes -1, which is refused
    // just like a text that is not found.
    int index = a.byIndex ? a.number - 1 : combo->findText(wanted, Qt::MatchExactly);
    if (index < 0 || index >= combo->count()) return false;
    combo->setFocus();
    combo->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is sent by hand
    // for slots that listen to it.
    emit combo->activated(index);
    return true;
  }
  auto* view = qobject_cast<QAbstractItemView*>(w);
  if (!view || !view->model()) return false;
  QAbstractItemModel* model = view->model();
  QModelIndex index;
  if (a.byIndex) {
    index = model->index(a.number - 1, 0, view->rootIndex());
  } else {
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
      QModelIndex candidate = model->index(row, 0, view->rootIndex());
      if (candidate.data().toString() == wanted) {
        index = candidate;
        break;
      }
    }
  }
  if (!index.isValid()) return false;
  view->setFocus();
  view->setCurrentIndex(index);
  // Setting the current index sends no clicked signal; slots waiting for a click depend on this
  // one.
  emit view->clicked(index);
  return true;
}

// The dialog's only table, the grid that `cell` and `row` address.
QTableView* onlyTable(QDialog& dialog) {
  std::vector<QTableView*> tables = visibleWidgets<QTableView>(dialog);
  return tables.size() == 1 ? tables.front() : nullptr;
}

// `row <n>` makes the grid's row n (from 1) the active one; `cell <n> "<text>"` also types the
// text over the cell of its first column in place and ends the editing with Return, as a person
// would, so that the cell's own limits apply.
bool editCell(QDialog& dialog, const InputAction& a) {
  QTableView* table = onlyTable(dialog);
  if (!table || !table->isEnabled() || !table->model()) return false;
  QModelIndex index = table->model()->index(a.number - 1, 0, table->rootIndex());
  if (!index.isValid()) return false;
  table->setFocus();
  table->setCurrentIndex(index);
  // With cancel set only the row becomes active, which therefore also works where the cell cannot
  // be edited.
  if (a.cancel) return true;
  if (!(index.flags() & Qt::ItemIsEditable)) return false;
  table->edit(index);
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
    if (e->isVisibleTo(table)) editor = e;
  // A cell whose editor is not a line edit ends here, with the row already active.
  if (!editor) return false;
  editor->selectAll();
  editor->insert(qtText(a.text));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(editor, &press);
  // Qt's standard delegate commits and closes the editor through a queued call after Return, so
  // the model has the new text only once events have run.
  QApplication::processEvents();
  return true;
}

void sendKey(QDialog& dialog, int code) {
  int qtKey = qtKeyFromCode(code);
  if (!qtKey) return;
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  QString text;
  // Only printable ASCII carries text: 0x41 types "A", while Return (0x0D) arrives as a bare key.
  if (code >= 0x20 && code < 0x7F) text = QString(QChar(code));
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// One dialog on screen: its title and the button that closed it.
struct Showing {
  // Turns null when the dialog is destroyed during an action; runDialog tests it before touching
  // the dialog again.
  QPointer<QDialog> dialog;
  std::string title;
  std::string closedBy;
};

// The actions that belong to the dialog itself; the rest goes to the program.
bool deliverHere(Showing& showing, const InputAction& a) {
  // The caller must make sure the dialog still exists. A false result means the action was not
  // used here, and runDialog decides what becomes of it.
  QDialog& dialog = *showing.dialog;
  switch (a.type) {
    case InputAction::Type::ClickText: {
      QString wanted = qtText(a.text);
      for (QAbstractButton* b : visibleWidgets<QAbstractButton>(dialog)) {
        // A button that shows a value after its caption ("1.Grafik :A.BMP") answers to both.
        if (b->text() != wanted && b->property(kValueKeyProperty).toString() != wanted) continue;
        if (!b->isEnabled()) return false;
        // The clicked connection made in runDialog then replaces this with the button's full
        // caption; for a push button created after that, this text stays.
        if (qobject_cast<QPushButton*>(b)) showing.closedBy = a.text;
        b->click();
        return true;
      }
      return false;
    }
    case InputAction::Type::TypeText: {
      QWidget* field = findByLabel(dialog, a.label, isField);
      if (!field || !field->isEnabled()) return false;
      setFieldText(field, qtText(a.text));
      return true;
    }
    case InputAction::Type::Choose: {
      QWidget* list = findByLabel(dialog, a.label, isList);
      if (!list || !list->isEnabled()) return false;
      return chooseEntry(list, a);
    }
    case InputAction::Type::Cell: return editCell(dialog, a);
    // Counts as delivered even when the code maps to no key, so keys never pass on to the program
    // while a dialog runs.
    case InputAction::Type::Key: sendKey(dialog, a.number); return true;
    case InputAction::Type::Close:
      // Only number 0 means the dialog; any other number goes on to the automation's deliveries.
      if (a.number != 0) return false;
      showing.closedBy.clear();
      dialog.reject();
      return true;
    default: return false;
  }
}

void traceState(QDialog& dialog) {
  if (detail::liveContext().trace().active()) trace(dialogState(dialog));
}

}  // namespace

void setDialogInputExhaustedHandler(std::function<void()> handler) {
  exhaustedHandler() = std::move(handler);
}

void setDialogLabel(QWidget& widget, std::string_view label) {
  widget.setProperty(kLabelProperty, qtText(label));
}

// On a button the key should be the start of its caption, because dialogState cuts off that many
// characters. A label with a key is traced under it and no longer names a field.
void setDialogValueKey(QWidget& line, std::string_view key) {
  line.setProperty(kValueKeyProperty, qtText(key));
}

std::string dialogState(QDialog& dialog) {
  std::string out = "dialogstate " + Trace::quote(fromQt(dialog.windowTitle()));
  auto add = [&out](const QString& key, const std::string& value) {
    out += " " + Trace::quote(fromQt(key)) + "=" + value;
  };
  for (QWidget* w : visibleWidgets<QWidget>(dialog)) {
    bool disabled = !w->isEnabled();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      // With key "1.Grafik" and caption "1.Grafik :A.BMP" the first 8 characters are dropped and "
      // :A.BMP" is traced. An enabled button with neither key nor check state adds nothing.
      QVariant key = b->property(kValueKeyProperty);
      if (key.isValid())
        add(key.toString(),
            disabled ? "disabled" : Trace::quote(fromQt(b->text().mid(key.toString().size()))));
      else if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
        add(b->text(), disabled ? "disabled" : (b->isChecked() ? "1" : "0"));
      else if (disabled)
        add(b->text(), "disabled");
    } else if (isField(w)) {
      add(labelOf(dialog, w), disabled ? "disabled" : Trace::quote(fromQt(fieldText(w))));
    } else if (auto* table = qobject_cast<QTableView*>(w); table && table->model()) {
      // A grid: its active row (#0 for none), then every row's cells under the label and the
      // row number (and ",<column>" beyond the first column).
      QString label = labelOf(dialog, w);
      QModelIndex current = table->currentIndex();
      add(label,
          disabled ? "disabled" : "#" + std::to_string(current.isValid() ? current.row() + 1 : 0));
      // Model row 1 under label "L" becomes "L 2" for column 0 and "L 2,2" for column 1. The cells
      // are listed even when the table is disabled. isList accepts tables too, so this branch must
      // come before it.
      QAbstractItemModel* model = table->model();
      for (int r = 0; r < model->rowCount(table->rootIndex()); ++r)
        for (int c = 0; c < model->columnCount(table->rootIndex()); ++c)
          add(label + " " + QString::number(r + 1) + (c > 0 ? "," + QString::number(c + 1) : ""),
              Trace::quote(fromQt(model->index(r, c, table->rootIndex()).data().toString())));
    } else if (isList(w)) {
      add(labelOf(dialog, w), disabled ? "disabled" : Trace::quote(fromQt(listSelection(w))));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      QVariant key = l->property(kValueKeyProperty);
      if (key.isValid()) add(key.toString(), Trace::quote(fromQt(l->text())));
    }
  }
  return out;
}

int runDialog(QDialog& dialog) {
  applyDialogFont(dialog);
  fixDialogSize(dialog);
  orderTabsByPosition(dialog);
  Showing showing{&dialog, fromQt(dialog.windowTitle()), {}};
  // The button that closes the dialog is the last push button pressed, by the mouse, a key or
  // the input file.
  std::vector<QMetaObject::Connection> connections;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    connections.push_back(QObject::connect(
        b, &QAbstractButton::clicked, [&showing, b] { showing.closedBy = fromQt(b->text()); }));
  trace("dialog " + Trace::quote(showing.title) + " open");

  Automation& automation = detail::liveContext().automation();
  // Stays the result when the dialog is destroyed before its own can be read.
  int result = QDialog::Rejected;
  if (!automation.active()) {
    result = dialog.exec();
  } else {
    // exec() would block in its own event loop, so the dialog is only shown and the loop below
    // feeds it. Running events first lets it be laid out before labels are judged by position.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QApplication::processEvents();
    traceState(dialog);
    while (showing.dialog && dialog.isVisible()) {
      writeSnapshotOf(dialog);
      if (!automation.next()) {
        trace("input exhausted");
        if (auto& exhausted = exhaustedHandler()) exhausted();
        // The handler may have closed or destroyed the dialog itself, hence the second test.
        if (showing.dialog && dialog.isVisible()) {
          showing.closedBy.clear();
          dialog.reject();
        }
        break;
      }
      automation.waitForNextDue();
      InputAction action = automation.take();
      // Clicks by text, typing and choosing name a dialog's widgets, so unused ones are only
      // traced. Other refused actions may still concern the program.
      if (!deliverHere(showing, action)) {
        if (action.type == InputAction::Type::ClickText ||
            action.type == InputAction::Type::TypeText || action.type == InputAction::Type::Choose)
          trace("ignored " + Trace::quote(action.source));
        else
          automation.deliver(action);
      }
      // Lets queued work of the action finish, so that the trace and the loop's test see its
      // outcome.
      QApplication::processEvents();
      if (showing.dialog && dialog.isVisible()) traceState(dialog);
    }
    if (showing.dialog) result = dialog.result();
  }
  // The lambdas refer to the local showing; a button clicked after this function returns would
  // otherwise write into a dead object.
  for (auto& c : connections) QObject::disconnect(c);
  trace("dialog " + Trace::quote(showing.title) + " close -> " + Trace::quote(showing.closedBy));
  return result;
}

}  // namespace mobi::platform
