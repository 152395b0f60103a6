// Prints, left to right, where ink crosses one row of a picture: the first
// and last column of each run of pixels that stand out from the row's
// background (its commonest grey) by more than a few levels, one run a line.
// usage: ink_runs PICTURE.png ROW
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: ink_runs PICTURE.png ROW\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_Grayscale8);
  const int row = std::atoi(argv[2]);
  if (image.isNull() || row < 0 || row >= image.height()) return 2;
  const uchar* line = image.constScanLine(row);
  std::map<int, int> counts;
  for (int x = 0; x < image.width(); ++x) ++counts[line[x]];
  int background = 0;
  for (const auto& [grey, count] : counts)
    if (count > counts[background]) background = grey;
  int start = -1;
  for (int x = 0; x <= image.width(); ++x) {
    const bool ink = x < image.width() && std::abs(line[x] - background) > 12;
    if (ink && start < 0) start = x;
    if (!ink && start >= 0) {
      std::printf("%d %d\n", start, x - 1);
      start = -1;
    }
  }
  return 0;
}
