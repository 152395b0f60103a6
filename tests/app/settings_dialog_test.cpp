/*
 * Drives the settings dialog and its three kinds of input box with simulated keys, clicks, pastes
 * and input method events, then checks what the dialog, the main window's clock and the settings
 * file make of it. Each test gets a Program of its own with a fixed clock and a known settings
 * file. Tests about closing go through WithSettingsDialog, which opens the dialog by its menu
 * command, while tests of a single box only need OpenOnce to have it made. Settings reach the main
 * window when the dialog closes and the file when the main window closes, so a test closes them in
 * that order before it reads the file.
 */
#include "settings/settings_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include "fixture.h"
#include "settings/controls.h"

using namespace orvanta;
using orvanta::testing::Child;
using orvanta::testing::CloseBox;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::settingsDialog;
using namespace std::chrono;

namespace {

// Selection and cursor belong to the line edit inside the number box, so tests reach for it here
// and send most keys to the box itself. Call it only once the dialog has been shown, since the
// number box doesn't exist before.
QLineEdit* SpinText() { return Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->findChild<QLineEdit*>(); }

// Opens the settings dialog through its menu command and runs inDialog from
// inside it; returns when the dialog has closed.
void WithSettingsDialog(const std::function<void()>& inDialog) {
  bool opened = false;
  // Set up ahead of the trigger, so that the handler is already waiting when the dialog comes up.
  OnNextModal([inDialog, &opened](QWidget* modal) {
    opened = true;
    QCOMPARE(modal, static_cast<QWidget*>(settingsDialog));
    inDialog();
    // A check that failed inside left it open; the test ends, not hangs.
    if (settingsDialog->isVisible()) settingsDialog->close();
  });
  // The command runs from the event loop, after the trigger has returned.
  Child<QAction>(mainWindow, "settingsAction")->trigger();
  // Both halves are needed: the dialog is also invisible before it opens, so without opened the
  // wait would end at once and the test would go on before inDialog has run.
  QTRY_VERIFY(opened && !settingsDialog->isVisible());
}

// The boxes are made when the dialog first opens.
void OpenOnce() {
  // Unlike a close, hide() sends no close event, so no text is checked or taken over on the way.
  // The dialog is left hidden with its boxes made.
  settingsDialog->show();
  settingsDialog->hide();
}

// Works through key events, so the widget's own limits and refusals apply, which setText would
// pass by. The old text is selected and deleted with keys first; a date box that is already full
// would otherwise take nothing more. Typed text also counts as the user's own, which the test of
// the unreadable date depends on.
void TypeInto(QWidget* widget, const QString& text, bool clearFirst = true) {
  widget->setFocus(Qt::TabFocusReason);
  if (clearFirst) {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
  }
  QTest::keyClicks(widget, text);
}

}  // namespace

// Qt Test runs init and cleanup around each test function and around each row of its _data
// function, so no row sees the windows, clock or file of the one before.
class SettingsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void badDateConfirmedWithOkRestoresTheOpeningText();
  void badDateClosedByTheWindowIsReportedAtOnce_data();
  void badDateClosedByTheWindowIsReportedAtOnce();
  void unreadableDateIsKeptInTheFileUntilOneIsConfirmed();
  void goodDateIsTakenAtClose();
  void lifeExpectancyOnClose_data();
  void lifeExpectancyOnClose();
  void formatSwitchShowsAtTheNextTickWhileOpen();
  void escapeDoesNothing();
  void dateBoxLimitsTypingOnly();
  void dateBoxLimitsInputMethodText_data();
  void dateBoxLimitsInputMethodText();
  void numberBoxKeysAndSteps_data();
  void numberBoxKeysAndSteps();
  void numberBoxReadsItsText_data();
  void numberBoxReadsItsText();
  void numberBoxTakesFromAPasteWhatTypingTakes_data();
  void numberBoxTakesFromAPasteWhatTypingTakes();
  void radioButtonsUncheckEachOtherOnly();

 private:
  // Owns the running program and its windows. Tests that start a second program reset this first.
  std::unique_ptr<Program> program_;
};

