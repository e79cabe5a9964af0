#pragma once
// What the interpreter keeps of its windows: the drawing contexts of the main window (window 30,
// or the editor's sheet window in the edit view) and of the sub-window, the content sizes that
// the scroll ranges come from, the sub-window's size, the font made by SCHRIFT(, the logical
// palette and the pictures of the run. The presentation window's scroll offsets live in
// InterpreterState; everything of the sub-window is in subWindow.

#include <cstdint>
#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/pixel_image.h"
#include "player/picture_table.h"
#include "player/sub_window_state.h"

namespace mobi::player {

class WindowState {
 public:
  WindowState();
  ~WindowState();
  WindowState(const WindowState&) = delete;
  WindowState& operator=(const WindowState&) = delete;

  // The run starts with no window, no pictures and no font of its own.
  void resetForRun();

  // --- drawing contexts
  // A fresh drawing context on the main window's backing image (after the window was opened).
  void bindMain(int window);
  // A fresh drawing context on the sub-window's backing image.
  void bindSub();
  void dropSub();
  void dropMain();
  bool hasMain() const { return m_main != nullptr; }
  int mainWindow() const { return m_mainWindow; }

  // The main window's context, the sub-window's, and the one drawing goes to now (the
  // sub-window's while it is the target); each call also tells the window that its picture is
  // changing. Without a window, drawing lands in a scratch image nobody sees.
  platform::Canvas& main();
  platform::Canvas& sub();
  platform::Canvas& target() { return subWindow.isTarget ? sub() : main(); }
  // The same context for drawing that stays inside a rectangle which the caller brings to the
  // screen itself with showTarget(): the window is not told that the rest of its picture
  // changes, as an animation of a small box needs.
  platform::Canvas& targetWithin();
  // Brings a rectangle (window coordinates) of the target's picture to the screen now.
  void showTarget(const platform::Rect& changed);
  // The window number the target draws into.
  int targetWindow() const;

  // Widens the content size of the target so that its scroll ranges cover the rectangle.
  void extendContent(int x1, int y1, int x2, int y2);

  // --- sizes
  // The client size of the main window, taken when it is made current.
  int clientWidth = 0;
  int clientHeight = 0;
  // Largest right and bottom coordinates drawn since the window was last cleared.
  int32_t contentWidth = 1;
  int32_t contentHeight = 1;
  SubWindowState subWindow;
  // Whether window 30 was opened with scroll bars.
  bool scrollBars = false;
  // A paint block or a sub-window refresh is being replayed.
  bool replaying = false;

  // --- fonts, palette, pictures
  platform::Font schriftFont;  // the font of the last SCHRIFT(
  bool hasSchriftFont = false;
  platform::LogicalPalette palette;
  PictureTable pictures;

 private:
  void touch(int window);

  std::unique_ptr<platform::Canvas> m_main;
  std::unique_ptr<platform::Canvas> m_sub;
  int m_mainWindow = 0;
  platform::PixelImage m_scratch;
  std::unique_ptr<platform::Canvas> m_scratchCanvas;
};

}  // namespace mobi::player
