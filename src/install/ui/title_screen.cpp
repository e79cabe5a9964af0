#include "install/ui/title_screen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/busy_cursor.h"
#include "platform/font.h"
#include "platform/font_qt.h"

namespace mobi::install::ui {

namespace {

constexpr int kBand = 16;

// One title line: two dark-grey shadows down and to the left, then the red text. The points
// are the top left corners of the text.
void drawTitleLine(QPainter& painter, int width, int top, int shadowTop1, int shadowTop2,
                   int fontHeight, const std::string& text) {
  platform::FontDescription description;
  description.face = "Arial";
  description.height = fontHeight;
  description.italic = true;
  platform::Font font = platform::Font::create(description);
  const QFont& qfont = platform::qFont(font);
  painter.setFont(qfont);
  const int ascent = font.metrics().ascent;
  const int x = static_cast<int>(width * 0.5 - font.textWidth(text) * 0.5);
  const QString shown = platform::qStringFromCp1252(text);
  painter.setPen(QColor(55, 55, 55));
  painter.drawText(x - 5, shadowTop1 + ascent, shown);
  painter.drawText(x - 8, shadowTop2 + ascent, shown);
  painter.setPen(QColor(255, 0, 0));
  painter.drawText(x, top + ascent, shown);
}

}  // namespace

void drawTitleScreen(QPainter& painter, int width, int height, const TitleLines& lines) {
  // Bands of 16 pixels, each a line 16 pixels thick centred on y + 1, from full blue at the top
  // to a darker blue at the bottom.
  const double step = 255.0 / (height + kBand);
  for (int y = 0; y <= height + kBand; y += kBand) {
    int blue = static_cast<int>(std::clamp(255.0 - y * step * 0.7, 0.0, 255.0));
    painter.fillRect(0, y + 1 - kBand / 2, width, kBand, QColor(0, 0, blue));
  }
  drawTitleLine(painter, width, 15, 20, 23, height / lines.divisor1, lines.line1);
  const int top2 = height / 8;
  drawTitleLine(painter, width, top2, top2 + 5, top2 + 8, height / lines.divisor2, lines.line2);
}

TitleScreen::TitleScreen(TitleLines lines) : m_lines(std::move(lines)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleScreen::showOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) setGeometry(screen->geometry());
  show();
}

void TitleScreen::paintEvent(QPaintEvent*) {
  platform::BusyCursor busy;
  QPainter painter(this);
  drawTitleScreen(painter, width(), height(), m_lines);
}

}  // namespace mobi::install::ui