// The clock and the file have to be in place before start, and the tick afterwards fills the
// clock's labels, so a test can compare them from its first line. The locale in force reads dates
// month first with slashes, which decides which of the dates below are valid.
void SettingsDialogTest::init() {
  program_ = std::make_unique<Program>();
  program_->clock.set(year{1998} / March / 15, 13, 45, 30);
  program_->writeSettings("[]\ndate_of_birth=1/1/1960\nlife_expectancy=75\n");
  program_->start();
  mainWindow->onTick();
}

void SettingsDialogTest::cleanup() { program_.reset(); }

// The date fails because 31 is read as the month. The report comes up while the click on OK is
// still being handled, so its handler is set inside the dialog's own handler, right before the
// click.
void SettingsDialogTest::badDateConfirmedWithOkRestoresTheOpeningText() {
  QString message;
  WithSettingsDialog([&] {
    // The focus arrives once the window system has made the dialog active.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Child<QPushButton>(settingsDialog, "okButton")));
    TypeInto(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), QStringLiteral("31/12/1999"));
    OnNextModal([&](QWidget* box) {
      message = qobject_cast<QMessageBox*>(box)->text();
      CloseBox(box);
    });
    QTest::mouseClick(Child<QPushButton>(settingsDialog, "okButton"), Qt::LeftButton);
  });
  QCOMPARE(message, QStringLiteral("'31/12/1999' is not a valid date"));
  QCOMPARE(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->text(), QStringLiteral("1/1/1960"));
  QCOMPARE(mainWindow->settings().dateOfBirth, std::string("1/1/1960"));
  // The box going back to its opening text must leave a readable date behind, or the next tick
  // would find a bad one again.
  QVERIFY(!mainWindow->dateOfBirthInvalid());
  mainWindow->onTick();
  // Counting 75 years of 365.25 days gives 27393.75 days from 1/1/1960. The clock stands 13953
  // days and 13:45:30 after that date, which leaves 13440 days and 04:14:30. Taking off 36 years,
  // or 13149 days, leaves 291 days.
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("36:291:04:14:30"));
}

void SettingsDialogTest::badDateClosedByTheWindowIsReportedAtOnce_data() {
  QTest::addColumn<bool>("throughTheWindow");
  // The widget's own close, and the window system's (Alt+F4, the title
  // bar's button, a window manager's close), which reaches it as an event.
  QTest::newRow("widget closed") << false;
  QTest::newRow("window closed") << true;
}

void SettingsDialogTest::badDateClosedByTheWindowIsReportedAtOnce() {
  QFETCH(bool, throughTheWindow);
  QString message;
  bool closed = false;
  WithSettingsDialog([&] {
    // Month first, this is the 31st of February: the form is right but there is no such day.
    TypeInto(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), QStringLiteral("2/31/1990"));
    OnNextModal([&](QWidget* box) {
      message = qobject_cast<QMessageBox*>(box)->text();
      CloseBox(box);
    });
    // Both calls tell whether the close was accepted. The result is kept to show that a bad date
    // is reported and replaced without holding the dialog open.
    closed = throughTheWindow ? settingsDialog->windowHandle()->close() : settingsDialog->close();
  });
  QVERIFY(closed);
  QCOMPARE(message, QStringLiteral("'2/31/1990' is not a valid date"));
  QCOMPARE(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->text(), QStringLiteral("1/1/1960"));
  QCOMPARE(mainWindow->settings().dateOfBirth, std::string("1/1/1960"));
  QVERIFY(!mainWindow->dateOfBirthInvalid());
  mainWindow->onTick();
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("36:291:04:14:30"));
  QVERIFY(mainWindow->close());
  // The line breaks on both sides pin the whole line, so that a longer value such as 1/1/19605
  // wouldn't pass.
  QVERIFY(program_->readSettings().contains("\ndate_of_birth=1/1/1960\n"));
}

