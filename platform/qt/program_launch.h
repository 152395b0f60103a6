// Finding a program on the PATH and starting it as a separate process. The
// process is started directly, never through a shell, and is not waited for
// or watched once it runs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orvanta {

// The full path of an executable named name in a PATH directory, or empty.
QString FindOnPath(const QString& name);

// Starts program with the arguments as given, each one argument to it
// however many blanks or shell characters it holds. False only when the
// process could not be started at all.
bool StartDetached(const QString& program, const QStringList& arguments);
// The same with each argument as the exact bytes the program gets: file
// names need not be UTF-8, and a QString cannot carry the bytes that are not.
bool StartDetached(const QString& program, const QList<QByteArray>& arguments);

}  // namespace orvanta
