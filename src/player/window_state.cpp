/*
 * Hands out the canvas drawing goes to, the main window's or the sub-window's as
 * subWindow.isTarget says, with a 1 x 1 scratch canvas standing in while none is bound. bindMain()
 * and bindSub() take the window's backing image, so the window must be open first. main() and
 * sub() invalidate the whole window at each call, while targetWithin() leaves the screen to
 * showTarget().
 */
#include "player/window_state.h"

#include <algorithm>

#include "platform/window.h"
#include "platform/window_registry.h"

namespace mobi::player {

// The scratch canvas is built on m_scratch, which must stay declared before it.
WindowState::WindowState()
    : m_scratch(1, 1), m_scratchCanvas(std::make_unique<platform::Canvas>(m_scratch)) {}

WindowState::~WindowState() = default;

void WindowState::resetForRun() {
  m_main.reset();
  m_sub.reset();
  m_mainWindow = 0;
  clientWidth = clientHeight = 0;
  contentWidth = contentHeight = 1;
  subWindow.resetSizes();
  scrollBars = false;
  replaying = false;
  schriftFont = platform::Font();
  hasSchriftFont = false;
  palette = platform::LogicalPalette();
  pictures.clear();
}

// The number is kept even when the window has no image; hasMain() is then false and drawing lands
// in the scratch canvas.
void WindowState::bindMain(int window) {
  m_main.reset();
  m_mainWindow = window;
  if (platform::PixelImage* image = platform::windowImage(window))
    m_main = std::make_unique<platform::Canvas>(*image);
}

void WindowState::bindSub() {
  m_sub.reset();
  if (platform::PixelImage* image = platform::windowImage(platform::kSubWindow))
    m_sub = std::make_unique<platform::Canvas>(*image);
}

void WindowState::dropSub() { m_sub.reset(); }

void WindowState::dropMain() {
  m_main.reset();
  m_mainWindow = 0;
}

void WindowState::touch(int window) { platform::invalidateWindow(window); }

platform::Canvas& WindowState::targetWithin() {
  std::unique_ptr<platform::Canvas>& canvas = subWindow.isTarget ? m_sub : m_main;
  return canvas ? *canvas : *m_scratchCanvas;
}

void WindowState::showTarget(const platform::Rect& changed) {
  if (subWindow.isTarget ? m_sub : m_main) platform::showWindowRect(targetWindow(), changed);
}

platform::Canvas& WindowState::main() {
  if (!m_main) return *m_scratchCanvas;
  touch(m_mainWindow);
  return *m_main;
}

platform::Canvas& WindowState::sub() {
  if (!m_sub) return *m_scratchCanvas;
  touch(platform::kSubWindow);
  return *m_sub;
}

int WindowState::targetWindow() const {
  return subWindow.isTarget ? platform::kSubWindow : m_mainWindow;
}

void WindowState::extendContent(int x1, int y1, int x2, int y2) {
  int32_t& width = subWindow.isTarget ? subWindow.contentWidth : contentWidth;
  int32_t& height = subWindow.isTarget ? subWindow.contentHeight : contentHeight;
  // Sizes only grow here, and the corners may come in either order: width 100 with x1 = 150 and x2
  // = 120 becomes 150.
  width = std::max({width, x1, x2});
  height = std::max({height, y1, y2});
}

}  // namespace mobi::player
