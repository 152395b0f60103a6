/*
 * Draws a green tick at two sizes and shares it as one icon.
 */
#include "platform/qt/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvanta {
namespace {

QPixmap DrawCheckMark(int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's contents are undefined until filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath tick;
  // Fractions of size keep the shape: at 16 the tick starts at (2.4, 8.8).
  tick.moveTo(size * 0.15, size * 0.55);
  tick.lineTo(size * 0.40, size * 0.80);
  tick.lineTo(size * 0.85, size * 0.22);
  painter.setPen(QPen(QColor(0, 128, 0), size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tick);
  return pixmap;
}

}  // namespace

const QIcon& OkButtonGlyph() {
  // Built on the first call, which needs a running QGuiApplication.
  static const QIcon glyph = [] {
    QIcon icon;
    icon.addPixmap(DrawCheckMark(16));
    icon.addPixmap(DrawCheckMark(32));
    return icon;
  }();
  return glyph;
}

}  // namespace orvanta