// A date that reads in one locale and not in another: the clock reacts as it
// does to any unreadable date, but the file keeps what the user had until the
// user gives a date that reads.
void SettingsDialogTest::unreadableDateIsKeptInTheFileUntilOneIsConfirmed() {
  // Day first with dots, the form in which 14.03.1990 reads. In the default locale of the tests it
  // doesn't.
  LocaleValues german;
  german.dateSeparator = '.';
  german.shortDateFormat = "dd.MM.yyyy";
  // A fresh program on the file. startIn, when given, starts it: after the
  // program's own default locale is in place, so that one it sets wins.
  const auto startWith = [this](const QByteArray& file, const std::function<void()>& startIn = {}) {
    program_.reset();  // one set of windows at a time
    program_ = std::make_unique<Program>();
    program_->clock.set(year{1998} / March / 15, 13, 45, 30);
    program_->writeSettings(file);
    if (startIn)
      startIn();
    else
      program_->start();
  };
  startWith("[]\ndate_of_birth=14.03.1990\nlife_expectancy=75\n");
  QString message;
  // startWith leaves the first tick to its caller, because that tick brings up the report and a
  // handler has to be waiting for it.
  OnNextModal([&](QWidget* box) {
    message = qobject_cast<QMessageBox*>(box)->text();
    CloseBox(box);
  });
  mainWindow->onTick();
  QCOMPARE(message, QStringLiteral("'14.03.1990' is not a valid date"));
  // The dialog already offers the clock's day in place of the unreadable date, while the clock
  // still shows its apology. The offer counts only after the dialog has been closed once.
  QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("3/15/1998"));
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("Sorry, invalid date."));
  QVERIFY(mainWindow->close());
  QVERIFY2(program_->readSettings().contains("\ndate_of_birth=14.03.1990\n"), program_->readSettings().constData());

  // Back in the locale it was written in, the date reads again.
  const QByteArray kept = program_->readSettings();
  startWith(kept, [&] {
    // Holds only until the end of this function, so the start, the tick and the checks all have to
    // happen in here. No modal handler is set, since a date that reads brings no report.
    const testing::ScopedLocaleValues locale(german);
    program_->start();
    mainWindow->onTick();
    // From 14 March 1990 to 15 March 1998 is eight years and one day, plus the time of day.
    QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("08:01:13:45:30"));
    QVERIFY(!mainWindow->dateOfBirthInvalid());
  });

  // The offered date reads, but it is the clock's, not the user's: a close
  // of the untouched box, or one after a change of the number or the format
  // only, keeps the file's date; the same date typed by the user replaces it.
  const std::pair<const char*, std::function<void()>> closes[] = {
      {"OK", [] { QTest::mouseClick(Child<QPushButton>(settingsDialog, "okButton"), Qt::LeftButton); }},
      {"window closed", [] { settingsDialog->windowHandle()->close(); }},
      {"number changed",
       [] {
         settingsDialog->setLifeExpectancy(80);
         settingsDialog->close();
       }},
      {"format changed",
       [] {
         Child<GroupedRadioButton>(settingsDialog, "lettersRadio")->setChecked(true);
         settingsDialog->close();
       }},
      {"a bad date typed",
       [] {
         // A typed date that is refused must not count as the user's choice: the box returns to
         // the offered date, and the file's own stays.
         TypeInto(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), QStringLiteral("abc"));
         OnNextModal(CloseBox);
         settingsDialog->close();
         QCOMPARE(settingsDialog->dateOfBirthText(), QStringLiteral("3/15/1998"));
       }},
  };
  // Each way of closing starts again from the same file, because closing the main window saves and
  // so ends the earlier round. The name in how tells which way failed.
  for (const auto& [how, close] : closes) {
    startWith(kept);
    OnNextModal(CloseBox);
    mainWindow->onTick();
    WithSettingsDialog(close);
    QVERIFY(mainWindow->close());
    QVERIFY2(program_->readSettings().contains("\ndate_of_birth=14.03.1990\n"), how);
  }
  // Meanwhile the clock counts from the offered date, which reads: no second
  // report once the dialog has closed.
  startWith(kept);
  OnNextModal(CloseBox);
  mainWindow->onTick();
  WithSettingsDialog([] { settingsDialog->close(); });
  // From here on two dates exist side by side: the settings in memory hold the offered one, which
  // the clock uses, and the file keeps the user's text through the save below.
  QCOMPARE(mainWindow->settings().dateOfBirth, std::string("3/15/1998"));
  QVERIFY(!mainWindow->dateOfBirthInvalid());
  mainWindow->onTick();
  // The offered date is the clock's own day from midnight, so the age is no years, no days and the
  // time of day.
  QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("00:00:13:45:30"));
  QVERIFY(mainWindow->close());
  QVERIFY(program_->readSettings().contains("\ndate_of_birth=14.03.1990\n"));
  startWith(kept);
  OnNextModal(CloseBox);
  mainWindow->onTick();
  WithSettingsDialog([] {
    // The text is the same as the offered one, letter for letter. Comparing texts therefore can't
    // tell a confirmed date from an untouched one; what counts is that the user typed it.
    TypeInto(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), QStringLiteral("3/15/1998"));
    settingsDialog->close();
  });
  QVERIFY(mainWindow->close());
  QVERIFY(program_->readSettings().contains("\ndate_of_birth=3/15/1998\n"));
}

