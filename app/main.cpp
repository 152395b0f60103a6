#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <clocale>

#include "app/forms.h"
#include "app/main_form.h"
#include "app/shutdown.h"
#include "dialogs/program_picture.h"
#include "platform/locale_values.h"
#include "platform/settings_dir.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(orvanta::ProgramIconImage(128))));
  std::setlocale(LC_ALL, "");
  orvanta::SetCurrentLocale(orvanta::LoadLocaleValues(orvanta::SettingsDirectory()));

  orvanta::CreateForms();
  orvanta::MainForm1->setSettingsPath(orvanta::DefaultSettingsPath());

  orvanta::ShutdownWatcher watcher([] {
    orvanta::MainForm1->saveForShutdown();
    QCoreApplication::quit();
  });

  orvanta::MainForm1->show();
  app.exec();
  orvanta::DestroyForms();
  return 0;
}
