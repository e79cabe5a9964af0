#pragma once
// Windows by number: the presentation window 30, the picture viewer 29, the sub-window 28 inside
// window 30, and windows the editor owns and lends us. Every window draws into its own backing
// image, the size of its client area; showing the window only copies that image to the screen.
// What the window system reports (clicks, keys, scroll bar actions, the close box, a window
// that must be drawn again) becomes event records in the event queue.
//
// Geometry follows the old metrics: a thin border of one pixel, a title bar of 19 pixels and
// scroll bars of 17 pixels make the difference between the outer size a window is opened with
// and its client area. A title bar is drawn by the window manager outside our widget.

#include <string>

#include "platform/pixel_image.h"

namespace mobi::platform {

enum class FrameKind { Popup, Caption };

inline constexpr int kBorderWidth = 1;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kScrollBarWidth = 17;

struct WindowSpec {
  // Outer geometry: screen pixels for top-level windows, client pixels of the parent for a child.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string title;  // Windows-1252
  FrameKind frame = FrameKind::Popup;
  bool scrollBars = false;   // both bars
  bool closeBox = false;     // system menu with close box
  bool sizable = false;      // sizing border with minimise and maximise boxes
  bool minimizeBox = false;  // a minimise box on a window of fixed size
  int parent = 0;            // 0: a top-level window; else the window whose client area holds it
};

// The screen size, taken once when it is first asked for.
Size screenSize();

// Opens window `number` (closing an open window of that number first) and shows it. False when
// the parent of a child window is not open.
bool openWindow(int number, const WindowSpec& spec);
void closeWindow(int number);
// Whether the window is open: one of ours, or a window lent by the editor.
bool windowOpen(int number);

// The backing image of a window (null when it is not open); its size is the client size.
PixelImage* windowImage(int number);
Size clientSize(int number);
// The window's outer rectangle (screen pixels, or client pixels of the parent).
Rect windowGeometry(int number);
// A point of the window's client area in screen coordinates (unchanged when it is not open).
Point clientToScreen(int number, Point point);
void setWindowTitle(int number, const std::string& title);
// Moves and resizes a child window, as the old MoveWindow did; the backing image follows.
void moveWindow(int number, const Rect& outer);
void setWindowVisible(int number, bool visible);

// The backing image changed: the screen is brought up to date at the next message processing.
void invalidateWindow(int number);
// Only a rectangle of the client area (window coordinates) changed.
void invalidateWindowRect(int number, const Rect& rect);
// A rectangle of the backing image changed and shall reach the screen now, without a pass of
// the event loop, as an animation's step needs; where that cannot be done the rectangle is
// invalidated.
void showWindowRect(int number, const Rect& rect);

// Scroll bars; windows without them ignore these.
bool hasScrollBars(int number);
void setScrollRange(int number, bool vertical, int low, int high);
void setScrollPosition(int number, bool vertical, int position);
int scrollPosition(int number, bool vertical);

// Destroys every child control of the window (child windows such as the sub-window stay).
void destroyChildControls(int number);

// Draws the window again in place of destroying its child controls first (the editor's sheet
// windows, drawn anew after every change): between the two calls each control or picture control
// that the new drawing makes with the same id, kind and place as one of the last drawing takes
// that one over and is only brought up to date, so that what stayed the same is neither made
// again nor flickers. The end destroys what the new drawing did not make again.
void beginRedraw(int number);
void endRedraw(int number);

class WindowRedraw {
 public:
  explicit WindowRedraw(int number) : m_number(number) { beginRedraw(number); }
  ~WindowRedraw() { endRedraw(m_number); }
  WindowRedraw(const WindowRedraw&) = delete;
  WindowRedraw& operator=(const WindowRedraw&) = delete;

 private:
  int m_number;
};

// A child control that shows a picture of its own at `rect` of the window's client area (the
// view a metafile is played into). With `reuse`, a picture control at exactly that rectangle
// is given the new picture instead of a second control being made.
void showPictureControl(int number, const Rect& rect, const PixelImage& picture, bool reuse);

// How many child controls the window holds (child windows such as the sub-window not counted).
int childControlCount(int number);

// Whether a mouse button is held down.
bool mouseButtonsDown();

// The editor lends one of its windows (registered in the window registry by the editor) with
// the backing image it shows; drawing commands may then draw into it. The image must outlive
// the loan.
void lendWindow(int number, PixelImage* image);
// Whether the window is one the editor lent: its owner repaints it, it asks for no repaint.
bool windowIsLent(int number);
void takeBackWindow(int number);

}  // namespace mobi::platform
