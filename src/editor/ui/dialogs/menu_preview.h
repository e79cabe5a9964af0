#pragma once
// The small picture of the presentation's menu bar beside the menu designer's grid: the titles
// as the player shows them, and the pull-down menu of the title that holds the active row.

#include <QWidget>
#include <vector>

#include "platform/menu_bar.h"

namespace mobi::editor {

class MenuPreview : public QWidget {
 public:
  explicit MenuPreview(QWidget* parent = nullptr);
  // The player's layout of the menu, and the slot of the active row (-1 for none): its title
  // opens, and the row shows highlighted.
  void setMenu(std::vector<platform::MenuEntry> layout, int activeSlot);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<platform::MenuEntry> m_layout;
  int m_activeSlot = -1;
};

}  // namespace mobi::editor
