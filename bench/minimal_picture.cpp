// The yardstick of the start-up measurement: the smallest Qt Widgets program that shows a picture
// file in a window and ends, as the player does with a script of one picture.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  QLabel window;
  window.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
  window.resize(640, 480);
  window.show();
  // Once the window has been shown and painted, the program ends.
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
