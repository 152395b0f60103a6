// Writes a picture, or a rectangle of it, enlarged and in grey: the form in
// which OCR reads small screen text reliably.
// usage: enlarge IN.png OUT.png FACTOR [LEFT TOP WIDTH HEIGHT]
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4 && argc != 8) {
    std::fprintf(stderr, "usage: enlarge IN.png OUT.png FACTOR [LEFT TOP WIDTH HEIGHT]\n");
    return 2;
  }
  QImage image(QString::fromLocal8Bit(argv[1]));
  if (argc == 8) image = image.copy(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
  // A picture taken at a scale factor is enlarged by less, to the same size.
  const double factor = std::atof(argv[3]);
  if (image.isNull() || !(factor >= 1)) return 2;
  const QImage large =
      image.convertToFormat(QImage::Format_Grayscale8)
          .scaled((QSizeF(image.size()) * factor).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return large.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