void SettingsDialogTest::goodDateIsTakenAtClose() {
  WithSettingsDialog([&] {
    TypeInto(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), QStringLiteral("6/20/1975"));
    // The clock goes on with the old date while the dialog is open.
    mainWindow->onTick();
    // Still counted from 1/1/1960. With the date just typed the age would be 22 years.
    QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("38:74:13:45:30"));
    Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit")->setFocus();
    QTest::keyClick(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), Qt::Key_Return);
  });
  QCOMPARE(mainWindow->settings().dateOfBirth, std::string("6/20/1975"));
}

void SettingsDialogTest::lifeExpectancyOnClose_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("clickOk");
  QTest::addColumn<int>("expected");
  // However the dialog closes, the number is clamped and the clock and the
  // file get the same value.
  QTest::newRow("500, OK clicked") << "500" << true << 200;
  QTest::newRow("500, window closed") << "500" << false << 200;
  QTest::newRow("0, window closed") << "0" << false << 1;
  QTest::newRow("99999, window closed") << "99999" << false << 200;
  QTest::newRow("empty, OK clicked") << "" << true << 1;
  QTest::newRow("empty, window closed") << "" << false << 1;
  QTest::newRow("-7, window closed") << "-7" << false << 1;
}

// Typing isn't held to the range, so 99999 stands in the box until the close brings it down to
// 200. An empty box reads as 1. The clock and the file are checked against the same number.
void SettingsDialogTest::lifeExpectancyOnClose() {
  QFETCH(QString, typed);
  QFETCH(bool, clickOk);
  QFETCH(int, expected);
  WithSettingsDialog([&] {
    QLineEdit* text = SpinText();
    Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->setFocus(Qt::TabFocusReason);
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(Child<SpinEdit>(settingsDialog, "lifeExpectancySpin"), typed);
    if (clickOk)
      QTest::mouseClick(Child<QPushButton>(settingsDialog, "okButton"), Qt::LeftButton);
    else
      settingsDialog->close();
  });
  QCOMPARE(mainWindow->settings().lifeExpectancy, expected);
  QVERIFY(mainWindow->close());
  QVERIFY(program_->readSettings().contains("life_expectancy=" + QByteArray::number(expected) + "\n"));
}

void SettingsDialogTest::formatSwitchShowsAtTheNextTickWhileOpen() {
  QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("36:291:04:14:30"));
  WithSettingsDialog([&] {
    QTest::mouseClick(Child<GroupedRadioButton>(settingsDialog, "lettersRadio"), Qt::LeftButton);
    QVERIFY(!Child<GroupedRadioButton>(settingsDialog, "colonRadio")->isChecked());
    // The clock is set by hand and hasn't moved, so the tick shows the same figures as before in
    // the other format. That makes the format the only thing that can differ.
    mainWindow->onTick();
    QCOMPARE(Child<ValueLabel>(mainWindow, "timeLeftValue")->text(), QStringLiteral("36y 291d 04h 14m 30s"));
    QCOMPARE(Child<ValueLabel>(mainWindow, "ageValue")->text(), QStringLiteral("38y 74d 13h 45m 30s"));
    settingsDialog->close();
  });
}

