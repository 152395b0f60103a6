#include "app/display.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/desktop/display_choice.h"
#include "platform/env_lookup.h"

namespace orvanta {
namespace {

QtMessageHandler previousHandler = nullptr;
// Whether QT_QPA_PLATFORM is ours, to be taken back once Qt has read it: the
// programs started from the Help menu choose their own platform.
bool platformSetHere = false;

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
std::vector<HeldMessage> heldMessages;

// Our own connection to the X server, held until Qt has its own.
xcb_connection_t* heldConnection = nullptr;

// What Qt said first about the failed attempt ("could not connect to
// display :1"), on one line, or nothing.
QString FirstReason() {
  for (const HeldMessage& held : heldMessages)
    if (held.type != QtDebugMsg && held.type != QtInfoMsg) return held.text.simplified();
  return {};
}

[[noreturn]] void ExitWithoutDisplay() {
  std::fputs(kNoDisplayMessage, stderr);
  // Qt's own reason tells a server that refused from one that is not there.
  if (const QString reason = FirstReason(); !reason.isEmpty()) std::fprintf(stderr, "; Qt: %s", qUtf8Printable(reason));
  std::fputc('\n', stderr);
  std::fflush(stderr);
  // Nothing was shown and nothing is saved: no window exists yet.
  std::_Exit(1);
}

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousHandler)
    previousHandler(type, context, message);
  else if (type != QtFatalMsg)
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// Until a platform is up, Qt's platform plugins explain each failed attempt
// at length and end with a fatal message, which aborts; the user gets one
// line instead. What was said before a platform did come up is passed on
// then, and later messages are Qt's business as usual.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (QGuiApplication::platformName().isEmpty()) {
    if (type == QtFatalMsg) ExitWithoutDisplay();
    heldMessages.push_back({type, QByteArray(context.category ? context.category : "default"), message});
    return;
  }
  Forward(type, context, message);
}

// Runs once the application object is built, its platform with it.
void PlatformIsUp() {
  if (platformSetHere) qunsetenv("QT_QPA_PLATFORM");
  if (heldConnection) xcb_disconnect(std::exchange(heldConnection, nullptr));
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
    Forward(held.type, context, held.text);
  }
  heldMessages.clear();
}

// An X server can be there and refuse clients for a moment: one that resets
// when its last client leaves takes none until it is set up again, and one
// just started may name its display before it takes clients; a busy machine
// stretches that moment to seconds. Qt tries once, so the program connects
// first, again and again for a bounded time, and holds the connection until
// Qt has its own, which also keeps the server from resetting in between.
// A display that still refuses is left to Qt, which then fails as before.
xcb_connection_t* ConnectToX() {
  using std::chrono::milliseconds;
  const auto deadline = std::chrono::steady_clock::now() + kDisplayPatience;
  milliseconds pause{20};
  for (;;) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error == 0) return connection;
    xcb_disconnect(connection);
    // A name that does not parse or a screen that is not there stays so.
    if (error == XCB_CONN_CLOSED_PARSE_ERR || error == XCB_CONN_CLOSED_INVALID_SCREEN) return nullptr;
    if (std::chrono::steady_clock::now() + pause > deadline) return nullptr;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, milliseconds(400));
  }
}

// Qt takes -platform NAME, --platform NAME and either with "=NAME".
bool PlatformOnCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == "-platform" || argument.starts_with("-platform=")) return true;
  }
  return false;
}

// Watches a window for its first expose; owned by the window, gone once it
// has run its action.
class FirstExposeWatch : public QObject {
 public:
  FirstExposeWatch(QWindow* window, std::function<void()> action) : QObject(window), action_(std::move(action)) {
    window->installEventFilter(this);
    QTimer::singleShot(1000, this, &FirstExposeWatch::run);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Queued, so that the window paints what the expose asks for first.
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
      QTimer::singleShot(0, this, &FirstExposeWatch::run);
    return false;
  }

 private:
  void run() {
    if (!action_) return;
    std::exchange(action_, nullptr)();
    deleteLater();
  }

  std::function<void()> action_;
};

}  // namespace

void AfterFirstExpose(QWidget* window, std::function<void()> action) {
  if (QWindow* handle = window->windowHandle())
    new FirstExposeWatch(handle, std::move(action));
  else
    action();
}

void PrepareDisplay(int argc, char** argv) {
  const bool chosenOnCommandLine = PlatformOnCommandLine(argc, argv);
  const DisplayChoice choice = ChooseDisplay([chosenOnCommandLine](const char* name) -> std::optional<std::string> {
    // The command line's platform stands where QT_QPA_PLATFORM would.
    if (chosenOnCommandLine && std::string_view(name) == "QT_QPA_PLATFORM") return std::string("command line");
    return ProcessEnvironment(name);
  });
  if (choice.kind == DisplayChoice::Kind::NoDisplay) ExitWithoutDisplay();
  if (choice.kind == DisplayChoice::Kind::Platform) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platforms));
    platformSetHere = true;
    if (choice.platforms.starts_with("xcb")) heldConnection = ConnectToX();
  }
  previousHandler = qInstallMessageHandler(StartupMessageHandler);
  qAddPreRoutine(PlatformIsUp);
}

}  // namespace orvanta
