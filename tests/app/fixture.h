// Shared set-up for the widget tests: a simulated clock, the default locale,
// a settings file in a fresh temporary directory and the main window with
// its dialogs, made as the program makes them. Also a way to act on a modal box
// from inside the event loop it runs. The toolkit-free scoped objects it
// builds on are in support/.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "app/main_window.h"
#include "app/value_label.h"
#include "dialogs/about_dialog.h"
#include "dialogs/help_dialog.h"
#include "platform/dates/date_time.h"
#include "platform/dates/locale_values.h"
#include "platform/qt/translations.h"
#include "settings/settings_dialog.h"
#include "support/scoped.h"

namespace orvanta::testing {

// A window's widget by its object name; the windows keep their widgets
// private, and the names are the design's. Ends the test run when missing,
// since every use would dereference it.
template <typename T>
T* Child(const QObject* owner, const char* name) {
  T* child = owner->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return child;
}

// The windows of the Program under test, one at a time, reached as the
// tests reach any other widget; null when there is none.
inline MainWindow* mainWindow = nullptr;
inline SettingsDialog* settingsDialog = nullptr;
inline AboutDialog* aboutDialog = nullptr;
inline HelpDialog* helpDialog = nullptr;

// The windows, and the clock, locale and settings directory they see; all
// put back as they were when the program goes.
class Program {
 public:
  Program() { makeWindows(); }
  ~Program() { dropWindows(); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  QString settingsPath() const { return dir.filePath(QStringLiteral("orvanta.ini")); }

  void writeSettings(const QByteArray& content) const {
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray readSettings() const {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Shows the main window (its show handler loads the settings) and stops the
  // real timer, so each test decides when a tick happens.
  void start() {
    mainWindow->show();
    Child<QTimer>(mainWindow, "tickTimer")->stop();
  }

  // The windows gone and made anew, as at the program's next start; the
  // settings file, clock and locale stay.
  void restart() {
    dropWindows();
    makeWindows();
  }

  QTemporaryDir dir;
  ScopedSimulatedClock clock;

 private:
  void makeWindows() {
    window_ = new MainWindow;
    mainWindow = window_;
    settingsDialog = Child<SettingsDialog>(mainWindow, "settingsDialog");
    aboutDialog = Child<AboutDialog>(mainWindow, "aboutDialog");
    helpDialog = Child<HelpDialog>(mainWindow, "helpDialog");
    mainWindow->setSettingsFile(QFile::encodeName(settingsPath()).toStdString());
  }
  // A test may run a second program beside the first (a later start): each
  // releases its own windows, and the globals name the newest.
  void dropWindows() {
    if (mainWindow == window_) {
      helpDialog = nullptr;
      aboutDialog = nullptr;
      settingsDialog = nullptr;
      mainWindow = nullptr;
    }
    delete std::exchange(window_, nullptr);
  }

  MainWindow* window_ = nullptr;

  ScopedEnv settingsHome_{"XDG_CONFIG_HOME", dir.path().toStdString()};
  ScopedLocaleValues locale_;
};

// The translations for the language the environment names, installed as the
// program installs them and taken out again when this goes.
class ScopedTranslations {
 public:
  // In a language read right to left the windows are laid out from the
  // right, as the program's start-up does, until the translations go.
  ScopedTranslations() : loaded_(LoadTranslations()), direction_(QGuiApplication::layoutDirection()) {
    for (const auto& translator : loaded_.translators) QCoreApplication::installTranslator(translator.get());
    if (loaded_.direction == Qt::RightToLeft) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  }
  ~ScopedTranslations() { QGuiApplication::setLayoutDirection(direction_); }
  ScopedTranslations(const ScopedTranslations&) = delete;
  ScopedTranslations& operator=(const ScopedTranslations&) = delete;
  // "de", "pt_BR"; empty for the program's own English.
  const QString& language() const { return loaded_.language; }

 private:
  LoadedTranslations loaded_;
  Qt::LayoutDirection direction_;
};

// Runs action on the next modal window that opens, from inside its own loop.
// Gives up (and fails the test) after a few seconds.
inline void OnNextModal(std::function<void(QWidget*)> action) {
  QWidget* before = QApplication::activeModalWidget();
  auto* poll = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, [poll, before, action, started] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != before && modal->isVisible()) {
      poll->stop();
      poll->deleteLater();
      action(modal);
    } else if (started->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
      QFAIL("no modal window opened");
    }
  });
  poll->start(10);
}

// Presses the box's only button, as a user who read it would.
inline void CloseBox(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  QVERIFY(box);
  QVERIFY(!box->buttons().isEmpty());
  box->buttons().first()->click();
}

}  // namespace orvanta::testing
