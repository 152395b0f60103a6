#include "platform/qt/program_launch.h"

#include <QProcess>
#include <QStandardPaths>

namespace orvanta {

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

}  // namespace orvanta
