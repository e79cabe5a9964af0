/*
 * Runs the menu designer as a modal window around a MenuDesigner, which does the editing on an
 * abstract grid that is adapted here to a Qt table. Button presses call the designer, which
 * changes the table through the adapter; the preview is then rebuilt from the designer's rows.
 * Edits made directly in the table reach the preview through its signals. Handlers that touch the
 * designer are wrapped so that an exception closes the dialog first and travels on afterwards. The
 * run ends in exactly one of the designer's ok, cancel or fail, unless ok itself throws, when fail
 * follows.
 */
#include "editor/ui/dialogs/menu_designer_dialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <exception>

#include "common/cp1252.h"
#include "editor/edit/menu_designer.h"
#include "editor/ui/dialogs/dialog_support.h"
#include "editor/ui/dialogs/menu_preview.h"
#include "platform/beep.h"
#include "platform/dialog_driver.h"
#include "platform/help.h"
#include "platform/menu_bar.h"

namespace mobi::editor {

namespace {

constexpr int kPreviewWidth = 190;

// The designer's grid on Qt's table: grid row r is table row r - 1, grid column c table
// column c - 1; row 0 is the column header, column 0 the row headers, which stay hidden while
// they are a pixel wide.
class TableMenuGrid : public MenuGrid {
 public:
  explicit TableMenuGrid(QTableWidget& table) : m_table(table) {}

  void setColumnCount(int columns) override { m_table.setColumnCount(std::max(columns, 0)); }

  // A negative count changes nothing and only asks for the present number of rows.
  int setRowCount(int rows) override {
    if (rows >= 0) m_table.setRowCount(rows);
    return m_table.rowCount();
  }

  // Column 0 has no width of its own on the table: a width above 1 shows the row headers, anything
  // less hides them. Other columns move down by one, so grid column 1 sets table column 0.
  void setColumnWidth(int column, int width) override {
    if (column == 0)
      m_table.verticalHeader()->setVisible(width > 1);
    else if (column <= m_table.columnCount())
      m_table.setColumnWidth(column - 1, width);
  }

  void setText(int column, int row, std::string_view text) override {
    // The upper bounds are inclusive because the grid counts from 1: with one column and five
    // rows, cell (1, 5) is valid and lands in table row 4, column 0.
    if (column < 0 || row < 0 || column > m_table.columnCount() || row > m_table.rowCount()) return;
    if (row == 0 || column == 0) {
      // The corner cell has no place on the table.
      if (row == 0 && column > 0)
        m_table.setHorizontalHeaderItem(column - 1, new QTableWidgetItem(q(text)));
      else if (column == 0 && row > 0)
        m_table.setVerticalHeaderItem(row - 1, new QTableWidgetItem(q(text)));
      return;
    }
    // A cell never written to has no item yet; the table takes ownership of the one made for it.
    QTableWidgetItem* item = m_table.item(row - 1, column - 1);
    if (item)
      item->setText(q(text));
    else
      m_table.setItem(row - 1, column - 1, new QTableWidgetItem(q(text)));
  }

  std::string text(int column, int row, size_t bufferSize) const override {
    const QTableWidgetItem* item = nullptr;
    if (column < 0 || row < 0 || column > m_table.columnCount() || row > m_table.rowCount())
      return {};
    if (row == 0)
      item = column > 0 ? m_table.horizontalHeaderItem(column - 1) : nullptr;
    else if (column == 0)
      item = m_table.verticalHeaderItem(row - 1);
    else
      item = m_table.item(row - 1, column - 1);
    // The cut is made after the conversion, so bufferSize counts Windows-1252 bytes, one to a
    // character. A cell without an item reads as empty.
    return item ? cp(item->text()).substr(0, bufferSize) : std::string();
  }

  int activate(int column, int row) override {
    // Passing kActiveCellQuery for both values only asks. A position outside the table, headers
    // included, moves nothing either, and the answer is still the cell that is current.
    if ((column != kActiveCellQuery || row != kActiveCellQuery) && column >= 1 &&
        column <= m_table.columnCount() && row >= 1 && row <= m_table.rowCount())
      m_table.setCurrentCell(row - 1, column - 1);
    QModelIndex current = m_table.currentIndex();
    // Packed in the grid's counting: table row 2, column 0 is reported as column 1, row 3. Zero
    // means that no cell is current.
    return current.isValid() ? packActiveCell(current.column() + 1, current.row() + 1) : 0;
  }

