#pragma once
// The editor's windows: the full-screen MDI frame (window 31) with its menu bar, toolbar and
// status line, and the sheet windows (1 to 20) with their scroll bars. What the user does in them
// becomes event records of the event queue, which the editor's main loop routes; only the
// pointer hints, the activation of a sheet window and its scroll bars are reported at once.

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/ui/command_table.h"
#include "platform/events.h"
#include "platform/pixel_image.h"

namespace mobi::editor {

// What the windows tell the editor directly.
struct FrameCallbacks {
  std::function<void(int slot)> activated;  // a sheet window became active
  std::function<void(int slot, bool vertical, int value)> scrolled;
  std::function<void(int slot)> resized;        // its client area changed size
  std::function<void(std::string hint)> hover;  // "" when the pointer left
  // Where the windows post what the user does: the queue of the editor's run.
  platform::EventQueue* events = nullptr;
};

// The client area of a sheet window: it shows the backing image the interpreter draws into.
class SheetCanvas : public QWidget {
 public:
  SheetCanvas(int slot, FrameCallbacks& callbacks, QWidget* parent);
  platform::PixelImage& image() { return m_image; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  int m_slot;
  FrameCallbacks& m_callbacks;
  platform::PixelImage m_image;
};

// A scroll bar's position counts steps of 2 pixels: positions 0 to 1000 for offsets 0 to 2000,
// a line being one position and a page ten.
inline constexpr int kScrollBarLimit = 1000;
inline constexpr int kPixelsPerScrollPosition = 2;
inline constexpr int kScrollBarPage = 10;

class SheetWindow : public QMdiSubWindow {
 public:
  SheetWindow(int slot, FrameCallbacks& callbacks);
  int slot() const { return m_slot; }
  SheetCanvas* canvas() { return m_canvas; }
  QScrollBar* bar(bool vertical) { return vertical ? m_vbar : m_hbar; }

 protected:
  void closeEvent(QCloseEvent*) override;

 private:
  int m_slot;
  FrameCallbacks& m_callbacks;
  SheetCanvas* m_canvas;
  QScrollBar* m_vbar;
  QScrollBar* m_hbar;
};

// A toolbar button of 24 x 22 pixels showing its normal or its pressed picture.
class ToolbarPictureButton : public QAbstractButton {
 public:
  ToolbarPictureButton(const ToolbarButton& button, FrameCallbacks& callbacks, QWidget* parent);
  const ToolbarButton& button() const { return m_button; }
  QSize sizeHint() const override { return {24, 22}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  ToolbarButton m_button;
  FrameCallbacks& m_callbacks;
  QPixmap m_normal;
  QPixmap m_pressed;
};

class FrameWindow : public QMainWindow {
 public:
  explicit FrameWindow(FrameCallbacks& callbacks);

  QMdiArea* mdi() { return m_mdi; }
  // The menu entries by row of the menu table (null for titles and separators) and the titles.
  QAction* rowAction(size_t row) { return m_rowActions[row]; }
  std::vector<ToolbarPictureButton*>& toolbar() { return m_buttons; }
  // Redraws the status line only when the text changes; returns whether it did.
  bool setStatusText(const std::string& cp1252);

  SheetWindow* openSheet(int slot, const std::string& title);
  SheetWindow* sheet(int slot);
  void closeSheet(int slot);

 protected:
  void closeEvent(QCloseEvent*) override;

 private:
  void buildMenu();
  void buildToolbar();

  FrameCallbacks& m_callbacks;
  QMdiArea* m_mdi;
  QLabel* m_status;
  std::string m_statusText;
  std::vector<QAction*> m_rowActions;
  std::vector<ToolbarPictureButton*> m_buttons;
  std::array<SheetWindow*, 21> m_sheets{};
};

// Posts a menu command into the event queue, as a menu entry or toolbar button does.
void postCommand(platform::EventQueue& events, Command command);

}  // namespace mobi::editor
