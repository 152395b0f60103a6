/*
 * Drives the main window, its settings dialog and the settings file, mostly inside the test
 * process. A typical test builds a Program, sets its clock, may write a settings file, calls
 * start(), and then calls Timer1Timer() by hand so that a tick happens at a known time. The
 * controls and the clock state are reached through the globals MainForm1 and Options_Setup. A box
 * or dialog holds up the call that opens it, so its handler is given to OnNextModal beforehand and
 * has to close it. The two termination tests launch the real program instead, because they send it
 * a signal.
 */
#include <sys/stat.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <csignal>

#include "fixture.h"
#include "platform/date_text.h"
#include "settings/controls.h"
#include "settings/options_setup.h"

using namespace orvanta;
using orvanta::testing::Child;
using orvanta::testing::CloseBox;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using namespace std::chrono;

namespace {

// Gives the dialog's controls and the window's clock state the same values, without opening the
// dialog. Call it after start(), because loading the settings fills both of them and would
// overwrite what is set here. The Program argument is not read; everything goes through the global
// forms.
void SetDateAndFormat(Program&, const QString& dateOfBirth, int lifeExpectancy, bool colon) {
  Options_Setup->setDateOfBirthText(dateOfBirth);
  Options_Setup->setLifeExpectancy(lifeExpectancy);
  (colon ? Child<PairedRadioButton>(Options_Setup, "Colon_RadioButton")
         : Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton"))
      ->setChecked(true);
  // Taken by reference, so the assignments below reach the window's own state and the next tick
  // works with them.
  auto& state = MainForm1->clockState();
  state.dateOfBirthText = dateOfBirth.toStdString();
  state.lifeExpectancy = static_cast<int16_t>(lifeExpectancy);
  // While this flag is set a tick leaves the labels as they are, so it is cleared to make the next
  // tick work on the new date.
  state.invalidDate = false;
}

}  // namespace

// Qt Test runs the private slots in declared order. Where a slot has a partner with _data at the
// end of its name, the partner fills a table first and the slot then runs once per row. The
// in-process tests each build their own Program, so none relies on what an earlier one left in the
// forms.
class MainFormTest : public QObject {
  Q_OBJECT

 private slots:
  void firstRunUsesTheDefaults();
  void tickWritesTheLabelsAndSizesTheWindow_data();
  void tickWritesTheLabelsAndSizesTheWindow();
  void deadFromMidnightAndTheAgeStandsStill();
  void invalidDateIsReportedOnceWhileEverythingStandsStill();
  void theTimerGoesOnWhileATicksBoxIsOpen();
  void loadReadsEachEntryAsWritten_data();
  void loadReadsEachEntryAsWritten();
  void closeWritesExactlyTheNineEntries();
  void settingsKeptWhileTheDialogIsUnopened();
  void failedWriteShowsTheErrorAndKeepsTheWindowOpen_data();
  void failedWriteShowsTheErrorAndKeepsTheWindowOpen();
  void windowAndMenuAreAsDesigned();
  void terminationSignalSavesTheSettings();
  void terminationSignalTellsAFailedSave();
  void shutdownSaveTakesTheControlsAndTellsAFailure();
  void shutdownBeforeTheFileIsLoadedWritesNothing();
  void valueLabelsAreNamedAndQuietForAssistiveTechnology();
  void anUnchangedTickTouchesNothing();
  void menuCommandsRunOnceTheTriggerHasReturned();
};

// No settings file is written before start(), so each value checked here is a default. The birth
// date defaults to the clock's today, which is why the age is zero years and days and shows just
// the time since midnight, 13:45:30.
void MainFormTest::firstRunUsesTheDefaults() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  QCOMPARE(MainForm1->x(), 250);
  QCOMPARE(MainForm1->y(), 300);
  // The full year, so that the text reads back as today and not 1898.
  QCOMPARE(Options_Setup->dateOfBirthText(), QStringLiteral("3/15/1998"));
  QCOMPARE(Options_Setup->lifeExpectancy(), 75);
  QVERIFY(Child<PairedRadioButton>(Options_Setup, "Colon_RadioButton")->isChecked());
  QVERIFY(!Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton")->isChecked());
  QCOMPARE(MainForm1->windowTitle(), QStringLiteral("Orvanta v1.5"));
  QCOMPARE(Options_Setup->windowTitle(), QStringLiteral("Orvanta v1.5 Setup ..."));
  QCOMPARE(Child<QLabel>(Options_Setup, "date_format_Label")->text(), QStringLiteral("m/d/yyyy"));

  MainForm1->Timer1Timer();
  // The expected numbers fit a year of 365.25 days: 75 years are 27393.75 days, which from
  // midnight on 3/15/1998 end at 18:00 on the day before the 75th birthday. From 13:45:30 to
  // 18:00:00 is 04:14:30, and the whole days make 74 years and 364 days.
  QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->text(), QStringLiteral("74:364:04:14:30"));
  QCOMPARE(Child<ValueLabel>(MainForm1, "Age_Label")->text(), QStringLiteral("00:00:13:45:30"));
  QCOMPARE(Child<ValueLabel>(MainForm1, "Current_Date_Label")->text(), QStringLiteral("3/15/98 1:45:30 pm"));
}

