/*
 * Edits button, list and action-field records in modal dialogs and returns a complete new record,
 * or nothing when cancelled. The editors work on local copies and, once accepted, join a key, the
 * untouched leading fields of the old record and the new values with commas. Readers find values
 * by position, so each joined text must keep every field at its index. Actions are edited through
 * defineAction, which changes the local copy only when confirmed.
 */
#include "editor/ui/dialogs/button_dialogs.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/cp1252.h"
#include "editor/model/list_entry.h"
#include "editor/model/object_record.h"
#include "editor/model/record.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "platform/beep.h"
#include "platform/dialog_driver.h"
#include "platform/dialogs.h"

namespace mobi::editor {

namespace {

// A record that readRecord does not turn into a ButtonRecord gives a default one, so the editors
// then open with default values instead of failing.
ButtonRecord buttonOf(const std::string& record) {
  ObjectRecord read = readRecord(record);
  if (auto* button = std::get_if<ButtonRecord>(&read)) return *button;
  return {};
}

// A comma in a caption would split its field and shift every field after it.
bool captionRefused(const std::string& caption) {
  // True means refused, with the message already shown; the "&OK" handlers then leave the dialog
  // open with the caption as typed.
  if (caption.find(',') == std::string::npos) return false;
  platform::messageBox(platform::kIconStop,
                       fromUtf8("Die Beschriftung darf kein Komma enthalten!|"
                                "Bitte geben Sie sie ohne Komma ein."),
                       1, " &OK ");
  return true;
}

// The label of a picture button: the caption directly followed by the file name.
void showGraphic(QPushButton* button, const char* caption, const std::string& file) {
  button->setText(q(std::string(caption) + file));
}

}  // namespace

std::optional<std::string> editPushButton(QWidget* parent, const std::string& record,
                                          const ProjectSheets& sheets) {
  ButtonRecord button = buttonOf(record);
  // The buttons change these copies; they reach a record only in the return statement at the end.
  std::string graphic1 = button.graphic1, graphic2 = button.graphic2, action = button.action;

  QDialog dialog(parent);
  setUpDialog(dialog, "Schaltereigenschaften");
  auto* layout = new QVBoxLayout(&dialog);
  // The kind decides nothing but the key written at the end, BUTTON0 or BUTTON3. Caption, pictures
  // and action are written for both, so changing the kind loses none of them.
  auto* kindGroup = new QGroupBox(q("Schalterart"));
  auto* kindBox = new QHBoxLayout(kindGroup);
  auto* textKind = new QRadioButton(q("&Textschalter"));
  auto* pictureKind = new QRadioButton(q("&Grafikschalter"));
  (classifyRecord(record) == RecordKind::PushButton ? textKind : pictureKind)->setChecked(true);
  kindBox->addWidget(textKind);
  kindBox->addWidget(pictureKind);
  layout->addWidget(kindGroup);

  auto* contentGroup = new QGroupBox(q("Schalter-Inhalt"));
  auto* contentBox = new QVBoxLayout(contentGroup);
  auto* caption = new QLineEdit(q(button.caption));
  caption->setMinimumWidth(300);
  auto* first = plainButton("1.Grafik :");
  auto* second = plainButton("2.Grafik :");
  platform::setDialogValueKey(*first, "1.Grafik :");
  platform::setDialogValueKey(*second, "2.Grafik :");
  showGraphic(first, "1.Grafik :", graphic1);
  showGraphic(second, "2.Grafik :", graphic2);
  contentBox->addWidget(caption);
  contentBox->addWidget(first);
  contentBox->addWidget(second);
  layout->addWidget(contentGroup);

  auto* actionGroup = new QGroupBox(q("Schalter-Aktion"));
  auto* actionBox = new QVBoxLayout(actionGroup);
  auto* define = plainButton("Aktion definieren");
  actionBox->addWidget(define);
  layout->addWidget(actionGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", "Buttoneigenschaften");

  // A cancelled file dialog gives an empty name, and so removes the picture.
  auto pick = [](QPushButton* b, const char* label, std::string& graphic) {
    platform::FileDialogSpec spec{"Grafik", "*.BMP;*.DIP", "Grafik laden"};
    graphic = platform::chooseFile(spec);
    showGraphic(b, label, graphic);
  };
  QObject::connect(first, &QPushButton::clicked, [&] { pick(first, "1.Grafik :", graphic1); });
  QObject::connect(second, &QPushButton::clicked, [&] { pick(second, "2.Grafik :", graphic2); });
  // The result can be ignored, because a cancelled definition leaves action as it was.
  QObject::connect(define, &QPushButton::clicked, [&] { defineAction(&dialog, action, sheets); });
  QObject::connect(ok, &QPushButton::clicked, [&] {
    if (!captionRefused(cp(caption->text()))) dialog.accept();
  });
  if (platform::runDialog(dialog) != QDialog::Accepted) return std::nullopt;
  // Position, counted from 1: the old fields 1 to 4, the caption as 5, "system" as 6, 7 to 11
  // empty, the pictures as 12 and 13, the action as 14. One comma more or less would shift the
  // pictures and the action, and editActionField relies on the same place for the action.
  return std::string(textKind->isChecked() ? "BUTTON0=" : "BUTTON3=") + recordFields(record, 1, 4) +
         "," + cp(caption->text()) + ",system,,,,,," + graphic1 + "," + graphic2 + "," + action;
}

std::optional<std::string> editCheckOrRadioButton(QWidget* parent, const std::string& record) {
  ButtonRecord button = buttonOf(record);
  QDialog dialog(parent);
  setUpDialog(dialog, "Schaltereigenschaften");
  auto* layout = new QVBoxLayout(&dialog);
  auto* kindGroup = new QGroupBox(q("Schalterart"));
  auto* kindBox = new QHBoxLayout(kindGroup);
  // A check button record preselects this one; any other record opens as a radio button.
  auto* check = new QRadioButton(q("&Checkbox"));
  auto* radio = new QRadioButton(q("&Radiobutton"));
  (classifyRecord(record) == RecordKind::CheckButton ? check : radio)->setChecked(true);
  kindBox->addWidget(check);
  kindBox->addWidget(radio);
  layout->addWidget(kindGroup);
  auto* textGroup = new QGroupBox(q("Schalter-Text"));
  auto* textBox = new QVBoxLayout(textGroup);
  auto* caption = new QLineEdit(q(button.caption));
  caption->setMinimumWidth(300);
  textBox->addWidget(caption);
  layout->addWidget(textGroup);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", "Radio_eigenschaften");
  QObject::connect(ok, &QPushButton::clicked, [&] {
    if (!captionRefused(cp(caption->text()))) dialog.accept();
  });
  if (platform::runDialog(dialog) != QDialog::Accepted) return std::nullopt;
  // The same layout as a push button up to field 11, where the record ends: the five commas after
  // "system" leave 7 to 11 empty, and no pictures or action follow.
  return std::string(check->isChecked() ? "BUTTON1=" : "BUTTON2=") + recordFields(record, 1, 4) +
         "," + cp(caption->text()) + ",system,,,,,";
}

namespace {

// The right mouse button anywhere in the list dialog copies the selected entry's text into the
// field, as the old dialog did while it waited.
class RightButtonCopy : public QObject {
 public:
  // The entries are held by reference, so the filter sees every change made while the dialog is
  // open; list, field and entries must outlive it.
  RightButtonCopy(QListWidget* list, QLineEdit* field, const std::vector<ListEntry>& entries)
      : m_list(list), m_field(field), m_entries(entries) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The second test demands that no other button is held: a right press during a left drag
      // goes on to the widget as usual.
      if (mouse->button() == Qt::RightButton && mouse->buttons() == Qt::RightButton) {
        // The current row is enough here, selected or not, unlike selectedRow in editListBox. It
        // is -1 in a list without a current entry, hence the range check.
        int row = m_list->currentRow();
        if (row >= 0 && row < static_cast<int>(m_entries.size()))
          m_field->setText(q(m_entries[row].text));
        // Ends the handling of this press, so the widget under the pointer does not receive it.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QListWidget* m_list;
  QLineEdit* m_field;
  const std::vector<ListEntry>& m_entries;
};

}  // namespace

// The vector is the truth and the list widget only its picture. Each change is made in entries and
// followed by rebuild, which keeps row numbers and vector indexes equal.
std::optional<std::string> editListBox(QWidget* parent, const std::string& record,
                                       const ProjectSheets& sheets) {
  std::vector<ListEntry> entries = readListEntries(record);
  // Entries beyond the limit are dropped on opening, so a confirmed dialog writes at most
  // kMaxListEntries of them.
  if (entries.size() > static_cast<size_t>(kMaxListEntries)) entries.resize(kMaxListEntries);

  QDialog dialog(parent);
  setUpDialog(dialog, "Eigenschaften");
  auto* layout = new QVBoxLayout(&dialog);
  auto* group = new QGroupBox(q("Inhalt"));
  auto* groupBox = new QHBoxLayout(group);
  auto* left = new QVBoxLayout;
  auto* list = new QListWidget;
  list->setMinimumSize(260, 180);
  auto* field = new QLineEdit;
  left->addWidget(list);
  left->addWidget(field);
  groupBox->addLayout(left);
  auto* right = new QVBoxLayout;
  auto* add = plainButton("&hinzufügen");
  auto* insert = plainButton("&einfügen");
  auto* remove = plainButton("&löschen");
  auto* define = plainButton("A&ktiondef.");
  auto* change = plainButton("&ändern");
  auto* up = plainButton("<");
  auto* down = plainButton(">");
  for (QPushButton* b : {add, insert, remove, define, change}) right->addWidget(b);
  auto* moves = new QHBoxLayout;
  moves->addWidget(up);
  moves->addWidget(down);
  right->addLayout(moves);
  right->addStretch();
  groupBox->addLayout(right);
  layout->addWidget(group);
  QPushButton* ok = addConfirmRow(dialog, layout, "&OK", "Listbox_eigenschaften");
  // The list is named by its group's caption, the field below it by "Eintrag".
  platform::setDialogLabel(*list, "Inhalt");
  platform::setDialogLabel(*field, "Eintrag");

  // Clearing the list loses the selection, so the caller names the row to select afterwards, or -1
  // for none.
  auto rebuild = [&](int selected) {
    list->clear();
    for (const ListEntry& e : entries) list->addItem(q(e.text));
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
  };
  rebuild(-1);
  // Gives -1 unless an entry is really selected: a list can have a current row without showing it
  // as selected, and the buttons must not act on that one.
  auto selectedRow = [&] {
    int row = list->currentRow();
    bool valid = row >= 0 && row < static_cast<int>(entries.size()) && list->currentItem() &&
                 list->currentItem()->isSelected();
    return valid ? row : -1;
  };
  auto addAt = [&](bool before) {
    std::string text = trimmed(cp(field->text()));
    if (text.empty()) return;
    if (entries.size() >= static_cast<size_t>(kMaxListEntries)) {
      // The old dialog did not guard its limit; here the list stops taking entries.
      platform::beep();
      return;
    }
    int row = selectedRow();
    // With A and B in the list and B selected, inserting X gives A, X, B. Without a selection
    // "&einfügen" appends just as "&hinzufügen" does, giving A, B, X.
    if (before && row >= 0)
      entries.insert(entries.begin() + row, ListEntry{text, ""});
    else
      entries.push_back(ListEntry{text, ""});
    rebuild(-1);
    // Emptying the field and returning the focus to it lets the author type one entry after
    // another.
    field->clear();
    field->setFocus();
  };
  QObject::connect(add, &QPushButton::clicked, [&] { addAt(false); });
  QObject::connect(insert, &QPushButton::clicked, [&] { addAt(true); });
  QObject::connect(remove, &QPushButton::clicked, [&] {
    int row = selectedRow();
    if (row < 0) return;
    entries.erase(entries.begin() + row);
    rebuild(-1);
  });
  QObject::connect(change, &QPushButton::clicked, [&] {
    int row = selectedRow();
    // Trimming serves only to test for an empty text; the entry takes the text as typed, blanks
    // included, and keeps its action.
    std::string text = cp(field->text());
    if (row < 0 || trimmed(text).empty()) return;
    entries[row].text = text;
    rebuild(row);
    field->clear();
  });
  QObject::connect(define, &QPushButton::clicked, [&] {
    int row = selectedRow();
    if (row < 0) return;
    // Edits the entry's action in place. On cancel it stays as it was, and the rebuild just
    // selects the same row again.
    defineAction(&dialog, entries[row].action, sheets);
    rebuild(row);
  });
  QObject::connect(up, &QPushButton::clicked, [&] {
    int row = selectedRow();
    // Stops both without a selection (-1) and at row 0, which has nothing above it to change
    // places with.
    if (row <= 0) return;
    std::swap(entries[row], entries[row - 1]);
    rebuild(row - 1);
  });
  QObject::connect(down, &QPushButton::clicked, [&] {
    int row = selectedRow();
    // The last row has no successor: with 3 entries row 2 stops here, since 2 + 1 reaches the
    // size.
    if (row < 0 || row + 1 >= static_cast<int>(entries.size())) return;
    // Whole entries change places, so each text takes its action along.
    std::swap(entries[row], entries[row + 1]);
    rebuild(row + 1);
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  RightButtonCopy copy(list, field, entries);
  // findChildren sees only widgets that exist already, so this has to follow the building of the
  // dialog. It also reaches inner widgets such as the list's viewport, which is where clicks on
  // the entries arrive.
  for (QWidget* w : dialog.findChildren<QWidget*>()) w->installEventFilter(&copy);
  dialog.installEventFilter(&copy);

  if (platform::runDialog(dialog) != QDialog::Accepted) return std::nullopt;
  size_t eq = record.find('=');
  // The key is taken over with its "=", so "X=1,2" gives "X=" and the record keeps its kind. A
  // record without "=" serves as the key as a whole.
  std::string key = eq == std::string::npos ? record : record.substr(0, eq + 1);
  // Fields 1 to 11 are carried over and the entries follow. No comma is added in between, unlike
  // in the other editors, so writeListEntries has to bring its own.
  return key + recordFields(record, 1, 11) + writeListEntries(entries);
}

std::optional<std::string> editActionField(QWidget* parent, const std::string& record,
                                           const ProjectSheets& sheets) {
  // The action is all that can be edited here, so the action definition opens directly without a
  // dialog around it.
  std::string action = buttonOf(record).action;
  if (!defineAction(parent, action, sheets)) return std::nullopt;
  // Fields 1 to 13 stay as they were and the new action becomes field 14, the place where
  // editPushButton writes it too.
  return "BUTTON6=" + recordFields(record, 1, 13) + "," + action;
}

}  // namespace mobi::editor
