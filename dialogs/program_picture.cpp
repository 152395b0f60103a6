/*
 * Both public functions clear an image to transparent and hand a painter to one shared routine,
 * which works in fixed canvas coordinates. The icon function sets a transform first, so that
 * routine needs no knowledge of the output size. Layers go on from back to front: tile, stars,
 * glass fill, sand, glass outline, frame. Their order decides what covers what.
 */
#include "dialogs/program_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace orvanta {
namespace {

// All drawing happens on a 171 x 152 canvas; other sizes scale it.
constexpr double kWidth = 171;
constexpr double kHeight = 152;

QPainterPath GlassOutline() {
  // Two bulbs meeting in a narrow neck at the middle.
  QPainterPath path;
  path.moveTo(58, 24);
  path.lineTo(113, 24);
  // The four curves mirror each other about x = 85.5 and y = 76, the canvas centre, leaving a neck
  // from 83 to 88.
  path.cubicTo(113, 58, 90, 66, 88, 76);
  path.cubicTo(90, 86, 113, 94, 113, 128);
  path.lineTo(58, 128);
  path.cubicTo(58, 94, 81, 86, 83, 76);
  path.cubicTo(81, 66, 58, 58, 58, 24);
  path.closeSubpath();
  return path;
}

void DrawPicture(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(0x1b, 0x2a, 0x58));
  sky.setColorAt(1, QColor(0x07, 0x0d, 0x24));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 18, 18);

  painter.setBrush(QColor(0xf4, 0xf1, 0xd0));
  for (const QPointF star :
       {QPointF(22, 22), QPointF(148, 30), QPointF(30, 118), QPointF(140, 112), QPointF(136, 70), QPointF(36, 66)})
    painter.drawEllipse(star, 1.6, 1.6);

  const QPainterPath glass = GlassOutline();
  QRadialGradient shine(QPointF(72, 50), 60);
  shine.setColorAt(0, QColor(220, 240, 255, 110));
  shine.setColorAt(1, QColor(160, 200, 235, 45));
  painter.setBrush(shine);
  painter.drawPath(glass);

  // The sand: what is left above, the stream through the neck, the heap below.
  const QColor sand(0xe8, 0xb8, 0x4a);
  // The sand shapes reach past the glass and rely on the clip to cut them at its walls; the
  // restore lifts the clip, which would otherwise trim the outline and hide the frame.
  painter.save();
  painter.setClipPath(glass);
  painter.setBrush(sand);
  QPainterPath upper;
  upper.moveTo(62, 52);
  upper.quadTo(85.5, 58, 109, 52);
  upper.lineTo(109, 74);
  upper.lineTo(62, 74);
  upper.closeSubpath();
  painter.drawPath(upper);
  painter.drawRect(QRectF(84.6, 72, 1.8, 44));
  QPainterPath heap;
  heap.moveTo(56, 130);
  // The curve rises only halfway to its control point, so the heap peaks at y = (130 + 92) / 2 =
  // 111, above the stream's end at 116, and no gap shows.
  heap.quadTo(85.5, 92, 115, 130);
  heap.closeSubpath();
  painter.drawPath(heap);
  painter.restore();

  // The restore brought back the shine brush, which would tint the glass a second time.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(200, 225, 245), 2.2));
  painter.drawPath(glass);

  // The wooden frame: two plates joined by three posts.
  const QColor wood(0x8a, 0x52, 0x2b);
  const QColor woodDark(0x5a, 0x32, 0x16);
  painter.setPen(QPen(woodDark, 1.5));
  painter.setBrush(wood);
  for (const double x : {50.0, 117.0}) painter.drawRoundedRect(QRectF(x, 22, 5, 108), 2, 2);
  painter.drawRoundedRect(QRectF(40, 12, 91, 13), 4, 4);
  painter.drawRoundedRect(QRectF(40, 127, 91, 13), 4, 4);
}

}  // namespace

QImage ProgramPicture() {
  QImage image(static_cast<int>(kWidth), static_cast<int>(kHeight), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  DrawPicture(painter);
  return image;
}

QImage ProgramIconImage(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  const double scale = side / kWidth;
  // Moved before scaling, so the offset counts in image pixels. With side 342 the scale is 2, the
  // picture 304 high, and 19 rows stay clear above and below.
  painter.translate(0, (side - kHeight * scale) / 2);
  painter.scale(scale, scale);
  DrawPicture(painter);
  return image;
}

}  // namespace orvanta
