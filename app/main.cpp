#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <string>

#include "app/forms.h"
#include "app/main_form.h"
#include "app/shutdown.h"
#include "dialogs/program_picture.h"
#include "platform/locale_values.h"
#include "platform/settings_dir.h"
#include "settings/stored_settings.h"

namespace {

// The settings are written from the controls when the display goes away;
// only the main form knows them, and it is gone once the loop has ended.
orvanta::DisplayLossGuard WatchForDisplayLoss() {
  return orvanta::DisplayLossGuard(
      [] { return orvanta::MainForm1 ? orvanta::MainForm1->saveForShutdown() : std::string(); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_ALL, "");
  orvanta::SetCurrentLocale(orvanta::LoadLocaleValues(orvanta::SettingsDirectory()));

  orvanta::CreateForms();
  orvanta::MainForm1->setSettingsPath(QString::fromStdString(orvanta::DefaultSettingsPath()));

  orvanta::ShutdownWatcher watcher([] {
    if (const std::string error = orvanta::MainForm1->saveForShutdown(); !error.empty())
      std::fprintf(stderr, "orvanta: The settings were not saved: %s.\n", error.c_str());
    QCoreApplication::quit();
  });
  const orvanta::DisplayLossGuard displayLoss = WatchForDisplayLoss();

  orvanta::MainForm1->show();
  // The icon is drawn once the window is up; the window manager takes it
  // whenever it comes.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QPixmap::fromImage(orvanta::ProgramIconImage(128)))); });
  app.exec();
  orvanta::DestroyForms();
  return 0;
}