// A QDialog closes on Escape by default. The key goes both to the dialog and to a box in it,
// because a key that a child leaves alone travels on to its parent.
void SettingsDialogTest::escapeDoesNothing() {
  bool stillOpen = false;
  WithSettingsDialog([&] {
    QTest::keyClick(settingsDialog, Qt::Key_Escape);
    QTest::keyClick(Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit"), Qt::Key_Escape);
    // Noted here and checked after the dialog is gone, since a check failing at this point would
    // leave the function before the close.
    stillOpen = settingsDialog->isVisible();
    settingsDialog->close();
  });
  QVERIFY(stillOpen);
}

// The limit is ten characters, enough for 12/31/1999. It holds for what the user types or pastes,
// but text set by the program stays whole, however long.
void SettingsDialogTest::dateBoxLimitsTypingOnly() {
  OpenOnce();
  LimitedLineEdit* box = Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit");
  box->setText(QStringLiteral("01/01/1960 and more"));
  QCOMPARE(box->text(), QStringLiteral("01/01/1960 and more"));

  TypeInto(box, QStringLiteral("12/31/19999999"));
  QCOMPARE(box->text(), QStringLiteral("12/31/1999"));

  QApplication::clipboard()->setText(QStringLiteral("123456789"));
  box->setText(QStringLiteral("1/1/"));
  box->setFocus();
  box->end(false);
  // Four characters are there already, so only the first six of the nine pasted digits fit.
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(box->text(), QStringLiteral("1/1/123456"));
}

// An input method hands over whole strings without key events, so the limit has to hold on this
// path too. The replace values are those of the event: a start relative to the cursor, and a
// length.
void SettingsDialogTest::dateBoxLimitsInputMethodText_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("commit");
  QTest::addColumn<int>("replaceFrom");
  QTest::addColumn<int>("replaceLength");
  QTest::addColumn<QString>("expected");
  QTest::newRow("fits") << "1/1/"
                        << "1960" << 0 << 0 << "1/1/1960";
  QTest::newRow("cut at the limit") << "1/1/" << QString(5000, QLatin1Char('9')) << 0 << 0 << "1/1/999999";
  // Each line break character becomes a blank of its own, so the pair \r\n gives two. The ten
  // characters are counted after that: "1/1 19  60" is full and the rest is dropped.
  QTest::newRow("line breaks become blanks") << ""
                                             << "1/1\n19\r\n60 and more" << 0 << 0 << "1/1 19  60";
  // The two characters before the cursor go first, leaving six, so all four of the committed ones
  // fit.
  QTest::newRow("replacing makes room") << "1/1/19xx"
                                        << "6000" << -2 << 2 << "1/1/196000";
  QTest::newRow("full box takes nothing") << "12/31/1999"
                                          << "5" << 0 << 0 << "12/31/1999";
}

void SettingsDialogTest::dateBoxLimitsInputMethodText() {
  QFETCH(QString, start);
  QFETCH(QString, commit);
  QFETCH(int, replaceFrom);
  QFETCH(int, replaceLength);
  QFETCH(QString, expected);
  OpenOnce();
  LimitedLineEdit* box = Child<LimitedLineEdit>(settingsDialog, "dateOfBirthEdit");
  box->setText(start);
  box->setFocus();
  box->end(false);
  QInputMethodEvent event;
  event.setCommitString(commit, replaceFrom, replaceLength);
  // sendEvent returns only after the box has handled the event, so the text can be compared at
  // once.
  QApplication::sendEvent(box, &event);
  QCOMPARE(box->text(), expected);
}

