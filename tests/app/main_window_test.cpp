/*
 * Drives the main window and the settings dialog through their public calls and named child
 * widgets, and compares labels, sizes, message boxes and the bytes of the settings file with fixed
 * expectations. All tests but the two on termination signals build a Program, set its clock and
 * settings file where the case needs it, call start() and then reach the windows through the
 * globals mainWindow and settingsDialog. Time moves only as program.clock is set, and most tests
 * call onTick() by hand to have the labels written. Modal dialogs run their own event loop, so
 * OnNextModal has to be given its answer before the call that opens one. The termination tests run
 * the built program as a separate process instead and judge it by its exit, its file and its
 * standard error.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <csignal>

#include "fixture.h"
#include "platform/dates/date_text.h"
#include "settings/controls.h"
#include "settings/settings_dialog.h"

using namespace orvanta;
using orvanta::testing::Child;
using orvanta::testing::CloseBox;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::settingsDialog;
using namespace std::chrono;

namespace {

// Puts the same date, years and format into the dialog's controls and into the window's settings,
// so that the two agree as they would after a confirmed dialog. The date goes in unchecked, which
// is how the tests bring in one that is not valid. The Program is not read, but its windows must
// exist, so call this after start().
void SetDateAndFormat(Program&, const QString& dateOfBirth, int lifeExpectancy, bool colon) {
  settingsDialog->setDateOfBirthText(dateOfBirth);
  settingsDialog->setLifeExpectancy(lifeExpectancy);
  (colon ? Child<GroupedRadioButton>(settingsDialog, "colonRadio")
         : Child<GroupedRadioButton>(settingsDialog, "lettersRadio"))
      ->setChecked(true);
  mainWindow->applySettings(
      {dateOfBirth.toStdString(), lifeExpectancy, colon ? OutputFormat::Colon : OutputFormat::Letters});
}

// Whether the process has a handler for signal, from the caught-signal mask
// in /proc (false once the process is gone).
bool CatchesSignal(pid_t pid, int signal) {
  // A fresh open on each call gives the present state, since the kernel writes the text of a /proc
  // file when it is read. Once the process is gone the path is gone too, and the failed open
  // answers false.
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  const QByteArray prefix = "SigCgt:";
  // A blank line still holds its newline, so an empty result can only mean the end of the file or
  // a failed read.
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (!line.startsWith(prefix)) continue;
    bool ok = false;
    // The mask is hexadecimal with signal n at bit n - 1. SIGTERM is 15, so its bit is 14: a mask
    // of 4000 shifted right by 14 leaves 1, and the answer is true. Text that is no number clears
    // ok and answers false.
    const qulonglong mask = line.mid(prefix.size()).trimmed().toULongLong(&ok, 16);
    return ok && (mask >> (signal - 1) & 1U) != 0;
  }
  return false;
}

// Starts the built program offscreen with its settings under home (and its
// runtime directory at runtime, when given), sends it SIGTERM once it is in
// its event loop, where the signal is handled, and waits for it to end
// normally.
void RunUntilTerminated(QProcess& program, const QString& home, const QString& runtime = QString()) {
  // The child starts from the test's own environment, with only the entries below replaced. An
  // empty runtime leaves XDG_RUNTIME_DIR as it was inherited.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
  if (!runtime.isEmpty()) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(ORVANTA_PROGRAM_PATH), {});
  // The QTest macros return from the function they stand in, here this helper and not the test.
  // That is why callers look at QTest::currentTestFailed() before they go on.
  QVERIFY(program.waitForStarted());
  // The program catches SIGTERM just before its window shows and answers it
  // from the event loop; the kernel tells when the handler is in place.
  const pid_t pid = static_cast<pid_t>(program.processId());
  // Sent before the handler is in place, SIGTERM would take its default action and kill the
  // process. Nothing would be saved, and exitStatus() below would be CrashExit.
  QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(pid, SIGTERM), 20000);
  ::kill(pid, SIGTERM);
  QVERIFY(program.waitForFinished(10000));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

}  // namespace

// QTest runs the private slots one after another. A slot whose name ends in _data is no test of
// its own: it fills the table for the slot it is named after, which then runs once for each row
// and reads the row with QFETCH.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void firstRunUsesTheDefaults();
  void tickWritesTheLabelsAndSizesTheWindow_data();
  void tickWritesTheLabelsAndSizesTheWindow();
  void deadFromMidnightKeepsTheLastSecondsAge();
  void invalidDateIsReportedOnceWhileTheDateAndTimeGoOn();
  void theTimerGoesOnWhileATicksBoxIsOpen();
  void loadReadsEachEntryAsWritten_data();
  void loadReadsEachEntryAsWritten();
  void storedSizeThatReadsAsNoneIsLeftToTheWindow_data();
  void storedSizeThatReadsAsNoneIsLeftToTheWindow();
  void closeWritesExactlyTheNineEntries();
  void settingsKeptWhileTheDialogIsUnopened();
  void failedWriteShowsTheErrorAndKeepsTheWindowOpen_data();
  void failedWriteShowsTheErrorAndKeepsTheWindowOpen();
  void windowAndMenuAreAsDesigned();
  void terminationSignalSavesTheSettings();
  void terminationSignalTellsAFailedSave_data();
  void terminationSignalTellsAFailedSave();
  void shutdownSaveTakesTheControlsAndTellsAFailure();
  void shutdownBeforeTheFileIsLoadedWritesNothing();
  void saveWhileTheDialogIsOpenWritesWhatWasConfirmed();
  void valueLabelsAreNamedAndQuietForAssistiveTechnology();
  void anUnchangedTickTouchesNothing();
  void menuCommandsRunOnceTheTriggerHasReturned();
};

// With no settings file written, everything shown here is a default: position 250, 300, today's
// date from the test clock as the date of birth, 75 years and the colon format.
void MainWindowTest::firstRunUsesTheDefaults() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  QCOMPARE(mainWindow->x(), 250);
  QCOMPARE(mainWindow->y(), 300);
  // The full year, so that the text reads back as today and not 1898.
  QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("3/15/1998"));
  QCOMPARE(settingsDialog->lifeExpectancy(), 75);
  QVERIFY(Child<GroupedRadioButton>(settingsDialog, "colonRadio")->isChecked());
  QVERIFY(!Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->isChecked());
  QCOMPARE(mainWindow->windowTitle(), QStringLiteral(ORVANTA_PRODUCT_NAME));
  QCOMPARE(settingsDialog->windowTitle(), QStringLiteral(ORVANTA_PRODUCT_NAME " Setup ..."));
  QCOMPARE(Child<QLabel>(settingsDialog, "dateFormatLabel")->text(), QStringLiteral("m/d/yyyy"));

  mainWindow->onTick();
  // These figures fit a year of 365.25 days. 75 years are 27393.75 days, and 13:45:30 of the first
  // day is used up, leaving 27393 days and 04:14:30. 74 years take 27028.5 of that, and 364 whole
  // days remain.
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("74:364:04:14:30"));
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("00:00:13:45:30"));
  QCOMPARE(Child<ValueLabel>(mainWindow, "dateTimeValue")->text(), QStringLiteral("3/15/98 1:45:30 pm"));
}

void MainWindowTest::tickWritesTheLabelsAndSizesTheWindow_data() {
  QTest::addColumn<QString>("dateOfBirth");
  QTest::addColumn<int>("lifeExpectancy");
  QTest::addColumn<bool>("colon");
  QTest::addColumn<QString>("timeLeft");
  QTest::addColumn<QString>("age");
  // The quarter day in 75 * 365.25 = 27393.75 puts the end at 18:00, not midnight, so the hours
  // left at 13:45:30 are 04:14:30. Age has no such shift: its last three fields are simply the
  // time of day.
  QTest::newRow("colon") << "1/1/1960" << 75 << true << "36:291:04:14:30"
                         << "38:74:13:45:30";
  QTest::newRow("letters") << "1/1/1960" << 75 << false << "36y 291d 04h 14m 30s"
                           << "38y 74d 13h 45m 30s";
  // 200 * 365.25 is 73050 with no fraction, so this span ends at midnight and 10:14:30 is left of
  // the day. The row also shows that years and days are padded to two digits, as in 00y 00d.
  QTest::newRow("born today, letters") << "3/15/1998" << 200 << false << "199y 364d 10h 14m 30s"
                                       << "00y 00d 13h 45m 30s";
}

void MainWindowTest::tickWritesTheLabelsAndSizesTheWindow() {
  QFETCH(QString, dateOfBirth);
  QFETCH(int, lifeExpectancy);
  QFETCH(bool, colon);
  QFETCH(QString, timeLeft);
  QFETCH(QString, age);
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // Comes after start(), because loading the settings fills the same controls and would replace
  // what is set here.
  SetDateAndFormat(program, dateOfBirth, lifeExpectancy, colon);

  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), timeLeft);
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), age);

  // Each label fits its text; the panel is 24 pixels wider than the widest
  // and the window's client area follows the panel.
  int widest = 0;
  for (ValueLabel* label :
       {Child<ValueLabel>(mainWindow, "dateTimeValue"), Child<ValueLabel>(mainWindow, "timeLeftValue"),
        Child<ValueLabel>(mainWindow, "ageValue")}) {
    QCOMPARE(label->size(), label->sizeHint());
    // Collects the widest of the three labels, whichever that is for the row's format; the panel's
    // width is checked against it below.
    widest = std::max(widest, label->width());
  }
  QCOMPARE(Child<QFrame>(mainWindow, "valuePanel")->width(), widest + 24);
  const QFrame* panel = Child<QFrame>(mainWindow, "valuePanel");
  // The client area ends 8 pixels to the right of the panel. With the panel at x = 68 and 150
  // wide, that makes 8 + 68 + 150 = 226.
  QCOMPARE(mainWindow->clientWidth(), 8 + panel->x() + panel->width());
  // The height does not depend on the text: the panel starts at 4 and is 77 high, as
  // windowAndMenuAreAsDesigned checks, and 4 more pixels lie below it.
  QCOMPARE(mainWindow->clientHeight(), 85);
}

// Walks the clock over the end of a 75 year span: the last second counted down, the last second of
// that day, midnight itself, and then a new start years later. The age must stop at the value of
// the day's last second.
void MainWindowTest::deadFromMidnightKeepsTheLastSecondsAge() {
  Program program;
  program.start();
  SetDateAndFormat(program, QStringLiteral("1/1/1960"), 75, true);

  // From 1/1/1960 to 1/1/2035 there are 27394 days, while 75 years of 365.25 days make 27393.75.
  // The countdown therefore runs out at 18:00 on December 31, and one second is left at 17:59:59.
  program.clock.set(year{2034} / December / 31, 17, 59, 59);
  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("00:00:00:00:01"));
  program.clock.set(year{2034} / December / 31, 23, 59, 59, 25);
  mainWindow->onTick();
  const QString lastAge = Child<ValueLabel>(mainWindow, "ageValue")->text();
  // 27393 whole days have passed, plus 23:59:59. 75 years take 27393.75 days of that, and the rest
  // is under a day, hence 75 years and 00 days with the time of day after them.
  QCOMPARE(lastAge, QStringLiteral("75:00:23:59:59"));

  program.clock.set(year{2035} / January / 1, 0, 0, 0);
  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("Sorry, you are dead."));
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), lastAge);
  // At exactly midnight the text is the date alone, with no time after it.
  QCOMPARE(Child<ValueLabel>(mainWindow, "dateTimeValue")->text(), QStringLiteral("1/1/35"));
  // The message can be wider than any countdown, so the panel must be measured again from the
  // labels as they now stand, still 24 pixels wider than the widest.
  const int deadWidth = Child<ValueLabel>(mainWindow, "timeLeftValue")->width();
  QCOMPARE(Child<QFrame>(mainWindow, "valuePanel")->width(),
           std::max({deadWidth, lastAge.isEmpty() ? 0 : Child<ValueLabel>(mainWindow, "ageValue")->width(),
                     Child<ValueLabel>(mainWindow, "dateTimeValue")->width()}) +
               24);

  // A start long after: the same age, never the placeholder.
  Program later;
  // No earlier tick of this Program can have left an age behind, so the expected text has to be
  // worked out from the date of birth and the years. The file must be written before start(),
  // which reads it.
  later.clock.set(year{2040} / June / 5, 12, 0, 0);
  later.writeSettings("[]\ndate_of_birth=1/1/1960\nlife_expectancy=75\n");
  later.start();
  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), lastAge);
}

void MainWindowTest::invalidDateIsReportedOnceWhileTheDateAndTimeGoOn() {
  Program program;
  program.clock.set(year{2026} / December / 22, 10, 0, 0);
  program.start();
  // The order is month, day, year, so 31 stands where the month belongs and the text is no date.
  SetDateAndFormat(program, QStringLiteral("31/12/1999"), 75, true);

  int boxes = 0;
  // Must be set before onTick() below: the box opens inside that call, which does not return until
  // this code has closed the box.
  OnNextModal([&](QWidget* modal) {
    ++boxes;
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("'31/12/1999' is not a valid date"));
    // The title differs from that of the box for a failed write, which bears ORVANTA_PRODUCT_NAME.
    QCOMPARE(box->windowTitle(), QStringLiteral("main_window_test"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->buttons().first()->text(), QStringLiteral("&OK"));
    // By the time the box is up the dialog already offers today's date again and the label already
    // tells of the error. The window's settings still hold the text that was refused, as checked
    // after the tick.
    QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("12/22/2026"));
    QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("Sorry, invalid date."));
    // A tick arriving while the box is open does not ask again, and the
    // date and time go on behind it.
    program.clock.set(year{2026} / December / 22, 10, 0, 1);
    // This tick runs inside the one that opened the box. If it asked again, a second modal would
    // lie over the first and the next comparison would fail.
    mainWindow->onTick();
    QCOMPARE(QApplication::activeModalWidget(), modal);
    QCOMPARE(Child<ValueLabel>(mainWindow, "dateTimeValue")->text(), QStringLiteral("12/22/26 10:00:01 am"));
    CloseBox(modal);
  });
  mainWindow->onTick();
  QCOMPARE(boxes, 1);
  QVERIFY(mainWindow->dateOfBirthInvalid());
  QCOMPARE(mainWindow->settings().dateOfBirth, std::string("31/12/1999"));

  // The date is still marked invalid, so a later tick goes on writing the date and time without
  // another box. No answer is waiting for one here either: a second box would hold up onTick().
  program.clock.set(year{2026} / December / 22, 10, 0, 7);
  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "dateTimeValue")->text(), QStringLiteral("12/22/26 10:00:07 am"));
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("Sorry, invalid date."));
  // The age was never worked out: its placeholder stays.
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("?????????"));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The box a tick opens runs its own loop inside the tick; the timer must
// keep firing there, one tick a second, or the clock stands still behind it.
void MainWindowTest::theTimerGoesOnWhileATicksBoxIsOpen() {
  Program program;
  program.clock.set(year{2026} / December / 22, 10, 0, 0);
  program.start();
  SetDateAndFormat(program, QStringLiteral("31/12/1999"), 75, true);
  auto* timer = Child<QTimer>(mainWindow, "tickTimer");
  int timeouts = 0;
  // Counts beside the window's own handling of the timer. The lambda holds timeouts by reference,
  // so the timer is stopped before this function ends.
  connect(timer, &QTimer::timeout, [&] { ++timeouts; });

  int boxes = 0, timeoutsInBox = 0;
  OnNextModal([&](QWidget* modal) {
    ++boxes;
    const int before = timeouts;
    QTest::qWait(2700);  // the next ticks are 1.25 s apart from 10:00:00.000
    timeoutsInBox = timeouts - before;
    QCOMPARE(QApplication::activeModalWidget(), modal);
    CloseBox(modal);
  });
  // Brings the first tick on after a millisecond instead of a full interval. The tick has to give
  // the timer its proper pace before the box opens; at 1 ms the count below would be far above 2.
  timer->start(1);
  QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 5000);
  timer->stop();
  // At 1.25 s apart, ticks fall 1.25 s and 2.5 s into the wait of 2.7 s, and the third would come
  // only at 3.75 s. A count of 0 would mean that the clock stood still behind the box.
  QCOMPARE(timeoutsInBox, 2);
  QVERIFY(mainWindow->dateOfBirthInvalid());
}

namespace {

// What the windows show of one entry after loading, as text.
using Shown = QString (*)();
// Plain functions without arguments, so that a table row can carry the address of the one that
// reads its entry back. They look at the global windows and may be called only after start().
QString ShownTop() { return QString::number(mainWindow->y()); }
QString ShownLeft() { return QString::number(mainWindow->x()); }
QString ShownDateOfBirth() { return settingsDialog->dateOfBirthText(); }
QString ShownLifeExpectancy() { return QString::number(settingsDialog->lifeExpectancy()); }
QString ShownFormat() {
  const bool colon = Child<GroupedRadioButton>(settingsDialog, "colonRadio")->isChecked();
  const bool letters = Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->isChecked();
  // Colon is looked at first, so two checked buttons would read as colon here; the test rules that
  // state out with a check of its own.
  return colon ? QStringLiteral("colon") : letters ? QStringLiteral("letters") : QStringLiteral("neither");
}

}  // namespace

void MainWindowTest::loadReadsEachEntryAsWritten_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<Shown>("shown");
  QTest::addColumn<QString>("expected");
  // Years are held to 1 through 200. A number outside goes to the nearer end, while text that is
  // no number at all gives the default of 75.
  QTest::newRow("life 500 clamps") << QByteArray("[]\nlife_expectancy=500\n") << &ShownLifeExpectancy << "200";
  QTest::newRow("life 0 clamps") << QByteArray("[]\nlife_expectancy=0\n") << &ShownLifeExpectancy << "1";
  QTest::newRow("life abc default") << QByteArray("[]\nlife_expectancy=abc\n") << &ShownLifeExpectancy << "75";
  // Both 0x and $ introduce hexadecimal: 40 is 4 * 16 = 64. A blank after the digits makes the
  // entry unreadable instead, and the top falls back to the 300 of a first run.
  QTest::newRow("top 0x40") << QByteArray("[]\nwindow_top_posn=0x40\n") << &ShownTop << "64";
  QTest::newRow("top $40") << QByteArray("[]\nwindow_top_posn=$40\n") << &ShownTop << "64";
  QTest::newRow("top with a trailing blank") << QByteArray("[]\nwindow_top_posn=64 \n") << &ShownTop << "300";
  // Only the low 16 bits of a position count: 65636 - 65536 = 100.
  QTest::newRow("left low 16 bits") << QByteArray("[]\nwindow_left_posn=65636\n") << &ShownLeft << "100";
  QTest::newRow("colon yes") << QByteArray("[]\nColon_RadioButton=yes\n") << &ShownFormat << "colon";
  // With both entries set the letters format wins. With both 0, in the row named neither, no
  // button is checked and no default steps in.
  QTest::newRow("both true") << QByteArray("[]\nColon_RadioButton=1\nYDHMS_RadioButton=1\n") << &ShownFormat
                             << "letters";
  QTest::newRow("letters") << QByteArray("[]\nColon_RadioButton=0\nYDHMS_RadioButton=1\n") << &ShownFormat << "letters";
  QTest::newRow("neither") << QByteArray("[]\nColon_RadioButton=0\nYDHMS_RadioButton=0\n") << &ShownFormat << "neither";
  // The text is taken over uncut and unchecked. Whether it is a date matters only at a tick.
  QTest::newRow("long date loads whole") << QByteArray("[]\ndate_of_birth=01/01/1960 and more\n") << &ShownDateOfBirth
                                         << "01/01/1960 and more";
  QTest::newRow("key case ignored") << QByteArray("[]\nDATE_OF_BIRTH=7/4/1976\n") << &ShownDateOfBirth << "7/4/1976";
  // A file with no usable entry acts like a missing one: the date of birth is today by the test
  // clock.
  QTest::newRow("garbage file") << QByteArray("\x01\x02[[[=\n\xff\xfe") << &ShownDateOfBirth << "3/15/1998";
}

void MainWindowTest::loadReadsEachEntryAsWritten() {
  QFETCH(QByteArray, file);
  QFETCH(Shown, shown);
  QFETCH(QString, expected);
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.writeSettings(file);
  program.start();
  QCOMPARE(shown(), expected);
  // Whatever the file says, the two buttons are never both checked.
  QVERIFY(!(Child<GroupedRadioButton>(settingsDialog, "colonRadio")->isChecked() &&
            Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->isChecked()));
  // Loading fills the window's settings and the dialog alike, even when the text is not a date.
  QCOMPARE(QString::fromStdString(mainWindow->settings().dateOfBirth), settingsDialog->dateOfBirthText());
}

// Worked through for 100000: less 65536 it is 34464, which as a signed 16 bit number is 34464 -
// 65536 = -31072. In the same way 2147483646 reads as -2, 2147483600 as -48 and 65536 as 0.
void MainWindowTest::storedSizeThatReadsAsNoneIsLeftToTheWindow_data() {
  QTest::addColumn<QByteArray>("entry");
  // Each one's low 16 bits read as zero or less.
  for (const char* entry :
       {"window_ClientWidth=100000", "window_ClientWidth=-1", "window_ClientWidth=2147483646",
        "window_ClientWidth=2147483600", "window_ClientWidth=0", "window_ClientHeight=100000", "window_ClientHeight=-1",
        "window_ClientHeight=65536", "Panel1.Width=-31072", "Panel1.Width=0"})
    QTest::newRow(entry) << QByteArray(entry);
}

void MainWindowTest::storedSizeThatReadsAsNoneIsLeftToTheWindow() {
  QFETCH(QByteArray, entry);
  // Set before start(), since Qt would print this warning while the stored size is applied during
  // loading.
  QTest::failOnWarning(QRegularExpression(QStringLiteral("Negative sizes")));
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.writeSettings("[]\n" + entry + "\n");
  program.start();
  QVERIFY(mainWindow->clientWidth() > 0);
  QVERIFY(mainWindow->clientHeight() > 0);
  QVERIFY(Child<QFrame>(mainWindow, "valuePanel")->width() > 0);
  // The first tick sizes the window as it does after any file.
  mainWindow->onTick();
  // The size the window finds for itself after the odd entry. The second start has a file with no
  // sizes at all and must arrive at the same one, so the entry leaves no trace.
  const QSize own(mainWindow->clientWidth(), mainWindow->clientHeight());
  program.restart();
  program.writeSettings("[]\n");
  program.start();
  mainWindow->onTick();
  QCOMPARE(QSize(mainWindow->clientWidth(), mainWindow->clientHeight()), own);
}

// The dialog's boxes are made when it first opens; until then it holds their
// values itself, with the boxes' rules, and hands them on at the opening.
void MainWindowTest::settingsKeptWhileTheDialogIsUnopened() {
  Program program;
  program.writeSettings("[]\ndate_of_birth=1/1/1960\nlife_expectancy=500\n");
  program.start();
  // Finding neither kind of box proves that the dialog is still unopened, and that the values read
  // next come from what it holds itself.
  QVERIFY(!settingsDialog->findChild<LimitedLineEdit*>());
  QVERIFY(!settingsDialog->findChild<SpinEdit*>());
  QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("1/1/1960"));
  QCOMPARE(settingsDialog->lifeExpectancy(), 200);
  const int clamped[][2] = {{0, 1}, {-5, 1}, {75, 75}, {200, 200}, {201, 200}};
  for (const auto& [years, kept] : clamped) {
    settingsDialog->setLifeExpectancy(years);
    QCOMPARE(settingsDialog->lifeExpectancy(), kept);
  }
  settingsDialog->setLifeExpectancy(500);
  // Closing saves, and the dialog has never been shown: the 500 set just before must reach the
  // file as 200.
  QVERIFY(mainWindow->close());
  const QByteArray written = program.readSettings();
  QVERIFY2(written.contains("\ndate_of_birth=1/1/1960\nlife_expectancy=200\n"), written.constData());

  // Opened, the boxes show what the dialog held and follow the same rules.
  QString shownDate;
  QString shownYears;
  OnNextModal([&](QWidget* modal) {
    // Read before the loop below changes the years, so these are the values handed over at the
    // opening.
    shownDate = Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->text();
    shownYears = Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->text();
    for (const auto& [years, kept] : clamped) {
      settingsDialog->setLifeExpectancy(years);
      QCOMPARE(settingsDialog->lifeExpectancy(), kept);
    }
    modal->close();
  });
  settingsDialog->exec();
  QCOMPARE(shownDate, QStringLiteral("1/1/1960"));
  QCOMPARE(shownYears, QStringLiteral("200"));
}

void MainWindowTest::closeWritesExactlyTheNineEntries() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // The x of 30 is stored as window_left_posn and the y of 40 as window_top_posn, which comes
  // first in the file.
  mainWindow->move(30, 40);
  // Typed into the open dialog, which is then closed by its window.
  OnNextModal([](QWidget* modal) {
    Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->setText(QStringLiteral("1/1/1960"));
    Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->setText(QStringLiteral("500"));
    modal->close();
  });
  settingsDialog->exec();
  Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->setChecked(true);
  // The letters format needs other widths than the colon format. The tick resizes the labels and
  // the window, and only then are the two widths measured that the close below must write.
  mainWindow->onTick();
  const int width = mainWindow->clientWidth();
  const int panel = Child<QFrame>(mainWindow, "valuePanel")->width();
  QVERIFY(mainWindow->close());

  // The number box was clamped when the dialog closed.
  const QByteArray expected = QStringLiteral(
                                  "[]\nwindow_top_posn=40\nwindow_left_posn=30\nwindow_ClientWidth=%1\n"
                                  "window_ClientHeight=85\ndate_of_birth=1/1/1960\nlife_expectancy=200\n"
                                  "Colon_RadioButton=0\nYDHMS_RadioButton=1\nPanel1.Width=%2\n")
                                  .arg(width)
                                  .arg(panel)
                                  .toUtf8();
  // Compares every byte, so order, spelling and line ends of the entries count as well as their
  // values. An added entry has to be added here too, and to the line count in
  // terminationSignalSavesTheSettings.
  QCOMPARE(program.readSettings(), expected);

  // And the next start finds everything as it was left.
  program.restart();
  program.start();
  QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("1/1/1960"));
  QCOMPARE(settingsDialog->lifeExpectancy(), 200);
  QVERIFY(Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->isChecked());
  QVERIFY(!Child<GroupedRadioButton>(settingsDialog, "colonRadio")->isChecked());
  QCOMPARE(mainWindow->x(), 30);
  QCOMPARE(mainWindow->y(), 40);
}

void MainWindowTest::failedWriteShowsTheErrorAndKeepsTheWindowOpen_data() {
  QTest::addColumn<QString>("obstacle");
  // A settings "directory" that is a plain file cannot take the new file,
  // whoever runs the test.
  QTest::newRow("directory is a file") << "file in the way";
  // Read-only by the user's choice: refused even for root.
  QTest::newRow("read-only file") << "read-only";
  // No home anywhere: there is no file to keep the settings in.
  QTest::newRow("nowhere to keep it") << "no path";
}

void MainWindowTest::failedWriteShowsTheErrorAndKeepsTheWindowOpen() {
  QFETCH(QString, obstacle);
  Program program;
  const QByteArray original("[]\nlife_expectancy=80\n");
  program.writeSettings(original);
  program.start();
  if (obstacle == QLatin1String("file in the way")) {
    QFile blocker(program.dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The window has loaded from the good file by now, and only the place to write to is moved.
    // The good file must stay untouched through both attempts.
    mainWindow->setSettingsFile(
        QFile::encodeName(program.dir.filePath(QStringLiteral("blocked/orvanta.ini"))).toStdString());
  } else if (obstacle == QLatin1String("read-only")) {
    QVERIFY(QFile::setPermissions(program.settingsPath(),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  } else {
    mainWindow->setSettingsFile({});
  }
  // Content alone cannot show whether a file was replaced by an equal one. A new file put in its
  // place would have another inode number; 0 stands for no file.
  const auto inode = [&program] {
    struct stat st {};
    return ::stat(QFile::encodeName(program.settingsPath()).constData(), &st) == 0 ? st.st_ino : 0;
  };
  const auto inodeBefore = inode();

  QStringList seen;
  // Two rounds, because the first failure must not let the second close pass quietly: each attempt
  // shows the box again and leaves the window open.
  for (int i = 0; i < 2; ++i) {
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      seen << box->text();
      QCOMPARE(box->windowTitle(), QStringLiteral(ORVANTA_PRODUCT_NAME));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      CloseBox(modal);
    });
    QVERIFY(!mainWindow->close());
    QVERIFY(mainWindow->isVisible());
  }
  QCOMPARE(seen, QStringList({QStringLiteral("Unable to write to orvanta.ini."),
                              QStringLiteral("Unable to write to orvanta.ini.")}));
  // Nothing of the old file is lost, and it is the same file.
  QCOMPARE(program.readSettings(), original);
  QCOMPARE(inode(), inodeBefore);
  // Looks for temporary files left beside the settings, hidden ones included. The file named
  // blocked is the test's own and is dropped by the filter.
  QCOMPARE(QDir(program.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("orvanta")),
           QStringList({QStringLiteral("orvanta.ini")}));
}

void MainWindowTest::windowAndMenuAreAsDesigned() {
  Program program;
  program.start();
  const Qt::WindowFlags flags = mainWindow->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowSystemMenuHint);

  QStringList menus;
  // Each menu becomes one string: its title, a colon, then its items parted by bars, with - for a
  // separator. Order and the & that marks the access key are thus compared too.
  for (QAction* menu : mainWindow->menuBar()->actions()) {
    QStringList items;
    for (QAction* item : menu->menu()->actions()) {
      items << (item->isSeparator() ? QStringLiteral("-") : item->text());
      QVERIFY(item->shortcut().isEmpty());
    }
    menus << menu->text() + QLatin1Char(':') + items.join(QLatin1Char('|'));
  }
  QCOMPARE(menus, QStringList({QStringLiteral("&File:&Settings|-|E&xit"),
                               QStringLiteral("Help:&Help|-|&View Readme file|View &Shareware Catalog|-|&About")}));
  QCOMPARE(Child<QTimer>(mainWindow, "tickTimer")->interval(), 1000);
  QCOMPARE(Child<QLabel>(mainWindow, "dateTimeCaption")->toolTip(),
           QStringLiteral("Current Date / Time in \"m/d/yy h:nn:ss am/pm\" format."));
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->toolTip(),
           Child<QLabel>(mainWindow, "timeLeftCaption")->toolTip());
  // The panel's left is the design's 68 or, where a caption is wider than
  // the design leaves it, just right of the widest caption.
  const QFrame* panel = Child<QFrame>(mainWindow, "valuePanel");
  int widestCaption = 0;
  // QRect::right() is the last pixel inside, x + width - 1, so 1 is added to get the edge. A
  // widest caption ending at 60 gives 64 and the panel stays at 68; one ending at 70 moves it to
  // 74.
  for (const char* name : {"dateTimeCaption", "timeLeftCaption", "ageCaption"})
    widestCaption = std::max(widestCaption, Child<QLabel>(mainWindow, name)->geometry().right() + 1);
  QCOMPARE(panel->geometry(), QRect(std::max(68, widestCaption + 4), 4, panel->width(), 77));
}

void MainWindowTest::terminationSignalSavesTheSettings() {
  QTemporaryDir home;
  QProcess program;
  RunUntilTerminated(program, home.path());
  // A failed check in RunUntilTerminated ends only that function; without this the test would go
  // on to judge a program that never ran properly.
  if (QTest::currentTestFailed()) return;
  QCOMPARE(program.exitCode(), 0);
  // The home starts out empty, so the program has to make the orvanta directory as well as the
  // file.
  QFile file(home.filePath(QStringLiteral("orvanta/orvanta.ini")));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  QVERIFY(content.startsWith("[]\nwindow_top_posn="));
  // One line for the header and nine for the entries.
  QCOMPARE(content.count('\n'), 10);
}

void MainWindowTest::terminationSignalTellsAFailedSave_data() {
  QTest::addColumn<bool>("sizeLimit");
  // A plain file where the settings directory belongs: nothing can be
  // written, whoever runs the test.
  QTest::newRow("directory is a file") << false;
  // A file-size limit of nothing (ulimit -f 0): each write fails, and the
  // old file stays as it was.
  QTest::newRow("file-size limit") << true;
}

void MainWindowTest::terminationSignalTellsAFailedSave() {
  QFETCH(bool, sizeLimit);
  QTemporaryDir home;
  const QString old = home.filePath(QStringLiteral("orvanta/orvanta.ini"));
  QProcess program;
  if (sizeLimit) {
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("orvanta")));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[]\nlife_expectancy=80\n");
    file.close();
    // Runs in the child between fork and exec, where only simple system calls such as setrlimit
    // are fit to be made. The limit stays in force after exec. It has to be set before
    // RunUntilTerminated starts the program.
    program.setChildProcessModifier([] {
      const rlimit none{0, 0};
      ::setrlimit(RLIMIT_FSIZE, &none);
    });
  } else {
    QFile blocker(home.filePath(QStringLiteral("orvanta")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
  }
  QTemporaryDir runtime;
  // A write beyond the limit also raises SIGXFSZ, which by default kills the process. The normal
  // exit demanded here therefore holds only if the program does not leave that signal at its
  // default.
  RunUntilTerminated(program, home.path(), runtime.path());
  if (QTest::currentTestFailed()) return;
  if (sizeLimit) {
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[]\nlife_expectancy=80\n"));
    // Hidden entries are listed too, so a partly written temporary file would show up beside the
    // old one.
    QCOMPARE(QDir(home.filePath(QStringLiteral("orvanta")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("orvanta.ini")});
  }
  // The offscreen platform has its say too; the program's line is the last.
  const QByteArray err = program.readAllStandardError();
  QVERIFY2(err.endsWith("\norvanta: The settings were not saved. Unable to write to orvanta.ini.\n") ||
               err == "orvanta: The settings were not saved. Unable to write to orvanta.ini.\n",
           err.constData());
}

void MainWindowTest::shutdownSaveTakesTheControlsAndTellsAFailure() {
  {
    Program program;
    program.start();
    // Set in the dialog only, without applySettings(), so the 99 found in the file shows that the
    // save reads the controls.
    settingsDialog->setLifeExpectancy(99);
    mainWindow->move(30, 40);
    QCoreApplication::processEvents();
    // The result is the error text, empty when nothing went wrong. No box is shown on this path,
    // neither here nor in the failing case below, so the caller has to pass the text on.
    QCOMPARE(mainWindow->saveForShutdown(), std::string());
    const QByteArray content = program.readSettings();
    for (const char* line : {"\nlife_expectancy=99\n", "\nwindow_left_posn=30\n", "\nwindow_top_posn=40\n"})
      QVERIFY2(content.contains(line), content.constData());
    // Once only: a second request writes nothing more.
    QFile::remove(program.settingsPath());
    QCOMPARE(mainWindow->saveForShutdown(), std::string());
    QVERIFY(!QFile::exists(program.settingsPath()));
  }
  Program program;
  program.start();
  QFile blocker(program.dir.filePath(QStringLiteral("blocked")));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  mainWindow->setSettingsFile(
      QFile::encodeName(program.dir.filePath(QStringLiteral("blocked/orvanta.ini"))).toStdString());
  QCOMPARE(mainWindow->saveForShutdown(), std::string("Unable to write to orvanta.ini"));
}

void MainWindowTest::shutdownBeforeTheFileIsLoadedWritesNothing() {
  // The controls hold only their design values until the window is first
  // shown; writing those would wipe out what the user had.
  Program program;
  program.writeSettings("[]\nlife_expectancy=60\n");
  // start() has not been called, so the file is unread. That counts as nothing to save, not as a
  // failure: the result is empty and the 60 stays.
  QCOMPARE(mainWindow->saveForShutdown(), std::string());
  QCOMPARE(program.readSettings(), QByteArray("[]\nlife_expectancy=60\n"));
}

// A save while the dialog is open (the session ends, the display goes)
// writes the date of birth last confirmed, not one half typed, and no
// number outside the range.
void MainWindowTest::saveWhileTheDialogIsOpenWritesWhatWasConfirmed() {
  Program program;
  program.writeSettings("[]\ndate_of_birth=7/4/1976\nlife_expectancy=60\n");
  program.start();
  OnNextModal([&](QWidget*) {
    Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->setText(QStringLiteral("7/4/19"));
    Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->setText(QStringLiteral("500"));
    // Called from inside the dialog's own event loop, while both boxes hold unconfirmed text. The
    // date falls back to the one last confirmed; the number is taken as typed but brought into
    // range, so 500 becomes 200.
    QCOMPARE(mainWindow->saveForShutdown(), std::string());
    // Hiding a dialog ends its exec(), which lets the test go on to read the file.
    settingsDialog->hide();
  });
  settingsDialog->exec();
  const QByteArray content = program.readSettings();
  QVERIFY2(content.contains("\ndate_of_birth=7/4/1976\nlife_expectancy=200\n"), content.constData());
}

void MainWindowTest::valueLabelsAreNamedAndQuietForAssistiveTechnology() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // The update handler is a plain function pointer, so its lambda can capture nothing and the list
  // must be static. Only the types are kept, as an event object need not outlive the call.
  static QList<QAccessible::Event> events;
  events.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) { events << event->type(); });
  QAccessible::setActive(true);
  // Three ticks with three different texts. A label whose name followed its text would announce a
  // change each second, and a screen reader could read every one aloud.
  for (int second = 30; second < 33; ++second) {
    program.clock.set(year{1998} / March / 15, 13, 45, second);
    mainWindow->onTick();
  }
  QAccessible::installUpdateHandler(nullptr);
  QVERIFY2(!events.contains(QAccessible::NameChanged), "a tick announced a name change");

  const struct {
    QWidget* label;
    const char* name;
  } kLabels[] = {{Child<ValueLabel>(mainWindow, "dateTimeValue"), "Date and time"},
                 {Child<ValueLabel>(mainWindow, "timeLeftValue"), "Time left"},
                 {Child<ValueLabel>(mainWindow, "ageValue"), "Your age"},
                 {Child<QLabel>(mainWindow, "dateTimeCaption"), "Date and time"},
                 {Child<QLabel>(mainWindow, "timeLeftCaption"), "Time left"},
                 {Child<QLabel>(mainWindow, "ageCaption"), "Your age"}};
  for (const auto& entry : kLabels) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(entry.label);
    QVERIFY(face);
    // A value label and its caption answer to the same fixed name; the changing text is offered as
    // the value instead, which is read below.
    QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(entry.name));
  }
  QAccessibleInterface* timeLeft =
      QAccessible::queryAccessibleInterface(Child<ValueLabel>(mainWindow, "timeLeftValue"));
  // The last tick was at 13:45:32, and the span ends at 18:00, which leaves 04:14:28.
  QCOMPARE(timeLeft->text(QAccessible::Value), QStringLiteral("74:364:04:14:28"));
}

// Counts what would make the window server or the painter work.
class ChangeCounter : public QObject {
 public:
  int count = 0;
  // Only counts: returning false lets each event go on to its widget, so watching changes nothing
  // in how the window behaves.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::UpdateRequest ||
        event->type() == QEvent::Paint || event->type() == QEvent::LayoutRequest)
      ++count;
    return false;
  }
};

void MainWindowTest::anUnchangedTickTouchesNothing() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  SetDateAndFormat(program, QStringLiteral("1/1/1960"), 75, true);
  mainWindow->onTick();
  // Works off the resizes and repaints left by the start and the first tick. The filters go in
  // only afterwards, or these would be counted against the second tick.
  QCoreApplication::processEvents();

  ChangeCounter counter;
  for (QObject* watched : std::initializer_list<QObject*>{
           mainWindow, mainWindow->centralWidget(), Child<QFrame>(mainWindow, "valuePanel"),
           Child<ValueLabel>(mainWindow, "dateTimeValue"), Child<ValueLabel>(mainWindow, "timeLeftValue"),
           Child<ValueLabel>(mainWindow, "ageValue")})
    watched->installEventFilter(&counter);
  mainWindow->onTick();
  // Repaint and layout requests are posted, not handled at once, so the loop has to run before a
  // count of 0 means anything.
  QCoreApplication::processEvents();
  QCOMPARE(counter.count, 0);

  // A new second repaints the labels, and nothing is resized.
  program.clock.set(year{1998} / March / 15, 13, 45, 31);
  const QSize size = mainWindow->size();
  mainWindow->onTick();
  QCoreApplication::processEvents();
  // Shows that the filters do see a change, without which the 0 above would prove little.
  QVERIFY(counter.count > 0);
  QCOMPARE(mainWindow->size(), size);
}

void MainWindowTest::menuCommandsRunOnceTheTriggerHasReturned() {
  Program program;
  program.start();
  // A screen reader's call through accessibility triggers the action as this
  // does; it must get its answer before the modal dialog runs.
  for (const char* name : {"settingsAction", "helpAction", "aboutAction"}) {
    QStringList order;
    OnNextModal([&](QWidget* modal) {
      order << QStringLiteral("dialog");
      modal->close();
    });
    // If the command ran its dialog directly, trigger() would return only after the dialog had
    // closed, and the list would read dialog, returned. The command has to be put off to the event
    // loop.
    Child<QAction>(mainWindow, name)->trigger();
    order << QStringLiteral("returned");
    // Keeps the event loop running until the put-off command has opened its dialog and the lambda
    // has noted it.
    QTRY_COMPARE(order, QStringList({QStringLiteral("returned"), QStringLiteral("dialog")}));
    // The dialog must be gone before the next round, whose OnNextModal is meant for the next
    // command's dialog.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
  }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
