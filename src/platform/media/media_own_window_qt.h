#pragma once
// The service's own window, where an animation or video plays when the player gives it no
// window of its own (window handle 0). It keeps its picture in a backing image, as every window
// of the system does, and paints only from there.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/media/media_window_host.h"

namespace mobi::platform {

class MediaOwnWindow : public QWidget {
 public:
  MediaOwnWindow(int64_t handle, const QString& title, std::function<void()> onClose);
  int64_t handle() const { return m_handle; }
  void drawFrame(const MediaRect& rect, const MediaFrame& frame);
  void clear();
  // Grows the client area so that the rectangle fits, until the owner has placed the window.
  void fitTo(const MediaRect& rect);
  void place(int x, int y, int outerWidth, int outerHeight);
  bool placed() const { return m_placed; }
  const QImage& image() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int64_t m_handle;
  bool m_placed = false;
  QImage m_image;
  std::function<void()> m_onClose;
};

}  // namespace mobi::platform
