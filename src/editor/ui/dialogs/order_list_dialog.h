#pragma once
// What the project window and the run-order dialog share: a list of records the author moves
// with "&erste Pos.", "&letzte Pos.", "&<  (eins hoch)" and "&> (eins runter)", a group
// "Befehle" for the dialog's own buttons, and the confirm row.

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QListWidget;
class QPushButton;

namespace mobi::editor {

class OrderListDialog {
 public:
  // items are the records the list shows and the moves reorder; text gives a row's line.
  OrderListDialog(QWidget* parent, std::string_view title, std::string_view listLabel,
                  std::string_view keyword, std::vector<std::string>& items,
                  std::function<std::string(const std::string&)> text);

  QDialog& dialog() { return m_dialog; }
  // Adds a button (UTF-8 caption) to the group "Befehle".
  QPushButton* addCommand(const char* utf8);
  // The selected row, -1 for none.
  int selectedRow() const;
  // Shows the items again with the row selected (-1: none).
  void showItems(int selected);
  // Runs the dialog; true on "&OK".
  bool run();

 private:
  void move(int (*how)(std::vector<std::string>&, int));

  QDialog m_dialog;
  std::vector<std::string>& m_items;
  std::function<std::string(const std::string&)> m_text;
  QListWidget* m_list = nullptr;
  QBoxLayout* m_commands = nullptr;
};

}  // namespace mobi::editor