 private:
  QTableWidget& m_table;
};

// The text field and the cells take what a row can hold: no "{" and no "}|", and typing stops
// where a row's text ends.
class RowTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Answering Invalid rather than Intermediate makes the field refuse the keystroke or the pasted
  // text at once, so a forbidden text never stands in it, not even for a moment.
  State validate(QString& input, int&) const override {
    return isMenuRowText(cp(input)) ? Acceptable : Invalid;
  }
};

// The length limit stops typing at the end of a row's text, and the validator judges the content.
// The field owns its validator and deletes it with itself.
void limitToRowText(QLineEdit& field) {
  field.setMaxLength(static_cast<int>(kMenuRowTextLimit));
  field.setValidator(new RowTextValidator(&field));
}

// A cell gets a fresh editor whenever editing starts, so the row text limits have to be set here,
// each time one is created, and cannot be set once on the table.
class RowTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // Editors that are not line edits give null and pass through unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) limitToRowText(*line);
    return editor;
  }
};

QTableWidget* makeGrid(QDialog& dialog) {
  auto* table = new QTableWidget(&dialog);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // The table does not take ownership of a delegate; being its child is what gets this one
  // deleted.
  table->setItemDelegate(new RowTextDelegate(table));
  table->setWordWrap(false);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setHighlightSections(false);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  platform::setDialogLabel(*table, "&Grid");
  return table;
}

// Relies on the dialog's size being fixed already, since it runs before the dialog is shown. On a
// screen 1920 wide, a dialog of 600 would start at x = 959 - 300 = 659. Without a screen the
// placement is left to Qt.
void centreOnScreen(QDialog& dialog, QWidget* parent) {
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->geometry();
  dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

}  // namespace

