#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <clocale>

#include "app/display.h"
#include "app/forms.h"
#include "app/main_form.h"
#include "app/shutdown.h"
#include "dialogs/program_picture.h"
#include "platform/locale_values.h"
#include "platform/settings_dir.h"
#include "settings/stored_settings.h"

int main(int argc, char** argv) {
  orvanta::PrepareDisplay();
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "");
  orvanta::SetCurrentLocale(orvanta::LoadLocaleValues(orvanta::SettingsDirectory()));

  orvanta::CreateForms();
  orvanta::MainForm1->setSettingsFile(orvanta::DefaultSettingsPath());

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
