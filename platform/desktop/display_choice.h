// Which window system the program asks Qt for. The program places its own
// window, which X11 allows and Wayland does not, so X11 (through XWayland in
// a Wayland session) comes first whenever there is one; Wayland is used when
// it is the only display. A platform the user named in QT_QPA_PLATFORM is
// left alone.
#pragma once

#include <string>

#include "platform/env_lookup.h"

namespace orvanta {

struct DisplayChoice {
  enum class Kind {
    UserChoice,  // QT_QPA_PLATFORM is set: Qt takes it as it is
    Platform,    // set QT_QPA_PLATFORM to platforms, tried in order
    NoDisplay,   // neither DISPLAY nor WAYLAND_DISPLAY names a display
  };
  Kind kind = Kind::NoDisplay;
  std::string platforms;

  friend bool operator==(const DisplayChoice&, const DisplayChoice&) = default;
};

DisplayChoice ChooseDisplay(const EnvLookup& env);

// The one line the program prints when it has no display to open.
inline constexpr const char* kNoDisplayMessage =
    "orvanta: no display to open: needs an X server in DISPLAY or a Wayland compositor in WAYLAND_DISPLAY "
    "(with Qt's Wayland plugin, package qt6-wayland)";

}  // namespace orvanta
