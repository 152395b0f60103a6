// Shared set-up for the widget tests: a simulated clock, the default locale,
// a settings file in a fresh temporary directory and the four windows
// created as the program creates them. Also a way to act on a modal box
// from inside the event loop it runs.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "app/forms.h"
#include "app/main_form.h"
#include "app/value_label.h"
#include "platform/date_time.h"
#include "platform/locale_values.h"

namespace orvanta::testing {

inline std::chrono::year_month_day Ymd(int y, unsigned m, unsigned d) {
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

// A window's widget by its object name; the windows keep their widgets
// private, and the names are the design's. Ends the test run when missing,
// since every use would dereference it.
template <typename T>
T* Child(const QObject* owner, const char* name) {
  T* child = owner->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
  return child;
}

class Program {
 public:
  Program() {
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    SetClock(clock);
    SetCurrentLocale(LocaleValues{});
    CreateForms();
    MainForm1->setSettingsPath(settingsPath());
  }
  ~Program() {
    DestroyForms();
    ResetClock();
  }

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
    MainForm1->show();
    Child<QTimer>(MainForm1, "Timer1")->stop();
  }

  QTemporaryDir dir;
  SimulatedClock clock;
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