// The rows share the clock of 3/15/1998 13:45:30 that the test sets. They cover both formats and a
// life expectancy at the upper limit of 200 years.
void MainFormTest::tickWritesTheLabelsAndSizesTheWindow_data() {
  QTest::addColumn<QString>("dateOfBirth");
  QTest::addColumn<int>("lifeExpectancy");
  QTest::addColumn<bool>("colon");
  QTest::addColumn<QString>("timeLeft");
  QTest::addColumn<QString>("age");
  // 1/1/1960 is 13953 days and 13:45:30 before the clock. Taking off 38 years of 365.25 days
  // (13879.5) leaves a little over 74 days, hence 38:74, where counting by the calendar would give
  // 73. The hours come from the time of day, not from what is left of the 365.25-day years.
  QTest::newRow("colon") << "1/1/1960" << 75 << true << "36:291:04:14:30"
                         << "38:74:13:45:30";
  QTest::newRow("letters") << "1/1/1960" << 75 << false << "36y 291d 04h 14m 30s"
                           << "38y 74d 13h 45m 30s";
  // 200 years of 365.25 days are exactly 73050 days, so this life ends at midnight rather than at
  // 18:00, and 10h 14m 30s are left of the day instead of 04h 14m 30s. Years and days below ten
  // are padded to two digits.
  QTest::newRow("born today, letters") << "3/15/1998" << 200 << false << "199y 364d 10h 14m 30s"
                                       << "00y 00d 13h 45m 30s";
}

void MainFormTest::tickWritesTheLabelsAndSizesTheWindow() {
  QFETCH(QString, dateOfBirth);
  QFETCH(int, lifeExpectancy);
  QFETCH(bool, colon);
  QFETCH(QString, timeLeft);
  QFETCH(QString, age);
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // Comes after start(), which would otherwise replace these values with the ones it loads.
  SetDateAndFormat(program, dateOfBirth, lifeExpectancy, colon);

  MainForm1->Timer1Timer();
  QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->text(), timeLeft);
  QCOMPARE(Child<ValueLabel>(MainForm1, "Age_Label")->text(), age);

  // Each label fits its text; the panel is 24 pixels wider than the widest
  // and the window's client area follows the panel.
  int widest = 0;
  for (ValueLabel* label : {Child<ValueLabel>(MainForm1, "Current_Date_Label"),
                            Child<ValueLabel>(MainForm1, "Time_Lable"), Child<ValueLabel>(MainForm1, "Age_Label")}) {
    // A label left wider or narrower than its new text would fail here, so each tick has to resize
    // the labels before it sizes the panel from them.
    QCOMPARE(label->size(), label->sizeHint());
    widest = std::max(widest, label->width());
  }
  QCOMPARE(Child<QFrame>(MainForm1, "Panel1")->width(), widest + 24);
  const QFrame* panel = Child<QFrame>(MainForm1, "Panel1");
  // The panel's own x is part of the sum because the panel moves right when a caption is wide. A
  // fixed number would hold for some fonts and languages and fail for others.
  QCOMPARE(MainForm1->clientWidth(), 8 + panel->x() + panel->width());
  QCOMPARE(MainForm1->clientHeight(), 85);
}

