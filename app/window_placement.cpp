#include "app/window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/desktop/window_reach.h"

namespace orvanta {
namespace {

// Wayland tells a client neither where its window is nor lets it choose.
bool WindowPositionIsKnown() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Where a window whose outer frame would be `frame` opens, judged against the
// screens' areas free of panels and docks.
QPoint CornerInReach(const QRect& frame) {
  std::vector<PixelRect> areas;
  std::size_t primary = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen == QGuiApplication::primaryScreen()) primary = areas.size();
    const QRect area = screen->availableGeometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  const PixelPoint corner = CornerInReach({frame.x(), frame.y(), frame.width(), frame.height()}, areas, primary);
  return {corner.left, corner.top};
}

// Ticks that may still find the window unframed: with no window manager
// there is never a frame to wait for.
constexpr int kReachChecks = 10;

}  // namespace

void WindowPlacement::open(QWidget& window, QPoint storedCorner) {
  stored_ = storedCorner;
  QPoint corner = stored_;
  if (WindowPositionIsKnown()) {
    // The frame is not known before the window manager maps the window, so
    // the place is judged first by the window alone, and again once a tick
    // finds it framed (see recheck).
    corner = CornerInReach(QRect(stored_, window.frameGeometry().size()));
    if (corner != stored_) window.move(corner);
    checksLeft_ = kReachChecks;
  }
  if (QWindow* handle = window.windowHandle()) handle->setFramePosition(corner);
}

// A frame higher than the window alone may leave a moved window partly off
// the screen, and a window manager may move a window too big for the screen
// out of reach. The file keeps its values until the next save.
void WindowPlacement::recheck(QWidget& window) {
  if (checksLeft_ <= 0) return;
  const QWindow* handle = window.windowHandle();
  const bool framed = handle && !handle->frameMargins().isNull();
  checksLeft_ = framed ? 0 : checksLeft_ - 1;
  const QRect frame = window.frameGeometry();
  const QPoint corner = CornerInReach(QRect(stored_, frame.size()));
  if (corner == stored_ && CornerInReach(frame) == frame.topLeft()) return;
  if (frame.topLeft() != corner) window.move(corner);
}

QPoint WindowPlacement::cornerToSave(QPoint windowCorner) const {
  return WindowPositionIsKnown() ? windowCorner : stored_;
}

}  // namespace orvanta
