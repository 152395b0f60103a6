/*
 * A signal's byte crosses a process-wide socket pair to a notifier on the event loop and, like the
 * session manager's commit request, ends in fire(), which passes on only the first.
 */
#include "app/shutdown.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace orvanta {
namespace {

int gWakeFds[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
  // The interrupted code may be about to read errno, which write() can change.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gWakeFds[0], &byte, 1);
  errno = saved;
}

}  // namespace

ShutdownWatcher::ShutdownWatcher(std::function<void()> onShutdown, QObject* parent)
    : QObject(parent), onShutdown_(std::move(onShutdown)) {
  // A later watcher reuses the pair; without one, no handler is installed below.
  if (gWakeFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gWakeFds) != 0) {
    gWakeFds[0] = gWakeFds[1] = -1;
  }
  if (gWakeFds[1] >= 0) {
    notifier_ = new QSocketNotifier(gWakeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
      char buffer[16];
      // Unread bytes would activate the notifier again; 20 waiting are read as 16, then 4, then -1
      // ends the non-blocking loop.
      while (::read(gWakeFds[1], buffer, sizeof buffer) > 0) {
      }
      fire();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { fire(); });
  }
}

ShutdownWatcher::~ShutdownWatcher() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

void ShutdownWatcher::fire() {
  if (fired_) return;
  // Set before the call, so an event loop nested in onShutdown_ cannot run it twice.
  fired_ = true;
  if (onShutdown_) onShutdown_();
}

}  // namespace orvanta