void MainFormTest::deadFromMidnightAndTheAgeStandsStill() {
  Program program;
  program.start();
  SetDateAndFormat(program, QStringLiteral("1/1/1960"), 75, true);

  // 75 years of 365.25 days from 1/1/1960 end at 18:00 on 12/31/2034, so this is the last living
  // second and the label shows 00:00:00:00:01.
  program.clock.set(year{2034} / December / 31, 17, 59, 59);
  MainForm1->Timer1Timer();
  QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->text(), QStringLiteral("00:00:00:00:01"));
  // Kept for comparison: the tick at midnight must leave this text standing rather than count on
  // to a new age.
  const QString lastAge = Child<ValueLabel>(MainForm1, "Age_Label")->text();

  program.clock.set(year{2035} / January / 1, 0, 0, 0);
  MainForm1->Timer1Timer();
  QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->text(), QStringLiteral("Sorry, you are dead."));
  QCOMPARE(Child<ValueLabel>(MainForm1, "Age_Label")->text(), lastAge);
  // At exactly 0:00:00 the text is the date alone, with no time after it.
  QCOMPARE(Child<ValueLabel>(MainForm1, "Current_Date_Label")->text(), QStringLiteral("1/1/35"));
  // The message is one more text the panel has to hold, so the widest of the three labels is
  // worked out anew, the message included.
  const int deadWidth = Child<ValueLabel>(MainForm1, "Time_Lable")->width();
  QCOMPARE(Child<QFrame>(MainForm1, "Panel1")->width(),
           std::max({deadWidth, lastAge.isEmpty() ? 0 : Child<ValueLabel>(MainForm1, "Age_Label")->width(),
                     Child<ValueLabel>(MainForm1, "Current_Date_Label")->width()}) +
               24);
}

// The whole box episode takes place inside one call of Timer1Timer(), which returns once the
// handler has closed the box. The date is invalid because the order is month, day, year and there
// is no month 31.
void MainFormTest::invalidDateIsReportedOnceWhileEverythingStandsStill() {
  Program program;
  program.clock.set(year{2026} / December / 22, 10, 0, 0);
  program.start();
  SetDateAndFormat(program, QStringLiteral("31/12/1999"), 75, true);
  // Read before the tick, since the date label must keep this text through the failing tick and
  // the later ones.
  const QString dateBefore = Child<ValueLabel>(MainForm1, "Current_Date_Label")->text();

  int boxes = 0;
  OnNextModal([&](QWidget* modal) {
    ++boxes;
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("'31/12/1999' is not a valid date"));
    // Qt takes the application name from the executable when none is set, so the plain message
    // carries the test program's name here. The error box for a failed save has the program's own
    // title instead.
    QCOMPARE(box->windowTitle(), QStringLiteral("main_form_test"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QStringLiteral("&OK"));
    // By the time the box is open the dialog has already gone back to today's date, while the
    // clock state keeps the rejected text, as the check after the tick shows.
    QCOMPARE(Options_Setup->dateOfBirthText(), QStringLiteral("12/22/2026"));
    QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->text(), QStringLiteral("Sorry, invalid date."));
    // A tick arriving while the box is open neither asks again nor moves on.
    program.clock.set(year{2026} / December / 22, 10, 0, 1);
    MainForm1->Timer1Timer();
    QCOMPARE(QApplication::activeModalWidget(), modal);
    QCOMPARE(Child<ValueLabel>(MainForm1, "Current_Date_Label")->text(), dateBefore);
    CloseBox(modal);
  });
  MainForm1->Timer1Timer();
  // Checks inside a handler say nothing if the handler never runs, so the count proves that the
  // box did open.
  QCOMPARE(boxes, 1);
  QVERIFY(MainForm1->clockState().invalidDate);
  QCOMPARE(MainForm1->clockState().dateOfBirthText, std::string("31/12/1999"));

  // Seven seconds on, the flag still holds the labels and no second box opens, although the dialog
  // now contains a valid date. The state has to be set again before the clock moves.
  program.clock.set(year{2026} / December / 22, 10, 0, 7);
  MainForm1->Timer1Timer();
  QCOMPARE(Child<ValueLabel>(MainForm1, "Current_Date_Label")->text(), dateBefore);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The box a tick opens runs its own loop inside the tick; the timer must
// keep firing there, one tick a second, or the clock stands still behind it.
void MainFormTest::theTimerGoesOnWhileATicksBoxIsOpen() {
  Program program;
  program.clock.set(year{2026} / December / 22, 10, 0, 0);
  program.start();
  SetDateAndFormat(program, QStringLiteral("31/12/1999"), 75, true);
  auto* timer = Child<QTimer>(MainForm1, "Timer1");
  int timeouts = 0;
  // A second slot on the same signal counts the timeouts without touching the window's own tick.
  connect(timer, &QTimer::timeout, [&] { ++timeouts; });

  int boxes = 0, timeoutsInBox = 0;
  OnNextModal([&](QWidget* modal) {
    ++boxes;
    // The result is a difference, so it does not matter whether the timeout that opened the box
    // was counted before the box or will be counted after it closes.
    const int before = timeouts;
    QTest::qWait(2700);  // the next ticks are 1.25 s apart from 10:00:00.000
    timeoutsInBox = timeouts - before;
    QCOMPARE(QApplication::activeModalWidget(), modal);
    CloseBox(modal);
  });
  // One millisecond brings the first tick at once, and that tick opens the box. From then on the
  // window sets the pace, and with ticks 1.25 s apart the wait of 2.7 s holds those at 1.25 and
  // 2.5 s but not the one at 3.75 s, hence the two expected below.
  timer->start(1);
  QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 5000);
  // Stopped before the checks, so that no further tick changes the state while it is compared.
  timer->stop();
  QCOMPARE(timeoutsInBox, 2);
  QVERIFY(MainForm1->clockState().invalidDate);
}

