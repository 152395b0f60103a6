/*
 * Paints the frame as two one-pixel shade panels, the second inset by a pixel so that it leaves
 * the first visible.
 */
#include "dialogs/bevel_panel.h"

#include <qdrawutil.h>

#include <QPainter>

namespace orvanta {

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/true, 1);
  qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), /*sunken=*/false, 1);
}

}  // namespace orvanta
