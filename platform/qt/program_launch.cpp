#include "platform/qt/program_launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <vector>

namespace orvanta {

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

bool StartDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

// Forks twice, as QProcess::startDetached does, so the program belongs to no
// one here and leaves no zombie; a pipe closed by a successful exec tells the
// caller whether it started.
bool StartDetached(const QString& program, const QList<QByteArray>& arguments) {
  const QByteArray file = QFile::encodeName(program);
  // Everything the child needs is ready before the fork: it only calls
  // functions that are safe there.
  std::vector<QByteArray> owned(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(file.constData()));
  for (QByteArray& argument : owned) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(status[0]);
    ::close(status[1]);
    return false;
  }
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
    ::execv(file.constData(), argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(status[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(status[1]);
  int childStatus = 0;
  while (::waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t n;
  do {
    n = ::read(status[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(status[0]);
  return WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0 && n == 0;
}

}  // namespace orvanta
