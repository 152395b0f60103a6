// Turns the desktop session's end and SIGTERM, SIGINT and SIGHUP into one
// call on the event loop. The signal handler only writes a byte to a pipe;
// whatever is done about it runs later, as an ordinary event.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace orvanta {

class ShutdownWatcher : public QObject {
  Q_OBJECT
 public:
  // onShutdown runs at most once, on the thread that made the watcher.
  explicit ShutdownWatcher(std::function<void()> onShutdown, QObject* parent = nullptr);
  ~ShutdownWatcher() override;

 private:
  void fire();

  std::function<void()> onShutdown_;
  QSocketNotifier* notifier_ = nullptr;
  bool fired_ = false;
};

}  // namespace orvanta