namespace {

// What the windows show of one entry after loading, as text.
using Shown = QString (*)();
// These readers are plain functions so that a table row can hold their address. The rows are
// filled before a Program has loaded the file, so the forms must be looked up when the reader is
// called and not when the row is made.
QString ShownTop() { return QString::number(MainForm1->y()); }
QString ShownLeft() { return QString::number(MainForm1->x()); }
QString ShownDateOfBirth() { return Options_Setup->dateOfBirthText(); }
QString ShownLifeExpectancy() {
  return QString::number(Options_Setup->lifeExpectancy());
}
// Tells three states apart, since a file can leave both buttons unchecked. Both checked would read
// as colon here, so the test rules that case out by a check of its own.
QString ShownFormat() {
  const bool colon = Child<PairedRadioButton>(Options_Setup, "Colon_RadioButton")->isChecked();
  const bool letters = Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton")->isChecked();
  return colon ? QStringLiteral("colon") : letters ? QStringLiteral("letters") : QStringLiteral("neither");
}

}  // namespace

// Each file holds one or two entries under the empty section name, and what is missing takes its
// default. Numbers outside the range are pulled to its ends, whereas text that is no number gives
// the default: 500 becomes 200, abc becomes 75.
void MainFormTest::loadReadsEachEntryAsWritten_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<Shown>("shown");
  QTest::addColumn<QString>("expected");
  QTest::newRow("life 500 clamps") << QByteArray("[]\nlife_expectancy=500\n") << &ShownLifeExpectancy << "200";
  QTest::newRow("life 0 clamps") << QByteArray("[]\nlife_expectancy=0\n") << &ShownLifeExpectancy << "1";
  QTest::newRow("life abc default") << QByteArray("[]\nlife_expectancy=abc\n") << &ShownLifeExpectancy << "75";
  QTest::newRow("top 0x40") << QByteArray("[]\nwindow_top_posn=0x40\n") << &ShownTop << "64";
  QTest::newRow("top $40") << QByteArray("[]\nwindow_top_posn=$40\n") << &ShownTop << "64";
  // The blank makes the whole value unreadable as a number, so the top falls back to 300 and not
  // to 64.
  QTest::newRow("top with a trailing blank") << QByteArray("[]\nwindow_top_posn=64 \n") << &ShownTop << "300";
  // 65636 is 65536 + 100, and the low 16 bits keep the 100.
  QTest::newRow("left low 16 bits") << QByteArray("[]\nwindow_left_posn=65636\n") << &ShownLeft << "100";
  QTest::newRow("colon yes") << QByteArray("[]\nColon_RadioButton=yes\n") << &ShownFormat << "colon";
  // When the file claims both, the letters win, because the buttons exclude each other.
  QTest::newRow("both true") << QByteArray("[]\nColon_RadioButton=1\nYDHMS_RadioButton=1\n") << &ShownFormat
                             << "letters";
  QTest::newRow("letters") << QByteArray("[]\nColon_RadioButton=0\nYDHMS_RadioButton=1\n") << &ShownFormat << "letters";
  QTest::newRow("neither") << QByteArray("[]\nColon_RadioButton=0\nYDHMS_RadioButton=0\n") << &ShownFormat << "neither";
  QTest::newRow("long date loads whole") << QByteArray("[]\ndate_of_birth=01/01/1960 and more\n") << &ShownDateOfBirth
                                         << "01/01/1960 and more";
  QTest::newRow("key case ignored") << QByteArray("[]\nDATE_OF_BIRTH=7/4/1976\n") << &ShownDateOfBirth << "7/4/1976";
  // No line is a known entry, so loading goes through without an error and the birth date is the
  // clock's today.
  QTest::newRow("garbage file") << QByteArray("\x01\x02[[[=\n\xff\xfe") << &ShownDateOfBirth << "3/15/1998";
}

