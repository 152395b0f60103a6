#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <clocale>

#include "app/forms.h"
#include "app/main_form.h"
#include "app/shutdown.h"
#include "dialogs/program_picture.h"
#include "platform/locale_values.h"
#include "platform/settings_dir.h"
#include "settings/stored_settings.h"

int main(int argc, char** argv) {
  // The window is small and repaints a few characters a second: sending
  // those pixels over the X connection costs less than a shared-memory image,
  // whose every flush waits for a round trip to the server and wakes two
  // threads. Set for this process only, and only when the user has not.
  const bool setNoSharedMemory = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (setNoSharedMemory) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  // Programs started from the Help menu keep their own default.
  if (setNoSharedMemory) qunsetenv("QT_XCB_NO_MITSHM");
  std::setlocale(LC_ALL, "");
  orvanta::SetCurrentLocale(orvanta::LoadLocaleValues(orvanta::SettingsDirectory()));

  orvanta::CreateForms();
  orvanta::MainForm1->setSettingsPath(QString::fromStdString(orvanta::DefaultSettingsPath()));

  orvanta::ShutdownWatcher watcher([] {
    orvanta::MainForm1->saveForShutdown();
    QCoreApplication::quit();
  });

  orvanta::MainForm1->show();
  // The icon is drawn once the window is up; the window manager takes it
  // whenever it comes.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(orvanta::ProgramIconImage(128)))); });
  app.exec();
  orvanta::DestroyForms();
  return 0;
}
