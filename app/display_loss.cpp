#include "app/display_loss.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace orvanta {
namespace {

// Process-wide, as Qt's message handler is; it outlives the guard so that a
// late warning on another thread never finds it gone.
struct DisplayLoss {
  std::function<std::string()> save;
  QtMessageHandler previous = nullptr;
  std::thread::id mainThread;
  xcb_connection_t* x11 = nullptr;
  std::string programName;
  enum Stage { kWatching, kSaving, kAbandoned };
  std::atomic<int> stage{kWatching};
};

DisplayLoss& Loss() {
  static DisplayLoss loss;
  return loss;
}

// How long a thread that noticed the loss waits for the main thread to take
// over before it lets Qt end the program unsaved.
constexpr auto kHandOverWait = std::chrono::seconds(5);

bool IsDisplayLoss(const QString& message) {
  const DisplayLoss& loss = Loss();
  // On X11 the connection itself is asked, whatever the wording: any warning
  // once it has broken comes just before Qt ends the program. Qt 6.4 gives
  // no public way to the Wayland connection, so there the plugin's own
  // wording ("The Wayland connection broke. ..." or "The Wayland connection
  // experienced a fatal error ...") is what tells.
  if (loss.x11) return xcb_connection_has_error(loss.x11) != 0;
  return message.startsWith(QLatin1String("The Wayland connection"));
}

// Named here for the translators' tools, translated where they are said.
const char* const kSaved = QT_TRANSLATE_NOOP("Shutdown", "The settings were saved.");
const char* const kNotSaved = QT_TRANSLATE_NOOP("Shutdown", "The settings were not saved.");

// Qt's translation look-up may be called from any thread.
std::string Outcome(const char* text) { return QCoreApplication::translate("Shutdown", text).toStdString(); }

void SayWhyWeLeave(const std::string& reason, const std::string& outcome) {
  std::fprintf(stderr, "%s: %s %s\n", Loss().programName.c_str(), reason.c_str(), outcome.c_str());
  std::fflush(nullptr);
}

// On the main thread only: the controls belong to it. Returns only when
// another thread has already given up and lets Qt end the program.
void SaveAndLeave(const std::string& reason) {
  DisplayLoss& loss = Loss();
  int expected = DisplayLoss::kWatching;
  if (!loss.stage.compare_exchange_strong(expected, DisplayLoss::kSaving)) return;
  std::string error;
  try {
    error = loss.save ? loss.save() : std::string();
  } catch (const std::exception& e) {
    error = e.what();
  }
  SayWhyWeLeave(reason, error.empty() ? Outcome(kSaved)
                                      : QCoreApplication::translate("Shutdown", "The settings were not saved. %1.")
                                            .arg(QString::fromStdString(error))
                                            .toStdString());
  // _Exit, not exit: Qt's threads still run and its display objects are
  // half gone, and static destructors run under them could still crash the
  // program after a good save. The file is closed by now.
  std::_Exit(1);
}

// On any other thread the controls cannot be read safely. The main thread is
// asked to save, and this thread is held back meanwhile, since returning
// would let Qt _exit the whole process at once.
void HandOverToMainThread(const std::string& reason) {
  DisplayLoss& loss = Loss();
  if (auto* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(
        app, [reason] { SaveAndLeave(reason); }, Qt::QueuedConnection);
  const auto giveUpAt = std::chrono::steady_clock::now() + kHandOverWait;
  for (;;) {
    int stage = loss.stage.load();
    if (stage == DisplayLoss::kAbandoned) return;
    // A save under way is never cut short; only one that never began is
    // given up.
    if (stage == DisplayLoss::kWatching && std::chrono::steady_clock::now() >= giveUpAt &&
        loss.stage.compare_exchange_strong(stage, DisplayLoss::kAbandoned)) {
      SayWhyWeLeave(reason, Outcome(kNotSaved));
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void IgnoreSignal(int) {}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  DisplayLoss& loss = Loss();
  if (type != QtDebugMsg && type != QtInfoMsg && loss.save && IsDisplayLoss(message)) {
    // The warning is not passed on: the one line said when leaving holds it.
    const std::string reason = message.toStdString();
    if (std::this_thread::get_id() == loss.mainThread)
      SaveAndLeave(reason);
    else
      HandOverToMainThread(reason);
    return;
  }
  if (loss.previous)
    loss.previous(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

DisplayLossGuard::DisplayLossGuard(std::function<std::string()> save) {
  DisplayLoss& loss = Loss();
  loss.mainThread = std::this_thread::get_id();
  loss.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
    loss.x11 = x11->connection();
  loss.save = std::move(save);
  loss.previous = qInstallMessageHandler(OnQtMessage);
  // A write to a display that has gone raises SIGPIPE, and its default ends
  // the program before anything is saved. Caught, the write fails and the
  // connection reports the loss as above. A handler rather than SIG_IGN,
  // since an ignored signal would stay ignored in the programs started from
  // here.
  struct sigaction action {};
  action.sa_handler = IgnoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &action, nullptr);
}

DisplayLossGuard::~DisplayLossGuard() {
  DisplayLoss& loss = Loss();
  qInstallMessageHandler(loss.previous);
  loss.save = nullptr;
  loss.x11 = nullptr;
}

}  // namespace orvanta