void MainFormTest::loadReadsEachEntryAsWritten() {
  QFETCH(QByteArray, file);
  QFETCH(Shown, shown);
  QFETCH(QString, expected);
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  // Has to come before start(), which reads the file.
  program.writeSettings(file);
  program.start();
  QCOMPARE(shown(), expected);
  // Whatever the file says, the two buttons are never both checked.
  QVERIFY(!(Child<PairedRadioButton>(Options_Setup, "Colon_RadioButton")->isChecked() &&
            Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton")->isChecked()));
  // Loading must fill the clock state as well as the dialog, because the ticks work from the
  // state.
  QCOMPARE(QString::fromStdString(MainForm1->clockState().dateOfBirthText),
           Options_Setup->dateOfBirthText());
}

// The dialog's boxes are made when it first opens; until then it holds their
// values itself, with the boxes' rules, and hands them on at the opening.
void MainFormTest::settingsKeptWhileTheDialogIsUnopened() {
  Program program;
  program.writeSettings("[]\ndate_of_birth=1/1/1960\nlife_expectancy=500\n");
  program.start();
  // Proves that the boxes do not exist yet, so the values read below come from the dialog itself.
  QVERIFY(!Options_Setup->findChild<LimitedLineEdit*>());
  QVERIFY(!Options_Setup->findChild<SpinEdit*>());
  QCOMPARE(Options_Setup->dateOfBirthText(), QStringLiteral("1/1/1960"));
  QCOMPARE(Options_Setup->lifeExpectancy(), 200);
  const int clamped[][2] = {{0, 1}, {-5, 1}, {75, 75}, {200, 200}, {201, 200}};
  for (const auto& [years, kept] : clamped) {
    Options_Setup->setLifeExpectancy(years);
    QCOMPARE(Options_Setup->lifeExpectancy(), kept);
  }
  // Set past the limit on purpose: the unopened dialog clamps at once, so the file gets 200. In an
  // open dialog the typed text is kept instead, and there 500 reaches the file.
  Options_Setup->setLifeExpectancy(500);
  QVERIFY(MainForm1->close());
  const QByteArray written = program.readSettings();
  QVERIFY2(written.contains("\ndate_of_birth=1/1/1960\nlife_expectancy=200\n"), written.constData());

  // Opened, the boxes show what the dialog held and follow the same rules.
  QString shownDate;
  QString shownYears;
  // The texts are copied out before the loop changes the number and are compared after exec()
  // returns. If the handler did not run they would still be empty and the comparison would fail.
  OnNextModal([&](QWidget* modal) {
    shownDate = Child<LimitedLineEdit>(Options_Setup, "Date_of_Birth_EditBox")->text();
    shownYears = Child<SpinEdit>(Options_Setup, "Life_Expectancy_SpinEdit")->text();
    for (const auto& [years, kept] : clamped) {
      Options_Setup->setLifeExpectancy(years);
      QCOMPARE(Options_Setup->lifeExpectancy(), kept);
    }
    modal->close();
  });
  Options_Setup->exec();
  QCOMPARE(shownDate, QStringLiteral("1/1/1960"));
  QCOMPARE(shownYears, QStringLiteral("200"));
}

void MainFormTest::closeWritesExactlyTheNineEntries() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // move takes x first, so 30 becomes the left position and 40 the top in the file.
  MainForm1->move(30, 40);
  // Typed into the open dialog, which is then closed by its window.
  OnNextModal([](QWidget* modal) {
    Child<LimitedLineEdit>(Options_Setup, "Date_of_Birth_EditBox")->setText(QStringLiteral("1/1/1960"));
    Child<SpinEdit>(Options_Setup, "Life_Expectancy_SpinEdit")->setText(QStringLiteral("500"));
    modal->close();
  });
  Options_Setup->exec();
  Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton")->setChecked(true);
  // Lays the window out for the letters format, so that the two widths read next are the ones the
  // close writes.
  MainForm1->Timer1Timer();
  const int width = MainForm1->clientWidth();
  const int panel = Child<QFrame>(MainForm1, "Panel1")->width();
  QVERIFY(MainForm1->close());

  // The number box's text is written as read, unclamped.
  const QByteArray expected = QStringLiteral(
                                  "[]\nwindow_top_posn=40\nwindow_left_posn=30\nwindow_ClientWidth=%1\n"
                                  "window_ClientHeight=85\ndate_of_birth=1/1/1960\nlife_expectancy=500\n"
                                  "Colon_RadioButton=0\nYDHMS_RadioButton=1\nPanel1.Width=%2\n")
                                  .arg(width)
                                  .arg(panel)
                                  .toUtf8();
  QCOMPARE(program.readSettings(), expected);

  // And the next start finds everything as it was left.
  DestroyForms();
  CreateForms();
  // The new window gets the fixture's path before start(), so that it loads the file the old one
  // has just written.
  MainForm1->setSettingsPath(program.settingsPath());
  program.start();
  QCOMPARE(Options_Setup->dateOfBirthText(), QStringLiteral("1/1/1960"));
  // The file says 500. Loading clamps it, though writing did not.
  QCOMPARE(Options_Setup->lifeExpectancy(), 200);
  QVERIFY(Child<PairedRadioButton>(Options_Setup, "YDHMS_RadioButton")->isChecked());
  QVERIFY(!Child<PairedRadioButton>(Options_Setup, "Colon_RadioButton")->isChecked());
  QCOMPARE(MainForm1->x(), 30);
  QCOMPARE(MainForm1->y(), 40);
}

void MainFormTest::failedWriteShowsTheErrorAndKeepsTheWindowOpen_data() {
  QTest::addColumn<QString>("obstacle");
  // A settings "directory" that is a plain file cannot take the new file,
  // whoever runs the test.
  QTest::newRow("directory is a file") << "file in the way";
  // Read-only by the user's choice: refused even for root.
  QTest::newRow("read-only file") << "read-only";
  // No home anywhere: there is no file to keep the settings in.
  QTest::newRow("nowhere to keep it") << "no path";
}

void MainFormTest::failedWriteShowsTheErrorAndKeepsTheWindowOpen() {
  QFETCH(QString, obstacle);
  Program program;
  // Differs from what a successful save would write, so any write to the file shows up in the
  // comparison at the end.
  const QByteArray original("[]\nlife_expectancy=80\n");
  program.writeSettings(original);
  program.start();
  if (obstacle == QLatin1String("file in the way")) {
    QFile blocker(program.dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MainForm1->setSettingsPath(program.dir.filePath(QStringLiteral("blocked/orvanta.ini")));
  } else if (obstacle == QLatin1String("read-only")) {
    QVERIFY(QFile::setPermissions(program.settingsPath(),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  } else {
    MainForm1->setSettingsFile({});
  }
  // The inode number identifies the file itself. Replacing it with a new file of equal content
  // would pass a comparison of bytes but change this number.
  const auto inode = [&program] {
    struct stat st {};
    return ::stat(QFile::encodeName(program.settingsPath()).constData(), &st) == 0 ? st.st_ino : 0;
  };
  const auto inodeBefore = inode();

  QStringList seen;
  // The second round shows that a failed save leaves the window ready to try again and to report
  // again, and does not let the next close through.
  for (int i = 0; i < 2; ++i) {
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      seen << box->text();
      QCOMPARE(box->windowTitle(), QStringLiteral("Orvanta v1.5"));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      CloseBox(modal);
    });
    QVERIFY(!MainForm1->close());
    QVERIFY(MainForm1->isVisible());
  }
  QCOMPARE(seen, QStringList({QStringLiteral("Unable to write to orvanta.ini."),
                              QStringLiteral("Unable to write to orvanta.ini.")}));
  // Nothing of the old file is lost, and it is the same file.
  QCOMPARE(program.readSettings(), original);
  QCOMPARE(inode(), inodeBefore);
  // No temporary file may stay behind, hidden ones included. The filter leaves out the blocked
  // file, whose name does not contain the word.
  QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("orvanta")),
           QStringList({QStringLiteral("orvanta.ini")}));
}

