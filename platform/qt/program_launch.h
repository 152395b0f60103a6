// Finding a program on the PATH and starting it as a separate process. The
// process is started directly, never through a shell, in a session of its
// own, and outlives this program if it runs longer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <system_error>

namespace orvanta {

// The full path of an executable named name in a PATH directory, or empty.
QString FindOnPath(const QString& name);

// How a watched program ended: its exit code, or a signal.
struct ProgramEnd {
  bool exited = false;  // false: ended by a signal
  int exitCode = 0;     // when exited
  int signal = 0;       // when not
};

// Starts program with each argument as the exact bytes the program gets
// (file names need not be UTF-8, and a QString cannot carry the bytes that
// are not), and returns at once. Once the program has ended, onEnd is called
// from the event loop with how it ended; nothing blocks in between, and a
// program still running when this one quits is left to run. The error is
// why it could not be started (the program's exec failed, or no process
// could be made), and then onEnd is never called.
std::error_code StartWatched(const QString& program, const QList<QByteArray>& arguments,
                             std::function<void(const ProgramEnd&)> onEnd);

}  // namespace orvanta
