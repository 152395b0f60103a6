// Saves a picture of one X11 window, given by its id, as PNG. The end-to-end
// scripts use it for their screenshots, since the test machine has no
// screenshot tool of its own.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: grab_window WINDOW_ID OUTPUT.png\n");
    return 2;
  }
  bool ok = false;
  const WId id = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!ok || !screen) return 2;
  const QPixmap picture = screen->grabWindow(id);
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
  return 0;
}
