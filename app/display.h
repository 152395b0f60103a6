// Opening the display, before the application object exists: picks the
// window system and turns a display that cannot be opened into one line on
// standard error and exit status 1, in place of Qt's abort.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace orvanta {

// How long an X server in DISPLAY may refuse connections before the program
// gives up on it.
inline constexpr std::chrono::seconds kDisplayPatience{5};

// Call before QApplication is constructed, with the command line it gets.
// Exits with status 1 when there is no display at all. An X server chosen
// by the program (not by the user) gets up to kDisplayPatience to take a
// client. A platform named on the command line (Qt's -platform) is the
// user's choice, like one named in QT_QPA_PLATFORM.
void PrepareDisplay(int argc, char** argv);

// Runs action once, when the shown window's first expose has been painted,
// for work the window need not wait for. Should no expose come (a window
// started minimised), it runs a second after the call.
void AfterFirstExpose(QWidget* window, std::function<void()> action);

}  // namespace orvanta
