#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QStringList>
#include <QThreadPool>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/display.h"
#include "app/display_loss.h"
#include "app/life_table_commands.h"
#include "app/main_window.h"
#include "app/scale.h"
#include "app/shutdown.h"
#include "platform/dates/date_text.h"
#include "platform/dates/locale_values.h"
#include "platform/desktop/session_bus.h"
#include "platform/qt/translations.h"
#include "platform/storage/settings_dir.h"
#include "settings/store/stored_settings.h"

namespace {

// The settings are written when the display goes away; only the main window
// knows them, and it is gone once the loop has ended.
orvanta::DisplayLossGuard WatchForDisplayLoss(orvanta::MainWindow* const& window) {
  return orvanta::DisplayLossGuard([&window] { return window ? window->saveForShutdown() : std::string(); });
}

// Qt's own options, which QApplication takes out of the command line when
// it starts. The command line is read before that, so that --help and
// --version need no display; these are let through for Qt to act on.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowicon",
    "icon",     "qwindowtitle",       "title",         "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};

// The exit status when the command line says the program is done before it
// starts: 0 after --help, --version or a life-table command that printed, 2
// after an option it does not know or a command's argument that is wrong.
std::optional<int> ReadCommandLine(int argc, char** argv) {
  // Without arguments there is nothing to read, and no application object
  // to build and tear down before the real one.
  if (argc <= 1) return std::nullopt;
  QCoreApplication core(argc, argv);
  orvanta::InstallTranslations(core);
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "A desktop clock showing the date and time, the time you have left and your age."));
  // Qt spells its options with one dash (-platform xcb).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const orvanta::LifeTableOptions lifeTable = orvanta::AddLifeTableOptions(parser);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  if (!parser.parse(QCoreApplication::arguments())) {
    const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
    const QByteArray tryHelp = QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                                   .arg(QCoreApplication::applicationName())
                                   .toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n%s\n", program.constData(), parser.errorText().toLocal8Bit().constData(),
                 tryHelp.constData());
    return 2;
  }
  // Each prints and exits with status 0; process() is what lists Qt's own
  // options for --help-all.
  if (parser.isSet(QStringLiteral("help-all"))) parser.process(QCoreApplication::arguments());
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  return orvanta::RunLifeTableCommand(parser, lifeTable);
}

void IgnoreSignal(int) {}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default
// ends the program in the middle of a save, with nothing saved or said.
// Caught, the write fails with EFBIG and the save reports it as it does any
// file it cannot write. A handler rather than SIG_IGN, since an ignored
// signal would stay ignored in the programs started from here.
void CatchFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = IgnoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  CatchFileSizeSignal();
  QCoreApplication::setApplicationVersion(QStringLiteral(ORVANTA_VERSION));
  if (const std::optional<int> status = ReadCommandLine(argc, argv)) return *status;

  orvanta::PrepareDisplay(argc, argv);
  orvanta::KeepScaleDrawable();
  // Qt asks the session bus several things while it starts and waits long
  // for each answer; a bus that does not answer a first short question is
  // one the window would wait for, so the program goes without it.
  if (orvanta::ProbeSessionBus(orvanta::kSessionBusLimit) == orvanta::BusAnswer::Silent) {
    orvanta::LeaveSessionBus();
    std::fprintf(stderr, "%s\n", orvanta::kSilentBusMessage);
  }
  // The window is small and repaints a few characters a second: sending
  // those pixels over the X connection costs less than a shared-memory image,
  // whose every flush waits for a round trip to the server and wakes two
  // threads. Set for this process only, and only when the user has not.
  const bool setNoSharedMemory = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (setNoSharedMemory) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  // Programs started from the Help menu keep their own default.
  if (setNoSharedMemory) qunsetenv("QT_XCB_NO_MITSHM");
  // Qt's raster painter splits a large fill over the global pool's threads,
  // one per core, and drawing the about box's picture would start several.
  // Each one leaves a stack and a malloc arena behind for the rest of the
  // run; the few pictures the program draws are small enough for one.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // The launcher's name without ".desktop": the Wayland app id, so the
  // window finds its launcher's name and icon (on X11 the window class does).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvanta"));
  std::setlocale(LC_ALL, "");
  // Before any window is made: each reads its texts when it is made.
  orvanta::InstallTranslations(app);
  std::string replacedShortDate;
  orvanta::SetCurrentLocale(orvanta::LoadLocaleValues(orvanta::SettingsDirectory(), &replacedShortDate));
  if (!replacedShortDate.empty())
    std::fprintf(stderr, "orvanta: %s\n",
                 QCoreApplication::translate(
                     "Locale", "win.ini's short date format \"%1\" does not read back its own dates; using \"%2\".")
                     .arg(QString::fromStdString(replacedShortDate),
                          QString::fromStdString(orvanta::FullYearDateFormat(orvanta::CurrentLocale().shortDateFormat)))
                     .toLocal8Bit()
                     .constData());

  // The main window makes its dialogs; none shows yet.
  orvanta::MainWindow* window = new orvanta::MainWindow;
  window->setSettingsFile(orvanta::DefaultSettingsPath());

  orvanta::ShutdownWatcher watcher([&window] {
    if (!window) return;
    if (const std::string error = window->saveForShutdown(); !error.empty())
      std::fprintf(stderr, "orvanta: %s\n",
                   QCoreApplication::translate("Shutdown", "The settings were not saved. %1.")
                       .arg(QString::fromStdString(error))
                       .toLocal8Bit()
                       .constData());
    // exit, not quit: quit closes every window first, and the settings
    // dialog's close is the user's OK, whose check of the date may open a
    // box that waits. exit ends every event loop, a box's too, and no new
    // one starts; what had to be kept is saved already.
    QCoreApplication::exit(0);
  });
  const orvanta::DisplayLossGuard displayLoss = WatchForDisplayLoss(window);

  window->show();
  // The icon, the program's picture rendered when it was built, is read once
  // the window shows; the window manager takes it whenever it comes.
  orvanta::AfterFirstExpose(window,
                            [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvanta/orvanta-128.png"))); });
  app.exec();
  delete std::exchange(window, nullptr);
  return 0;
}