void MainFormTest::windowAndMenuAreAsDesigned() {
  Program program;
  program.start();
  const Qt::WindowFlags flags = MainForm1->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowSystemMenuHint);

  // Each menu becomes one string, with its items in order and a dash for a separator, so a single
  // comparison covers texts, order and grouping.
  QStringList menus;
  for (QAction* menu : MainForm1->menuBar()->actions()) {
    QStringList items;
    for (QAction* item : menu->menu()->actions()) {
      items << (item->isSeparator() ? QStringLiteral("-") : item->text());
      QVERIFY(item->shortcut().isEmpty());
    }
    menus << menu->text() + QLatin1Char(':') + items.join(QLatin1Char('|'));
  }
  QCOMPARE(menus, QStringList({QStringLiteral("&File:&Settings|-|E&xit"),
                               QStringLiteral("Help:&Help|-|&View Readme file|View &Shareware Catalog|-|&About")}));
  QCOMPARE(Child<QTimer>(MainForm1, "Timer1")->interval(), 1000);
  QCOMPARE(Child<QLabel>(MainForm1, "Label1")->toolTip(),
           QStringLiteral("Current Date / Time in \"dd-mm-yy hh:mm:ss\" format."));
  QCOMPARE(Child<ValueLabel>(MainForm1, "Time_Lable")->toolTip(), Child<QLabel>(MainForm1, "Time_Left_Label")->toolTip());
  // The panel's left is the design's 68 or, where a caption is wider than
  // the design leaves it, just right of the widest caption.
  const QFrame* panel = Child<QFrame>(MainForm1, "Panel1");
  int widestCaption = 0;
  // QRect's right() is the last pixel inside, so the added 1 gives the first pixel past the
  // caption.
  for (const char* name : {"Label1", "Time_Left_Label", "Label3"})
    widestCaption = std::max(widestCaption, Child<QLabel>(MainForm1, name)->geometry().right() + 1);
  // With captions ending at 60 the left stays at 68; with one ending at 70 it becomes 74. The top
  // of 4 and the height of 77 leave 4 pixels below, which makes the client height of 85 that the
  // tick test expects.
  QCOMPARE(panel->geometry(), QRect(std::max(68, widestCaption + 4), 4, panel->width(), 77));
}

