// Preloaded into a program to measure its start-up alone: the process ends
// as soon as its first window is exposed, so a profiler run (callgrind,
// perf stat) covers exactly the work done before the first map.
//   LD_PRELOAD=.../libexit_on_expose.so valgrind --tool=callgrind PROGRAM
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

class ExitOnExpose : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose)
      if (const auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) _exit(0);
    return false;
  }
};

void Install() {
  // The program may build an application object without windows first.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  QCoreApplication::instance()->installEventFilter(new ExitOnExpose);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
