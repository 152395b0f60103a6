// Prints the contrast ratio (WCAG) between what is drawn in a rectangle of a
// PNG and its background: the commonest colour there is the background, the
// colour farthest from it the ink. The end-to-end scripts check texts on
// their screenshots with it.
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/contrast.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: ink_contrast PICTURE.png LEFT TOP WIDTH HEIGHT\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                           .copy(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (image.isNull()) return 2;
  std::printf("%.2f\n", orvanta::testing::InkContrast(image));
  return 0;
}