void MainFormTest::terminationSignalSavesTheSettings() {
  QTemporaryDir home;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Points the program at an empty directory, so the run neither reads nor changes the settings of
  // whoever runs the test.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(ORVANTA_PROGRAM_PATH), {});
  QVERIFY(program.waitForStarted());
  // Give it time to reach its event loop, where the signal is handled.
  QTest::qWait(1500);
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  QVERIFY(program.waitForFinished(10000));
  // A process killed by an unhandled SIGTERM is reported as CrashExit, so this shows that the
  // program caught the signal and left by its normal way.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), 0);
  QFile file(home.filePath(QStringLiteral("orvanta/orvanta.ini")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  QVERIFY(content.startsWith("[]\nwindow_top_posn="));
  // One line for the section and nine for the entries.
  QCOMPARE(content.count('\n'), 10);
}

void MainFormTest::terminationSignalTellsAFailedSave() {
  // A plain file where the settings directory belongs: nothing can be
  // written, whoever runs the test.
  QTemporaryDir home;
  QFile blocker(home.filePath(QStringLiteral("orvanta")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QTemporaryDir runtime;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(ORVANTA_PROGRAM_PATH), {});
  QVERIFY(program.waitForStarted());
  QTest::qWait(1500);
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  // The offscreen platform has its say too; the program's line is the last.
  const QByteArray err = program.readAllStandardError();
  // Either the line follows a line break or it is the whole output, so it cannot be the tail of
  // some other message.
  QVERIFY2(err.endsWith("\norvanta: The settings were not saved: Unable to write to orvanta.ini.\n") ||
               err == "orvanta: The settings were not saved: Unable to write to orvanta.ini.\n",
           err.constData());
}

void MainFormTest::shutdownSaveTakesTheControlsAndTellsAFailure() {
  {
    // The block destroys this Program before the second one is built, as both work on the same
    // global forms.
    Program program;
    program.start();
    Options_Setup->setLifeExpectancy(99);
    MainForm1->move(30, 40);
    // Lets the events of the move arrive before the position is saved.
    QCoreApplication::processEvents();
    // An empty string means that nothing failed, and it is also the answer when there was nothing
    // to write.
    QCOMPARE(MainForm1->saveForShutdown(), std::string());
    const QByteArray content = program.readSettings();
    for (const char* line : {"\nlife_expectancy=99\n", "\nwindow_left_posn=30\n", "\nwindow_top_posn=40\n"})
      QVERIFY2(content.contains(line), content.constData());
    // Once only: a second request writes nothing more.
    QFile::remove(program.settingsPath());
    QCOMPARE(MainForm1->saveForShutdown(), std::string());
    QVERIFY(!QFile::exists(program.settingsPath()));
  }
  Program program;
  program.start();
  QFile blocker(program.dir.filePath(QStringLiteral("blocked")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MainForm1->setSettingsPath(program.dir.filePath(QStringLiteral("blocked/orvanta.ini")));
  QCOMPARE(MainForm1->saveForShutdown(), std::string("Unable to write to orvanta.ini"));
}

void MainFormTest::shutdownBeforeTheFileIsLoadedWritesNothing() {
  // The controls hold only their design values until the window is first
  // shown; writing those would wipe out what the user had.
  Program program;
  program.writeSettings("[]\nlife_expectancy=60\n");
  // start() is left out here, so the file has not been loaded when the save is asked for.
  QCOMPARE(MainForm1->saveForShutdown(), std::string());
  QCOMPARE(program.readSettings(), QByteArray("[]\nlife_expectancy=60\n"));
}

void MainFormTest::valueLabelsAreNamedAndQuietForAssistiveTechnology() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // The update handler is a plain function pointer, so the lambda cannot capture a local list. A
  // static one needs no capture, and is cleared because it outlives the test.
  static QList<QAccessible::Event> events;
  events.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) { events << event->type(); });
  // Qt passes accessibility updates on while accessibility is active, so without this the list
  // might stay empty whatever the ticks did.
  QAccessible::setActive(true);
  for (int second = 30; second < 33; ++second) {
    program.clock.set(year{1998} / March / 15, 13, 45, second);
    MainForm1->Timer1Timer();
  }
  QAccessible::installUpdateHandler(nullptr);
  // If the changing text were the label's name, a screen reader could announce it every second.
  // The name stays fixed, and the text is offered as the value.
  QVERIFY2(!events.contains(QAccessible::NameChanged), "a tick announced a name change");

  const struct {
    QWidget* label;
    const char* name;
  } kLabels[] = {{Child<ValueLabel>(MainForm1, "Current_Date_Label"), "Date and time"},
                 {Child<ValueLabel>(MainForm1, "Time_Lable"), "Time left"},
                 {Child<ValueLabel>(MainForm1, "Age_Label"), "Your age"},
                 {Child<QLabel>(MainForm1, "Label1"), "Date and time"},
                 {Child<QLabel>(MainForm1, "Time_Left_Label"), "Time left"},
                 {Child<QLabel>(MainForm1, "Label3"), "Your age"}};
  for (const auto& entry : kLabels) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(entry.label);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(entry.name));
  }
  QAccessibleInterface* timeLeft = QAccessible::queryAccessibleInterface(Child<ValueLabel>(MainForm1, "Time_Lable"));
  // The last tick was at 13:45:32, two seconds after the moment that leaves 04:14:30.
  QCOMPARE(timeLeft->text(QAccessible::Value), QStringLiteral("74:364:04:14:28"));
}

