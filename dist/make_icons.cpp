// Writes the desktop icons from the program's own drawing code: one PNG per
// side length, named orvanta-<side>.png, into the directory given.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "dialogs/program_picture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <directory> <side>...\n", argv[0]);
    return 2;
  }
  const QDir directory(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const int side = QString::fromLatin1(argv[i]).toInt();
    const QString file = directory.filePath(QStringLiteral("orvanta-%1.png").arg(side));
    if (side <= 0 || !orvanta::ProgramIconImage(side).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