// Keys are filtered one by one, without regard to whether the text as a whole is a number: +-12
// can be typed, and is judged only when the value is read. An arrow key reads the value, moves it
// by one and then clamps it to 1 to 200.
void SettingsDialogTest::numberBoxKeysAndSteps_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<QString>("expected");
  const auto typed = [](const char* text) {
    QTestEventList keys;
    keys.addKeyClicks(QString::fromLatin1(text));
    return keys;
  };
  const auto pressed = [](Qt::Key key) {
    QTestEventList keys;
    keys.addKeyClick(key);
    return keys;
  };
  QTest::newRow("digits and signs typed") << "" << typed("+-12") << "+-12";
  QTest::newRow("letters refused") << "" << typed("7a5x") << "75";
  QTest::newRow("decimal separator typed") << "" << typed("7.5") << "7.5";
  QTest::newRow("up from 200 clamps") << "200" << pressed(Qt::Key_Up) << "200";
  QTest::newRow("up from 500 clamps") << "500" << pressed(Qt::Key_Up) << "200";
  // Reading doesn't clamp, so the step goes from 0 to -1 and is then raised to 1.
  QTest::newRow("down from 0 clamps") << "0" << pressed(Qt::Key_Down) << "1";
  // Text that doesn't read counts as 1, and one step up makes 2.
  QTest::newRow("up from garbage") << "abc" << pressed(Qt::Key_Up) << "2";
  QTest::newRow("enter refused") << "42" << pressed(Qt::Key_Return) << "42";
}

void SettingsDialogTest::numberBoxKeysAndSteps() {
  QFETCH(QString, start);
  QFETCH(QTestEventList, keys);
  QFETCH(QString, expected);
  OpenOnce();
  SpinEdit* spin = Child<SpinEdit>(settingsDialog, "lifeExpectancySpin");
  spin->setText(start);
  spin->setFocus();
  QLineEdit* text = SpinText();
  text->end(false);
  // The keys go to the number box, as a user's would, and the box passes on to its line edit what
  // it accepts.
  keys.simulate(spin);
  QCOMPARE(spin->text(), expected);
}

// Reading neither clamps nor changes the text. Text that isn't a number from its first sign to its
// end reads as 1: blanks in front are skipped, but one behind spoils it. A dollar sign starts a
// hexadecimal number, so $FF is 15 * 16 + 15 = 255.
void SettingsDialogTest::numberBoxReadsItsText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  QTest::newRow("plain") << "75" << 75;
  QTest::newRow("above the range, unclamped") << "500" << 500;
  QTest::newRow("leading blanks and sign") << "  -3" << -3;
  QTest::newRow("dollar hex") << "$FF" << 255;
  QTest::newRow("0x is not read") << "0x10" << 1;
  QTest::newRow("trailing blank") << "75 " << 1;
  QTest::newRow("empty") << "" << 1;
  QTest::newRow("decimal point") << "7.5" << 1;
}

void SettingsDialogTest::numberBoxReadsItsText() {
  QFETCH(QString, text);
  QFETCH(int, value);
  OpenOnce();
  Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->setText(text);
  QCOMPARE(Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->value(), value);
  // Looked at after value() has run, to show that reading leaves the text as it was.
  QCOMPARE(Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->text(), text);
}

namespace {

// How a text reaches the number box other than by typing.
enum class PasteRoute { Clipboard, Insert, Drop, InputMethod };

// Clipboard and input method text is sent to the number box, inserted and dropped text to the line
// edit inside it. A filter at only one of the two would miss half of the routes.
void PasteInto(SpinEdit* spin, PasteRoute route, const QString& text) {
  QLineEdit* edit = spin->findChild<QLineEdit*>();
  switch (route) {
    case PasteRoute::Clipboard:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteRoute::Insert:  // what the context menu's and the selection's pastes do
      edit->insert(text);
      break;
    case PasteRoute::Drop: {
      // Both drag events merely point to this data, so it has to outlive the delivery of the drop.
      QMimeData data;
      data.setText(text);
      // At the end of the text; the drag's entry makes the box its target.
      const QPoint at(edit->width() - 2, edit->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      break;
    }
    case PasteRoute::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(spin, &commit);
      break;
    }
  }
}

// Characters no key of the number box types, from all over the code space
// below the surrogates, as a paste from anywhere may hold.
QString RandomForeignText(int length) {
  // The fixed seed gives the same characters on every run, so a failure can be repeated.
  QRandomGenerator random(20);
  QString text;
  while (text.size() < length) text.append(QChar(char16_t(random.bounded(0x80, 0xD800))));
  return text;
}

}  // namespace

