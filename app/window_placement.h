// Where the main window opens and stays: the corner the settings file gave,
// judged against the screens' areas free of panels and docks when the window
// opens and again once the window manager has framed it, and the corner a
// save writes back. A stored place that is kept stays wherever the user or
// the window manager puts the window, while that is in reach.
#pragma once

#include <QPoint>

class QWidget;

namespace orvanta {

class WindowPlacement {
 public:
  // Opens window at the stored outer corner (frame included, as pos()
  // gives it), moved into reach where the window system says where windows
  // are; the window manager puts the frame there when it maps the window.
  void open(QWidget& window, QPoint storedCorner);
  // Once the window's size is set at a tick: the place judged again with
  // the frame the window manager gave, until a tick finds the window framed
  // (with no window manager there is never a frame: a few ticks at most).
  void recheck(QWidget& window);
  // The corner a save writes: the window's own, or the stored one unchanged
  // where the window system cannot say where the window is (Wayland).
  QPoint cornerToSave(QPoint windowCorner) const;

 private:
  QPoint stored_;
  // Ticks left that check the opening place against the window's real frame.
  int checksLeft_ = 0;
};

}  // namespace orvanta
