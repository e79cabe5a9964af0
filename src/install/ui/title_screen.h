#pragma once
// The full-screen title picture behind the installer's dialog: blue bands fading downwards and
// two centred italic title lines with their shadows.

#include <QWidget>
#include <string>

class QPainter;

namespace mobi::install::ui {

struct TitleLines {
  std::string line1;  // Windows-1252
  std::string line2;
  int divisor1 = 10;  // the lines are H / divisor high (H = screen height)
  int divisor2 = 15;
};

// Paints the title picture for a screen of width x height pixels.
void drawTitleScreen(QPainter& painter, int width, int height, const TitleLines& lines);

class TitleScreen : public QWidget {
 public:
  explicit TitleScreen(TitleLines lines);
  // Covers the whole screen.
  void showOnScreen();
  const TitleLines& lines() const { return m_lines; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TitleLines m_lines;
};

}  // namespace mobi::install::ui