// Counts what would make the window server or the painter work.
class ChangeCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::UpdateRequest ||
        event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest)
      ++count;
    // False lets the event go on to its widget. True would swallow it and change the behaviour
    // being measured.
    return false;
  }
};

void MainFormTest::anUnchangedTickTouchesNothing() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  SetDateAndFormat(program, QStringLiteral("1/1/1960"), 75, true);
  MainForm1->Timer1Timer();
  // Delivers the resizes and paints still waiting from the first tick, which would otherwise be
  // counted against the second.
  QCoreApplication::processEvents();

  ChangeCounter counter;
  for (QObject* watched : std::initializer_list<QObject*>{
           MainForm1, MainForm1->centralWidget(), Child<QFrame>(MainForm1, "Panel1"),
           Child<ValueLabel>(MainForm1, "Current_Date_Label"), Child<ValueLabel>(MainForm1, "Time_Lable"),
           Child<ValueLabel>(MainForm1, "Age_Label")})
    watched->installEventFilter(&counter);
  // The clock has not moved, so the texts come out the same, and a tick that set or resized
  // anything regardless would be counted.
  MainForm1->Timer1Timer();
  QCoreApplication::processEvents();
  QCOMPARE(counter.count, 0);

  // A new second repaints the labels, and nothing is resized.
  program.clock.set(year{1998} / March / 15, 13, 45, 31);
  const QSize size = MainForm1->size();
  MainForm1->Timer1Timer();
  QCoreApplication::processEvents();
  QVERIFY(counter.count > 0);
  QCOMPARE(MainForm1->size(), size);
}

void MainFormTest::menuCommandsRunOnceTheTriggerHasReturned() {
  Program program;
  program.start();
  // A screen reader's call through accessibility triggers the action as this
  // does; it must get its answer before the modal dialog runs.
  for (const char* name : {"Settings_Option", "Help_Option", "About_Option"}) {
    QStringList order;
    OnNextModal([&](QWidget* modal) {
      order << QStringLiteral("dialog");
      modal->close();
    });
    Child<QAction>(MainForm1, name)->trigger();
    order << QStringLiteral("returned");
    // Had the dialog run inside trigger(), it would stand first in the list. The comparison keeps
    // the event loop going until the dialog has run, and so also keeps the list alive while the
    // handler still refers to it.
    QTRY_COMPARE(order, QStringList({QStringLiteral("returned"), QStringLiteral("dialog")}));
    // Waits until the dialog is really gone, so that the next command starts with no modal window
    // open.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
  }
}

// Creates the QApplication that widgets need before any test runs. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
