// Runs the real timer against the real clock for half a minute and checks
// that the shown time moves on by exactly one second at every tick.
#include <QLabel>
#include <QTest>

#include "fixture.h"
#include "platform/dates/date_text.h"

using namespace orvanta;
using orvanta::testing::Child;
using orvanta::testing::mainWindow;

class TimerAccuracyTest : public QObject {
  Q_OBJECT

 private slots:
  void noSecondIsSkippedOrShownTwice();
};

void TimerAccuracyTest::noSecondIsSkippedOrShownTwice() {
  testing::Program program;
  SystemClock wallClock;  // the wall clock, for once
  const testing::ScopedClock realTime(wallClock);
  LocaleValues locale;
  locale.twentyFourHour = 1;
  locale.leadingZeroHours = 1;
  const testing::ScopedLocaleValues twentyFourHours(locale);
  mainWindow->show();

  QList<int> seconds;
  QObject::connect(Child<QTimer>(mainWindow, "tickTimer"), &QTimer::timeout, [&] {
    const QStringList parts = Child<ValueLabel>(mainWindow, "dateTimeValue")->text().split(QLatin1Char(' '));
    if (parts.size() < 2) return;  // the first second after midnight shows the date alone
    const QStringList hms = parts.last().split(QLatin1Char(':'));
    seconds << hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt();
  });
  QTRY_VERIFY_WITH_TIMEOUT(seconds.size() >= 31, 40000);
  for (int i = 1; i < seconds.size(); ++i) {
    const int step = (seconds[i] - seconds[i - 1] + 86400) % 86400;
    QVERIFY2(step == 1, qPrintable(QStringLiteral("tick %1 moved by %2 s").arg(i).arg(step)));
  }
}

QTEST_MAIN(TimerAccuracyTest)
#include "timer_accuracy_test.moc"
