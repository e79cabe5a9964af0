#pragma once
// Platform-private: the owner-drawn picture button. Its face is the first picture, and the second
// one while the button is held down, copied unscaled from the picture's top left corner and cut
// to the button; a handle without a picture draws nothing. It draws no focus mark.

#include <QAbstractButton>

namespace mobi::platform {

class PictureButton : public QAbstractButton {
 public:
  PictureButton(int pictureUp, int pictureDown, QWidget* parent);

  int pictureUp() const { return m_up; }
  int pictureDown() const { return m_down; }
  // New faces, drawn at the next paint; the same ones leave the button as it is.
  void setPictures(int pictureUp, int pictureDown);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_up;
  int m_down;
};

}  // namespace mobi::platform