// Makes every row once for each route, apart from the two that depend on the cursor or the
// selection, which a drop doesn't follow. Refused characters are left out one by one and the rest
// is kept, so 1a2b gives 12 and isn't turned away as a whole.
void SettingsDialogTest::numberBoxTakesFromAPasteWhatTypingTakes_data() {
  QTest::addColumn<PasteRoute>("route");
  QTest::addColumn<QString>("start");
  QTest::addColumn<bool>("selectAll");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("expected");
  const struct {
    const char* name;
    PasteRoute route;
  } kRoutes[] = {{"clipboard", PasteRoute::Clipboard},
                 {"insert", PasteRoute::Insert},
                 {"drop", PasteRoute::Drop},
                 {"input method", PasteRoute::InputMethod}};
  for (const auto& entry : kRoutes) {
    const PasteRoute route = entry.route;
    const auto row = [name = entry.name](const char* what) -> QTestData& {
      return QTest::addRow("%s: %s", name, what);
    };
    row("letters and digits") << route << "" << false << "1a2b"
                              << "12";
    row("signs and separator kept") << route << "" << false << "+7.5-"
                                    << "+7.5-";
    // Digits of other scripts are not what the keys type.
    row("other digits") << route << "" << false << QStringLiteral("\u0663x7\u20ac5") << "75";
    // Eleven characters are the most a paste may fill the box to, the length of -2147483648.
    row("no more than a number holds") << route << "" << false << "1234567890123456"
                                       << "12345678901";
    // A drop goes where it is dropped, not to the cursor.
    if (route != PasteRoute::Drop) {
      // The selection goes first and the paste takes its place, so none of the old 75 is left.
      row("over a selection") << route << "75" << true << "1x9"
                              << "19";
      // Ten characters are there, so one of the two pasted digits fits.
      row("into what is there") << route << "1234567890" << false << "99"
                                << "12345678909";
    }
    // Characters that are refused must not use up the room or disturb the text already there.
    row("500 foreign characters") << route << "75" << false << RandomForeignText(500) << "75";
  }
}

void SettingsDialogTest::numberBoxTakesFromAPasteWhatTypingTakes() {
  QFETCH(PasteRoute, route);
  QFETCH(QString, start);
  QFETCH(bool, selectAll);
  QFETCH(QString, pasted);
  QFETCH(QString, expected);
  OpenOnce();
  SpinEdit* spin = Child<SpinEdit>(settingsDialog, "lifeExpectancySpin");
  spin->setText(start);
  spin->setFocus();
  if (selectAll)
    SpinText()->selectAll();
  else
    SpinText()->end(false);
  PasteInto(spin, route, pasted);
  QCOMPARE(spin->text(), expected);

  // Typing keeps its own rule: no length limit.
  QTest::keyClicks(spin, QStringLiteral("0"));
  // After the longest paste this makes twelve characters, one more than a paste could reach. It
  // also shows that the cursor was left behind the pasted text with nothing selected, or the digit
  // would land elsewhere or replace something.
  QCOMPARE(spin->text(), expected + QLatin1Char('0'));
}

// Works without OpenOnce, because the radio buttons exist before the dialog is first shown, unlike
// the boxes.
void SettingsDialogTest::radioButtonsUncheckEachOtherOnly() {
  GroupedRadioButton* colon = Child<GroupedRadioButton>(settingsDialog, "colonRadio");
  GroupedRadioButton* letters = Child<GroupedRadioButton>(settingsDialog, "lettersRadio");
  QVERIFY(colon->isChecked());
  QTest::mouseClick(colon, Qt::LeftButton);  // clicking a checked button keeps it
  QVERIFY(colon->isChecked());
  QTest::mouseClick(letters, Qt::LeftButton);
  QVERIFY(letters->isChecked());
  QVERIFY(!colon->isChecked());
  // Unchecking one doesn't check the other, so both can be off at once. Only checking a button
  // acts on its neighbour.
  letters->setChecked(false);
  QVERIFY(!colon->isChecked());
  QVERIFY(!letters->isChecked());
}

// Supplies a main that creates the QApplication the widgets need and runs the private slots. The
// .moc include after it is needed because a class with Q_OBJECT stands in this source file and not
// in a header.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
