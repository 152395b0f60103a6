// Saving the settings when the connection to the display breaks, before Qt
// ends the program by itself.
#pragma once

#include <functional>
#include <string>

namespace orvanta {

// Qt ends the program by itself when its connection to the display breaks:
// the X11 plugin warns "The X11 connection broke ..." and calls exit(1) on
// the main thread, from inside the event dispatch; the Wayland plugin warns
// "The Wayland connection broke ..." and calls _exit(1), from its event
// thread or from the main thread, whichever notices first. Neither returns to
// the program, so while one of these lives the warning itself is the moment
// to act: save runs once on the main thread, then the program leaves with
// status 1 and one line on standard error.
class DisplayLossGuard {
 public:
  // save writes the settings and gives the failure's message, or the empty
  // text when the file was written. It must not ask the window system
  // anything: the display is gone by then.
  explicit DisplayLossGuard(std::function<std::string()> save);
  ~DisplayLossGuard();
  DisplayLossGuard(const DisplayLossGuard&) = delete;
  DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
};

}  // namespace orvanta
