#pragma once
// Platform-private: a rectangle of a client area brought to the screen at once, its pixels
// copied from the window's backing image into the backing store of the top-level window and
// flushed from there. An animation that changes a small box fifty times a second costs a paint
// event, a painter and a pass of the event loop per step otherwise, several times what the
// pixels themselves cost.

class QImage;
class QRect;
class QWidget;

namespace mobi::platform {

// Copies `rect` (client coordinates) of `picture`, the image the client's paint event shows
// one to one, to the screen. False, with nothing done, where the client cannot be served so:
// it is not shown directly in a visible top-level window, a child widget covers part of the
// rectangle (its pixels lie in the same store), the store is no 32-bit image or the screen
// scales. The caller then asks for a repaint as usual.
bool flushStraight(QWidget& client, const QImage& picture, const QRect& rect);

}  // namespace mobi::platform
