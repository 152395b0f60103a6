// The program's modal boxes: the plain box for date errors, the information
// box of the text-file commands and the general error box that stands at
// every event handler's boundary. Each runs its own event loop, so timers go
// on ticking while it is open. No logging: the box is the whole report.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

#include "platform/errors.h"

namespace orvanta {

// The text under the minimised program and the general error box's caption.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// The running program file's name, without its directory.
QString ProgramFileName();

// Captioned with the program file's name, no icon, one "&OK" button.
void ShowPlainMessage(const QString& text);
// Captioned "Information", information icon, one "&OK" button.
void ShowInformation(const QString& text);
// Captioned with the application title (at most 63 characters), stop icon,
// the message followed by ".", one OK button.
void ShowApplicationError(const QString& message);

// The error's message in the user's language.
QString ErrorText(const Exception& error);

// Runs an event handler and shows whatever error leaves it in the general
// error box, so no exception ever crosses the toolkit's own frames.
template <typename Handler>
void Guarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const Exception& error) {
    ShowApplicationError(ErrorText(error));
  } catch (const std::exception& error) {
    ShowApplicationError(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowApplicationError(QCoreApplication::translate("MessageBox", "Unknown error"));
  }
}

}  // namespace orvanta