void runMenuDesigner(QWidget* parent, SheetModel& model, const ProjectSheets& sheets,
                     const ActionDefiner& define) {
  QDialog dialog(parent);
  setUpDialog(dialog, designerTitle());
  dialog.setFixedSize(kDesignerWidth, kDesignerHeight);
  auto* layout = new QVBoxLayout(&dialog);

  // The grid fills the upper part; the preview of the menu bar stands beside it.
  auto* top = new QHBoxLayout;
  QTableWidget* table = makeGrid(dialog);
  top->addWidget(table, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(q("Vorschau:")));
  auto* preview = new MenuPreview;
  preview->setFixedWidth(kPreviewWidth);
  preview->setFont(table->font());
  side->addWidget(preview, 1);
  top->addLayout(side);
  layout->addLayout(top, 1);

  auto* nameRow = new QHBoxLayout;
  auto* nameLabel = new QLabel(q("Bezeichnung:"));
  auto* name = new QLineEdit;
  limitToRowText(*name);
  nameLabel->setBuddy(name);
  nameRow->addWidget(nameLabel);
  nameRow->addWidget(name, 1);
  layout->addLayout(nameRow);

  auto* moves = new QHBoxLayout;
  QPushButton* toTitle = plainButton("<");
  QPushButton* toEntry = plainButton(">");
  QPushButton* up = plainButton("hoch");
  QPushButton* down = plainButton("runter");
  QPushButton* add = plainButton("hinzufügen");
  QPushButton* insert = plainButton("einfügen");
  QPushButton* remove = plainButton("löschen");
  for (QPushButton* b : {toTitle, toEntry}) b->setFixedWidth(36);
  for (QPushButton* b : {toTitle, toEntry, up, down, add, insert, remove}) moves->addWidget(b);
  moves->addStretch();
  layout->addLayout(moves);

  // No button is the default: Return in the text field or a cell must not close the designer.
  auto* bottom = new QHBoxLayout;
  QPushButton* defineButton = plainButton("Aktion definieren");
  QPushButton* ok = plainButton("OK");
  QPushButton* help = plainButton("Hilfe");
  QPushButton* cancel = plainButton("Abbruch");
  bottom->addWidget(defineButton);
  bottom->addStretch();
  for (QPushButton* b : {ok, help, cancel}) {
    b->setMinimumWidth(80);
    bottom->addWidget(b);
  }
  layout->addLayout(bottom);

  TableMenuGrid grid(*table);
  MenuDesigner designer(model, grid);
  // The one column fills the table, which shares the window's width with the preview.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  // Rows count from 1 and slotOfRow from 0, so active row 3 reads slotOfRow[2]. With no active row
  // the slot is -1. The slots' texts pass through the platform's menu layout before the preview
  // gets them.
  auto refresh = [&] {
    MenuSlots placed = menuSlots(designer.rows());
    int row = designer.activeRow();
    int activeSlot = row > 0 ? placed.slotOfRow[static_cast<size_t>(row) - 1] : -1;
    preview->setMenu(
        platform::menuLayout(placed.texts.data(), static_cast<int>(placed.texts.size())),
        activeSlot);
  };

  // Whatever fails inside the designer closes it; the failure goes on once it is closed.
  std::exception_ptr failure;
  // Qt does not support exceptions leaving a slot, so the wrapper stores the exception and rejects
  // the dialog instead. It keeps its own copy of the body, because the handler runs long after
  // this call.
  auto guarded = [&failure, &dialog](std::function<void()> body) {
    return [&failure, &dialog, body] {
      // After the first failure the designer is left alone: signals still arriving while the
      // dialog closes must not work on a half-done state or replace the stored exception.
      if (failure) return;
      try {
        body();
      } catch (...) {
        failure = std::current_exception();
        dialog.reject();
      }
    };
  };
  // The operation is copied into the handler, as the parameter is gone when the button is clicked;
  // the other captures are locals of the whole run.
  auto press = [&](QPushButton* button, std::function<DesignerResult()> operation) {
    QObject::connect(button, &QPushButton::clicked, guarded([&, operation] {
                       DesignerResult result;
                       {
                         // The preview follows once, after the whole operation.
                         QSignalBlocker quiet(table);
                         // The blocker silences only the table's own signals, so itemChanged and
                         // currentCellChanged do not refresh in the middle of a move. It ends with
                         // the inner block, also when the operation throws.
                         result = operation();
                       }
                       if (result == DesignerResult::Beep) platform::beep();
                       refresh();
                     }));
  };
  press(toTitle, [&] { return designer.left(); });
  press(toEntry, [&] { return designer.right(); });
  press(up, [&] { return designer.up(); });
  press(down, [&] { return designer.down(); });
  press(add, [&] { return designer.add(cp(name->text())); });
  press(insert, [&] { return designer.insert(cp(name->text())); });
  press(remove, [&] { return designer.remove(); });
  QObject::connect(defineButton, &QPushButton::clicked, guarded([&] {
                     // The definition works on a copy of the action, which goes back to the
                     // designer only when confirmed. No value means there is no action to define.
                     std::optional<std::string> action = designer.actionToDefine();
                     if (!action) return;
                     bool confirmed =
                         define ? define(&dialog, *action) : defineAction(&dialog, *action, sheets);
                     if (confirmed) designer.setAction(*action);
                   }));
  QObject::connect(ok, &QPushButton::clicked, guarded([&] {
                     // Comes before accept, so that if it throws, the wrapper rejects the dialog
                     // and the failure path below is taken.
                     designer.ok();
                     dialog.accept();
                   }));
  QObject::connect(help, &QPushButton::clicked,
                   [] { platform::openHelp(editorHelpFile(), kDesignerHelp); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Texts typed into the cells and another active row show in the preview at once.
  QObject::connect(table, &QTableWidget::itemChanged, guarded(refresh));
  QObject::connect(table, &QTableWidget::currentCellChanged, guarded(refresh));

  refresh();
  name->setFocus();
  centreOnScreen(dialog, parent);
  int result = QDialog::Rejected;
  try {
    result = platform::runDialog(dialog);
  } catch (...) {
    // Covers what is thrown while the dialog runs but outside the wrapped handlers, so that it
    // takes the same way out.
    failure = std::current_exception();
  }
  // The event loop has ended here, so the exception can be thrown on. Rethrowing also skips the
  // cancel below, which would otherwise follow fail.
  if (failure) {
    designer.fail();
    std::rethrow_exception(failure);
  }
  // "Abbruch", Escape and the close box; after "OK" nothing is left to do.
  if (result != QDialog::Accepted) designer.cancel();
}

}  // namespace mobi::editor
