#include "platform/qt/program_launch.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <utility>
#include <vector>

namespace orvanta {
namespace {

// A pidfd for the child, or -1 where the kernel has none (before 5.3). The
// system call is made directly: Debian 12's C library before 2.36-9+deb12u15
// declares pidfd_open without C linkage, so a C++ program calling it does
// not link there.
int OpenPidfd(pid_t child) { return static_cast<int>(::syscall(SYS_pidfd_open, child, 0)); }

// Reaps one child of ours when it ends and hands on how it ended. The
// child's pidfd turns readable when it ends; a kernel without pidfds is
// asked five times a second instead. It belongs to the application, so a
// child still running at exit is simply left behind (and adopted by init).
class EndWatcher final : public QObject {
 public:
  EndWatcher(pid_t child, std::function<void(const ProgramEnd&)> onEnd)
      : QObject(QCoreApplication::instance()), child_(child), pidfd_(OpenPidfd(child)), onEnd_(std::move(onEnd)) {
    if (pidfd_ >= 0) {
      notifier_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
      connect(notifier_, &QSocketNotifier::activated, this, &EndWatcher::reap);
    } else {
      poll_ = new QTimer(this);
      connect(poll_, &QTimer::timeout, this, &EndWatcher::reap);
      poll_->start(200);
    }
  }
  ~EndWatcher() override {
    if (pidfd_ >= 0) ::close(pidfd_);
  }
  EndWatcher(const EndWatcher&) = delete;
  EndWatcher& operator=(const EndWatcher&) = delete;

 private:
  void reap() {
    int status = 0;
    pid_t reaped;
    do {
      reaped = ::waitpid(child_, &status, WNOHANG);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) return;
    // The callback may run a modal loop of its own: nothing here may fire
    // again meanwhile (a pidfd stays readable), and nothing of this object
    // is touched after it.
    if (notifier_ != nullptr) notifier_->setEnabled(false);
    if (poll_ != nullptr) poll_->stop();
    deleteLater();
    if (reaped != child_) return;  // reaped by someone else: how it ended is unknown
    const ProgramEnd end{WIFEXITED(status), WIFEXITED(status) ? WEXITSTATUS(status) : 0,
                         WIFSIGNALED(status) ? WTERMSIG(status) : 0};
    const std::function<void(const ProgramEnd&)> onEnd = std::move(onEnd_);
    if (onEnd) onEnd(end);
  }

  pid_t child_;
  int pidfd_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* poll_ = nullptr;
  std::function<void(const ProgramEnd&)> onEnd_;
};

}  // namespace

QString FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

// One fork, so the program stays our child and its exit status comes back
// to us; its own session keeps it out of our terminal's signals. A pipe
// closed by a successful exec tells whether it started.
std::error_code StartWatched(const QString& program, const QList<QByteArray>& arguments,
                             std::function<void(const ProgramEnd&)> onEnd) {
  const QByteArray file = QFile::encodeName(program);
  // Everything the child needs is ready before the fork: it only calls
  // functions that are safe there.
  std::vector<QByteArray> owned(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(file.constData()));
  for (QByteArray& argument : owned) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int status[2];
  if (::pipe2(status, O_CLOEXEC) != 0) return {errno, std::system_category()};
  const pid_t child = ::fork();
  if (child < 0) {
    const int error = errno;
    ::close(status[0]);
    ::close(status[1]);
    return {error, std::system_category()};
  }
  if (child == 0) {
    ::setsid();
    ::execv(file.constData(), argv.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(status[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(status[1]);
  int error = 0;
  ssize_t n;
  do {
    n = ::read(status[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(status[0]);
  if (n > 0) {
    // The child ends at once after a failed exec.
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return {error, std::system_category()};
  }
  new EndWatcher(child, std::move(onEnd));
  return {};
}

}  // namespace orvanta
