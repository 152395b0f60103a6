/*
 * Opens the about, help and settings boxes, and hands text files to a viewer, from Qt Test slots.
 * A modal box holds up its caller, so a test arms OnNextModal, ReadNextMessage or a BoxWatch first
 * and opens the box after that; the armed code looks at the box from inside its loop, closes it
 * and leaves what it saw in locals for the checks that follow. FakeViewer stands in for xdg-open
 * and talks to the tests through files in its temporary folder. Tests that use the windows make a
 * Program and call start() before they touch them.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/about_dialog.h"
#include "dialogs/help_dialog.h"
#include "fixture.h"
#include "platform/desktop/free_memory.h"
#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/text_files.h"
#include "settings/controls.h"
#include "settings/settings_dialog.h"

using namespace orvanta;
using orvanta::testing::aboutDialog;
using orvanta::testing::Child;
using orvanta::testing::helpDialog;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::ScopedEnv;
using orvanta::testing::settingsDialog;
using namespace std::chrono;

namespace {

// An xdg-open of our own, first on the PATH while it lives: it waits a
// little, writes the number of its arguments and then each one on a line of
// its record, and exits with exitCode. A held one stays running after that
// until released (or 20 s have passed), as xdg-open does that waits for the
// viewer it started, and marks its end just before it exits.
class FakeViewer {
 public:
  // The delay comes before the record is written, so started() stays false for at least that long.
  // It is passed as text straight to sleep, which is how a part of a second such as 0.5 gets
  // there.
  explicit FakeViewer(int exitCode = 0, const QString& delaySeconds = QStringLiteral("0"), bool held = false)
      : path_("PATH", (dir_.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toStdString()) {
    const QByteArray record = this->record().toUtf8();
    // The record is written under a .part name and then renamed within the same folder, which is
    // atomic: once started() sees it, it holds every line. printf repeats its format for each
    // argument, so a single argument "/tmp/a b.txt" gives the lines "1" and "/tmp/a b.txt".
    QByteArray body = "#!/bin/sh\nsleep " + delaySeconds.toUtf8() + "\nprintf '%s\\n' \"$#\" \"$@\" > '" + record +
                      ".part'\nmv '" + record + ".part' '" + record + "'\n";
    // The script looks for the file "go" every 0.05 s, and 400 rounds make up the 20 s limit, so a
    // test that stops early cannot leave it running for good.
    if (held)
      body += "i=0\nwhile [ ! -e '" + dir_.filePath(QStringLiteral("go")).toUtf8() +
              "' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i + 1)); done\n";
    // The mark is made before the exit, so ended() can be true a moment before the process is
    // gone. A test that needs the program's answer to the exit code has to wait for that answer as
    // well.
    body +=
        ": > '" + dir_.filePath(QStringLiteral("ended")).toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n";
    const QString script = dir_.filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the fake viewer");
    file.write(body);
    // Closed before anything runs it: this writes out the buffered text, and Linux can refuse to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
  }

  // A viewer still running as its test ends would find its folder gone, and
  // the program would report its failure in a later test: it is let go and
  // waited for.
  ~FakeViewer() {
    // Without a record the test is taken to have launched no viewer, and the 10 s wait for an end
    // that would not come is skipped.
    if (!started()) return;
    release();
    if (!QTest::qWaitFor([this] { return ended(); }, 10000)) qWarning("the fake viewer did not end");
  }
  FakeViewer(const FakeViewer&) = delete;
  FakeViewer& operator=(const FakeViewer&) = delete;

  // Creates the empty file that a held script waits for. A script that is not held takes no notice
  // of it, and a second call does no harm: the destructor makes one after a test that has already
  // released its viewer.
  void release() const {
    QFile go(dir_.filePath(QStringLiteral("go")));
    if (!go.open(QIODevice::WriteOnly)) qFatal("cannot release the fake viewer");
  }
  bool ended() const { return QFileInfo::exists(dir_.filePath(QStringLiteral("ended"))); }
  QString record() const { return dir_.filePath(QStringLiteral("record")); }
  bool started() const { return QFileInfo::exists(record()); }
  // The arguments as the bytes the viewer got.
  QList<QByteArray> rawArguments() const {
    QFile file(record());
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The text ends in a newline, so the split leaves an empty last piece, which is dropped:
    // "1\n/a\n" becomes "1" and "/a". The first entry is the argument count, not an argument.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  // The same lines decoded as UTF-8, for paths that are valid text. Bytes that are not UTF-8 would
  // be replaced in decoding, so a test of such names has to use rawArguments().
  QStringList arguments() const {
    QFile file(record());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

 private:
  // Must stay declared before path_: members are built in this order, and path_ is initialised
  // from this folder's path. They go in reverse order, path_ first, while the folder still exists.
  QTemporaryDir dir_;
  ScopedEnv path_;
};

// A copy of what a message box showed, taken while it was open, so that the checks do not depend
// on the box still being there.
struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes every message box that opens while it lives, as a user
// who read it would, from inside the box's own loop.
class BoxWatch {
 public:
  BoxWatch() {
    // The timer also fires inside the nested loop of a modal box, which is how a box can be read
    // while its opener is held up. The connection ends with poll_, so the captured this cannot be
    // used after the watch is gone.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Modal windows that are not message boxes are left alone. A box already closed is no longer
      // visible, so a later round does not record it a second time.
      if (box == nullptr || !box->isVisible()) return;
      seen.push_back(SeenBox{box->windowTitle(), box->text(), box->icon()});
      box->close();
    });
    poll_.start(10);
  }

  std::vector<SeenBox> seen;

 private:
  QTimer poll_;
};

// Arranges to read and then close the next message box.
void ReadNextMessage(std::optional<SeenBox>& seen) {
  // The box may open after this function has returned, so the optional passed in must outlive it.
  // A modal that is not a message box is closed too but leaves it empty, so the test fails on its
  // check instead of waiting in the modal's loop.
  OnNextModal([&seen](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) seen = SeenBox{box->windowTitle(), box->text(), box->icon()};
    modal->close();
  });
}

// MemFree stays at 1000 kB whatever is passed, so a percentage worked out from it would not match:
// with a total of 1000 and 670 available, it would give 100% instead of 67%.
QString Meminfo(int totalKb, int availableKb) {
  return QStringLiteral("MemTotal:       %1 kB\nMemFree:          1000 kB\nMemAvailable:   %2 kB\n")
      .arg(totalKb)
      .arg(availableKb);
}

}  // namespace

// Qt Test calls a _data slot before the slot of the same name and runs that one once for each row.
// The class has no fields: tests keep their fixtures in locals, so these are gone before the next
// row or test begins.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void aboutBoxStopsTheClockAndLeavesTheSettingsInForce();
  void eachOpeningOfTheAboutBoxTakesAFreshReading();
  void boxesCloseOnEnterIgnoreEscAndKeepTheirPlace_data();
  void boxesCloseOnEnterIgnoreEscAndKeepTheirPlace();
  void aboutBoxTextsFitTheirLines();
  void boxesOpenInTheirFontsWithTheirTextsWhole_data();
  void boxesOpenInTheirFontsWithTheirTextsWhole();
  void okButtonsWearTheGlyphWhenOpen_data();
  void okButtonsWearTheGlyphWhenOpen();

  void textFilePaths_data();
  void textFilePaths();
  void viewerGetsThePathAsOneArgumentAndIsNotWaitedFor_data();
  void viewerGetsThePathAsOneArgumentAndIsNotWaitedFor();
  void viewerMissingOrNotStartingIsReported_data();
  void viewerMissingOrNotStartingIsReported();
  void viewerEndingWithAFailureIsReported_data();
  void viewerEndingWithAFailureIsReported();
  void clockTicksOnWhileTheViewerRuns();
  void viewerIsWatchedThroughAPidfd();
  void longTextsInTheInformationBoxAreWrappedWhole_data();
  void longTextsInTheInformationBoxAreWrappedWhole();
  void catalogBesideTheProgramIsOpened();
  void textFilesInADirectoryNotInUtf8KeepTheirBytes();
  void missingCatalogShowsTheMessageAndStartsNothing();
};

void DialogsTest::aboutBoxStopsTheClockAndLeavesTheSettingsInForce() {
  Program program;
  program.clock.set(year{1998} / March / 15, 13, 45, 30);
  program.start();
  // A tick by hand brings the labels up to the time just set, so that the texts kept in "before"
  // belong to 13:45:30.
  mainWindow->onTick();
  const ClockSettings settingsInForce = mainWindow->settings();
  const QStringList before{Child<ValueLabel>(mainWindow, "dateTimeValue")->text(),
                           Child<ValueLabel>(mainWindow, "timeLeftValue")->text(),
                           Child<ValueLabel>(mainWindow, "ageValue")->text()};
  const auto labels = [] {
    return QStringList{Child<ValueLabel>(mainWindow, "dateTimeValue")->text(),
                       Child<ValueLabel>(mainWindow, "timeLeftValue")->text(),
                       Child<ValueLabel>(mainWindow, "ageValue")->text()};
  };

  bool sawAboutBox = false;
  bool timerRanWhileOpen = true;
  QStringList whileOpen;
  OnNextModal([&](QWidget* modal) {
    sawAboutBox = modal == aboutDialog;
    timerRanWhileOpen = Child<QTimer>(mainWindow, "tickTimer")->isActive();
    // Time passes and the settings change, but nothing may reach the labels.
    program.clock.set(year{1998} / March / 15, 13, 45, 35);
    // The settings dialog's fields are changed without handing anything over to the main window,
    // so neither the labels nor mainWindow->settings() may follow.
    settingsDialog->setDateOfBirthText(QStringLiteral("3/14/1998"));
    settingsDialog->setLifeExpectancy(74);
    // Longer than the 1000 ms interval: a timer still running would fire in this time and show the
    // clock set five seconds on.
    QTest::qWait(1300);
    whileOpen = labels();
    Child<QPushButton>(aboutDialog, "okButton")->click();
  });
  mainWindow->showAbout();

  QVERIFY(sawAboutBox);
  QVERIFY(!timerRanWhileOpen);
  QCOMPARE(whileOpen, before);
  // The clock counts with the settings in force: what the dialog holds
  // reaches it only when the dialog hands its copy back.
  QCOMPARE(mainWindow->settings(), settingsInForce);
  QVERIFY(!mainWindow->dateOfBirthInvalid());
  QVERIFY(Child<QTimer>(mainWindow, "tickTimer")->isActive());
  QCOMPARE(Child<QTimer>(mainWindow, "tickTimer")->interval(), 1000);
  // The first tick comes one interval later, not at once.
  QCOMPARE(labels(), before);
  QTRY_VERIFY_WITH_TIMEOUT(labels() != before, 3000);
  const QStringList afterTick = labels();
  // One more tick, with the clock not set again, must give the same texts. This shows that the
  // timer's own tick had already brought all three labels up to date.
  mainWindow->onTick();
  QCOMPARE(afterTick, labels());
  QVERIFY(afterTick[0] != before[0] && afterTick[1] != before[1] && afterTick[2] != before[2]);

  // The about box leaves the invalid-date state as it was.
  Child<QTimer>(mainWindow, "tickTimer")->stop();
  ClockSettings unreadable = settingsInForce;
  // Written day first: read as month/day/year, as in the "3/14/1998" above, it would have a month
  // 31, which does not exist.
  unreadable.dateOfBirth = "31/12/1999";
  mainWindow->applySettings(unreadable);
  // Armed before the tick, because the unreadable date makes onTick() open a modal box, which
  // would otherwise hold up the test. The about box below needs a handler of its own, as each one
  // serves a single modal.
  OnNextModal([](QWidget* modal) { modal->close(); });
  mainWindow->onTick();
  QVERIFY(mainWindow->dateOfBirthInvalid());
  OnNextModal([](QWidget* modal) { modal->close(); });
  mainWindow->showAbout();
  QVERIFY(mainWindow->dateOfBirthInvalid());
}

void DialogsTest::eachOpeningOfTheAboutBoxTakesAFreshReading() {
  Program program;
  program.start();
  // 670 of 1000 kB gives 67% and 2000 of 8000 kB gives 25%. The last entry stands for memory
  // information that cannot be read.
  const std::vector<std::optional<std::string>> readings{Meminfo(1000, 670).toStdString(),
                                                         Meminfo(8000, 2000).toStdString(), std::nullopt};
  size_t taken = 0;
  // Installed after start(), so a reading taken at start-up does not use up an entry. Past the end
  // of the list the source keeps answering with nothing.
  const testing::ScopedMeminfoSource source(
      [&]() -> std::optional<std::string> { return taken < readings.size() ? readings[taken++] : std::nullopt; });

  QStringList shown;
  for (size_t opening = 0; opening < readings.size(); ++opening) {
    OnNextModal([&](QWidget* modal) {
      shown << Child<QLabel>(aboutDialog, "freeMemoryValue")->text();
      modal->close();
    });
    mainWindow->showAbout();
  }
  // The count and the texts have to be taken together: a second reading at the first opening, for
  // instance, would use up 8000/2000 early and show 25% there.
  QCOMPARE(taken, readings.size());
  // Nothing to read brings back "Free %", not the last figure.
  QCOMPARE(shown, QStringList({"67%", "25%", "Free %"}));
}

void DialogsTest::boxesCloseOnEnterIgnoreEscAndKeepTheirPlace_data() {
  QTest::addColumn<bool>("about");
  QTest::newRow("help box") << false;
  QTest::newRow("about box") << true;
}

void DialogsTest::boxesCloseOnEnterIgnoreEscAndKeepTheirPlace() {
  QFETCH(bool, about);
  Program program;
  program.start();
  // The two dialogs have different types, and the conditional operator needs one common type,
  // hence the casts to QDialog.
  QDialog* box = about ? static_cast<QDialog*>(aboutDialog) : static_cast<QDialog*>(helpDialog);
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();

  QPoint firstCentre;
  bool openAfterEsc = false;
  OnNextModal([&](QWidget* modal) {
    firstCentre = modal->frameGeometry().center();
    // Keys go to the widget with the focus, as a user's would, or to the box itself when nothing
    // has it. The focus is looked up again for Enter, since handling Esc may have moved it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
    QTest::keyClick(focus, Qt::Key_Escape);
    // A plain QDialog closes on Esc at once, so being still visible straight after the key shows
    // that this box ignored it.
    openAfterEsc = modal->isVisible();
    modal->move(40, 50);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, Qt::Key_Return);
  });
  QCOMPARE(box->exec(), int(QDialog::Accepted));
  QVERIFY(openAfterEsc);
  // The tolerance covers rounding: halving odd and even sizes can put the centre one pixel off
  // both across and down, and the Manhattan length adds the two up to 2.
  QVERIFY((firstCentre - screenCentre).manhattanLength() <= 2);

  // Opened again it stays where it was left; the window's own close still works.
  QPoint secondPlace;
  OnNextModal([&](QWidget* modal) {
    secondPlace = modal->pos();
    modal->close();
  });
  QCOMPARE(box->exec(), int(QDialog::Rejected));
  QCOMPARE(secondPlace, QPoint(40, 50));
}

void DialogsTest::aboutBoxTextsFitTheirLines() {
  Program program;
  program.start();
  QCOMPARE(aboutDialog->productName(), QStringLiteral(ORVANTA_PRODUCT_NAME));
  // The lines are measured before the box has been opened, each with its own label's font against
  // that label's width.
  for (const QLabel* line : {Child<QLabel>(aboutDialog, "productName"), Child<QLabel>(aboutDialog, "authorLine"),
                             Child<QLabel>(aboutDialog, "toolsLine"), Child<QLabel>(aboutDialog, "copyrightLine"),
                             Child<QLabel>(aboutDialog, "commentsLine")}) {
    QVERIFY2(!line->text().isEmpty(), qPrintable(line->objectName()));
    QVERIFY2(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width(),
             qPrintable(line->objectName() + QStringLiteral(" is cut off")));
  }
  // The picture is drawn at the first opening.
  OnNextModal([](QWidget* modal) {
    QVERIFY(!Child<QLabel>(aboutDialog, "picture")->pixmap().isNull());
    QCOMPARE(Child<QLabel>(aboutDialog, "picture")->pixmap().size(), QSize(171, 152));
    modal->close();
  });
  aboutDialog->exec();
  QVERIFY(!Child<QLabel>(aboutDialog, "picture")->pixmap().isNull());
  // The picture itself keeps its 171 x 152 pixels while the label is only 65 x 57. Scaled contents
  // shrink it to about two fifths; without them the label would show just a part of it.
  QCOMPARE(Child<QLabel>(aboutDialog, "picture")->size(), QSize(65, 57));
  QVERIFY(Child<QLabel>(aboutDialog, "picture")->hasScaledContents());
}

void DialogsTest::boxesOpenInTheirFontsWithTheirTextsWhole_data() {
  // The name under which the dialog is looked up among the main window's children, so the rows
  // depend on the object names set there.
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("face");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<bool>("bold");
  QTest::newRow("settings") << "settingsDialog"
                            << "MS Sans Serif" << 11 << true;
  QTest::newRow("help box") << "helpDialog"
                            << "System" << 13 << false;
  QTest::newRow("about box") << "aboutDialog"
                             << "MS Sans Serif" << 11 << true;
}

// The boxes are made at start-up but set their fonts and sizes only when
// they first open, by whatever way they are opened.
void DialogsTest::boxesOpenInTheirFontsWithTheirTextsWhole() {
  QFETCH(QString, box);
  QFETCH(QString, face);
  QFETCH(int, pixels);
  QFETCH(bool, bold);
  Program program;
  program.start();
  auto* dialog = Child<QDialog>(mainWindow, box.toLatin1().constData());
  QSize openSize;
  OnNextModal([&](QWidget* modal) {
    // The rows hold the faces named in the design. DesignFamily() turns such a name into the
    // family to compare with, so the test does not require a font of exactly that name.
    QCOMPARE(modal->font().family(), DesignFamily(face));
    QCOMPARE(modal->font().pixelSize(), pixels);
    QCOMPARE(modal->font().bold(), bold);
    for (const QLabel* label : modal->findChildren<QLabel*>())
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->text() + QStringLiteral(" is cut off")));
    openSize = modal->size();
    modal->close();
  });
  dialog->exec();
  // A QSize starts out invalid, so this also shows that the handler ran through to the line that
  // copies the size.
  QVERIFY(openSize.isValid());
  // Opened again, it is as it was.
  OnNextModal([&](QWidget* modal) {
    // Setting the fonts and sizes again at a second opening, on top of the first, could make the
    // box grow or shrink.
    QCOMPARE(modal->size(), openSize);
    modal->close();
  });
  dialog->exec();
}

void DialogsTest::okButtonsWearTheGlyphWhenOpen_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("button");
  QTest::newRow("settings") << "settingsDialog"
                            << "okButton";
  QTest::newRow("help box") << "helpDialog"
                            << "okButton";
  QTest::newRow("about box") << "aboutDialog"
                             << "okButton";
}

// The glyph is drawn when a box first opens, not at start-up; every opening
// shows it.
void DialogsTest::okButtonsWearTheGlyphWhenOpen() {
  QFETCH(QString, box);
  QFETCH(QString, button);
  Program program;
  program.start();
  QDialog* dialog = box == QLatin1String("settingsDialog") ? static_cast<QDialog*>(settingsDialog)
                    : box == QLatin1String("helpDialog")   ? static_cast<QDialog*>(helpDialog)
                                                           : static_cast<QDialog*>(aboutDialog);
  // The first round covers drawing the glyph, the second that the button still has it when the box
  // opens again.
  for (int opening = 0; opening < 2; ++opening) {
    QSize glyph;
    OnNextModal([&](QWidget* modal) {
      // actualSize() gives no more than the size asked for, and an empty size for an icon without
      // a picture. So 16 x 16 means that there is a glyph and that it is not smaller than this.
      glyph = Child<QPushButton>(dialog, qPrintable(button))->icon().actualSize(QSize(16, 16));
      modal->close();
    });
    dialog->exec();
    QCOMPARE(glyph, QSize(16, 16));
  }
}

void DialogsTest::textFilePaths_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QString>("readme");
  QTest::addColumn<QString>("catalog");
  QTest::newRow("ORVANTA") << "/opt/tools/ORVANTA"
                           << "/opt/tools/ORVANTA.txt"
                           << "/opt/tools/catalog.txt";
  QTest::newRow("several dots") << "/opt/tools/MY.CLOCK.EXE"
                                << "/opt/tools/MY.txt"
                                << "/opt/tools/catalog.txt";
  QTest::newRow("no dot") << "/usr/lib/orvanta/orvanta"
                          << "/usr/lib/orvanta/orvanta.txt"
                          << "/usr/lib/orvanta/catalog.txt";
  QTest::newRow("dots in the directory only") << "/opt/v1.5/app.d/orvanta"
                                              << "/opt/v1.5/app.d/orvanta.txt"
                                              << "/opt/v1.5/app.d/catalog.txt";
  QTest::newRow("blanks in the directory") << "/home/a user/my tools/orvanta.bin"
                                           << "/home/a user/my tools/orvanta.txt"
                                           << "/home/a user/my tools/catalog.txt";
  QTest::newRow("name starting with a dot") << "/opt/.orvanta"
                                            << "/opt/.txt"
                                            << "/opt/catalog.txt";
}

void DialogsTest::textFilePaths() {
  QFETCH(QString, program);
  QFETCH(QString, readme);
  QFETCH(QString, catalog);
  // The path functions take and return file names as bytes, so the rows' strings are encoded on
  // the way in and decoded for the comparison.
  QCOMPARE(QFile::decodeName(ReadmePathFor(QFile::encodeName(program))), readme);
  QCOMPARE(QFile::decodeName(CatalogPathFor(QFile::encodeName(program))), catalog);
}

void DialogsTest::viewerGetsThePathAsOneArgumentAndIsNotWaitedFor_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<bool>("exists");
  QTest::newRow("plain") << "orvanta.txt" << true;
  QTest::newRow("blanks") << "my read me file.txt" << true;
  // Every one of these characters would be changed or acted on if the path passed through a shell
  // command line; the viewer must get them untouched.
  QTest::newRow("shell characters") << "it's \"a\" $HOME; `x` & (1) *.txt" << true;
  QTest::newRow("missing file still goes to the viewer") << "no such file.txt" << false;
}

void DialogsTest::viewerGetsThePathAsOneArgumentAndIsNotWaitedFor() {
  QFETCH(QString, fileName);
  QFETCH(bool, exists);
  QTemporaryDir files;
  const QString path = QDir(files.filePath(QStringLiteral("a folder"))).filePath(fileName);
  // Made for the missing-file row as well, so that there only the file is absent, not its
  // directory.
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  if (exists) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  // Half a second of delay leaves time to check that ViewTextFile() came back before the script
  // wrote its record.
  FakeViewer viewer(0, QStringLiteral("0.5"));

  ViewTextFile(QFile::encodeName(path));
  // Back before the viewer has done anything, and no box about its failure.
  QVERIFY(!viewer.started());
  QVERIFY(!QApplication::activeModalWidget());
  QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
  // The leading "1" is the argument count: a path split at its blanks would give a higher number
  // and more lines.
  QCOMPARE(viewer.arguments(), QStringList({"1", path}));
}

void DialogsTest::viewerMissingOrNotStartingIsReported_data() {
  QTest::addColumn<QByteArray>("viewer");
  QTest::addColumn<QString>("message");
  const QString missing =
      QStringLiteral("No program to show text files was found: xdg-open (package xdg-utils) is not installed.");
  QTest::newRow("nothing of that name") << QByteArray() << missing;
  // Without the execute permission the file is no program that can be run, so the user gets the
  // same message as when there is none.
  QTest::newRow("a file of that name that cannot run") << QByteArray("#!/bin/sh\n") << missing;
  // This file can be executed, but the kernel does not find its interpreter and answers with the
  // same error as for a missing program. The message must still say that xdg-open is there and
  // could not be started.
  QTest::newRow("its interpreter is missing")
      << QByteArray("#!/no/such/interpreter\n")
      << QStringLiteral(
             "The file /tmp/orvanta.txt could not be opened: xdg-open could not be started "
             "(No such file or directory).");
}

void DialogsTest::viewerMissingOrNotStartingIsReported() {
  QFETCH(QByteArray, viewer);
  QFETCH(QString, message);
  QTemporaryDir bin;
  if (!viewer.isEmpty()) {
    QFile file(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(viewer);
    file.close();
    // Only the row with the missing interpreter gets the execute permission, recognised by how its
    // text begins. An empty viewer text makes no file at all and leaves the folder empty.
    const bool runnable = viewer.startsWith("#!/no/");
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                (runnable ? QFileDevice::ExeOwner : QFileDevice::Permissions())));
  }
  std::optional<SeenBox> seen;
  {
    // The PATH is this one folder and nothing else, so an xdg-open installed on the machine cannot
    // be found in its place.
    const ScopedEnv path("PATH", bin.path().toStdString());
    ReadNextMessage(seen);
    ViewTextFile("/tmp/orvanta.txt");
  }

  // Checked without any waiting: a viewer that cannot be started is reported before ViewTextFile()
  // returns, unlike one that starts and fails later.
  QVERIFY(seen.has_value());
  QCOMPARE(seen->title, QStringLiteral("Information"));
  QCOMPARE(seen->icon, QMessageBox::Information);
  QCOMPARE(seen->text, message);
}

void DialogsTest::viewerEndingWithAFailureIsReported_data() {
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("message");
  const QString start = QStringLiteral("The file /tmp/a folder/read me.txt could not be opened: xdg-open ");
  // An empty message stands for no box at all. Codes 1 to 4 have a wording each, and any other
  // failure, here 9, is told by its number alone.
  QTest::newRow("success") << 0 << QString();
  QTest::newRow("command line") << 1 << start + "says there was an error in its command line (exit code 1).";
  QTest::newRow("no such file") << 2 << start + "says the file does not exist (exit code 2).";
  QTest::newRow("no tool") << 3 << start + "says a tool it needs could not be found (exit code 3).";
  QTest::newRow("action failed") << 4 << start + "says the action failed (exit code 4).";
  QTest::newRow("undocumented code") << 9 << start + "ended with exit code 9.";
}

void DialogsTest::viewerEndingWithAFailureIsReported() {
  QFETCH(int, exitCode);
  QFETCH(QString, message);
  FakeViewer viewer(exitCode);
  BoxWatch boxes;

  ViewTextFile("/tmp/a folder/read me.txt");
  // This waits only for the script's mark. The program learns of the exit code a little later,
  // through the event loop, so the box is waited for separately below.
  QTRY_VERIFY_WITH_TIMEOUT(viewer.ended(), 10000);
  if (message.isEmpty()) {
    // Nothing announces that no box comes: give a wrong one time to show.
    QTest::qWait(700);
    QCOMPARE(boxes.seen.size(), size_t{0});
    return;
  }
  QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), size_t{1}, 10000);
  QCOMPARE(boxes.seen[0].title, QStringLiteral("Information"));
  QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
  QCOMPARE(boxes.seen[0].text, message);
}

// xdg-open may stay until the viewer it started closes: meanwhile the clock
// goes on, no box opens, and its failure is told once it ends.
void DialogsTest::clockTicksOnWhileTheViewerRuns() {
  Program program;
  program.start();
  auto* timer = Child<QTimer>(mainWindow, "tickTimer");
  timer->start(1000);
  // Held, so it runs until release(), and then exits with 4, so that its end brings a box whose
  // coming can be timed.
  FakeViewer viewer(4, QStringLiteral("0"), true);
  BoxWatch boxes;

  mainWindow->viewReadme();
  QVERIFY(!viewer.ended());
  QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
  // Set up only once the viewer has started, so the ticks it counts fall within the time the
  // viewer is running.
  QSignalSpy ticks(timer, &QTimer::timeout);
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 10000);
  QVERIFY(!viewer.ended());
  QCOMPARE(boxes.seen.size(), size_t{0});

  viewer.release();
  QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), size_t{1}, 10000);
  QVERIFY(boxes.seen[0].text.endsWith(QStringLiteral("says the action failed (exit code 4).")));
  // Whole, though a directory's name too long for a line breaks between its letters.
  QVERIFY(QString(boxes.seen[0].text).remove(QChar(0x200B)).contains(QString::fromUtf8(ReadmePath())));
  QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 10000);
}

// The open descriptors of this process that are pidfds.
int OpenPidfds() {
  int count = 0;
  // System is in the filter because a pidfd is neither a plain file nor a directory, and QDir
  // would leave its entry out of the list.
  for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot)) {
    char target[64] = {};
    const QByteArray link = QByteArrayLiteral("/proc/self/fd/") + fd.toLatin1();
    // readlink() writes no ending null, so the buffer is zeroed and its last byte held back. A
    // descriptor closed since the listing, such as the one used to read the folder, makes the call
    // fail and is not counted.
    if (::readlink(link.constData(), target, sizeof target - 1) > 0 && std::string_view(target) == "anon_inode:[pidfd]")
      ++count;
  }
  return count;
}

// Where the kernel has pidfds, the viewer's end is waited for on one, not
// polled for; once it has ended, the pidfd is closed.
void DialogsTest::viewerIsWatchedThroughAPidfd() {
  // Tries the call on this very process, the one sure to exist; a kernel that refuses has the test
  // skipped. The probe is closed again so that it does not add to the counts below.
  const int probe = static_cast<int>(::syscall(SYS_pidfd_open, ::getpid(), 0));
  if (probe < 0) QSKIP("this kernel has no pidfds");
  ::close(probe);
  Program program;
  program.start();
  FakeViewer viewer(0, QStringLiteral("0"), true);
  // Counted beforehand so that pidfds open for other reasons cancel out: only the one for this
  // viewer may be added, and it must be gone after the viewer ends.
  const int before = OpenPidfds();
  mainWindow->viewReadme();
  QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
  QCOMPARE(OpenPidfds(), before + 1);
  viewer.release();
  QTRY_COMPARE_WITH_TIMEOUT(OpenPidfds(), before, 10000);
}

void DialogsTest::longTextsInTheInformationBoxAreWrappedWhole_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("asWritten");
  QString deep;
  // Twelve parts, ten of 28 characters and two of 29, make 338 characters, with hyphens and
  // slashes where a line may break.
  for (int i = 0; i < 12; ++i) deep += QStringLiteral("/a-directory-of-some-depth-%1").arg(i);
  QTest::newRow("deep path") << QStringLiteral("The file %1/orvanta.txt could not be opened.").arg(deep) << true;
  QTest::newRow("path with blanks")
      << QStringLiteral("The file /home/a user/%1/orvanta.txt could not be opened.").arg(deep) << true;
  // A piece that breaks nowhere still stands whole, broken between its letters.
  QTest::newRow("one long word")
      << QStringLiteral("The file %1 could not be opened.").arg(QString(300, QLatin1Char('x'))) << false;
}

// The box wraps at half the screen's width, where the line-breaking rules
// allow, and shows every character: a path (the build tree's, a user's
// home) is neither cut at the box's edge nor changed in the text one copies.
void DialogsTest::longTextsInTheInformationBoxAreWrappedWhole() {
  QFETCH(QString, text);
  QFETCH(bool, asWritten);
  Program program;
  program.start();
  const int wrapWidth = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
  QString shown;
  bool fits = false;
  int lineHeights = 0;
  OnNextModal([&](QWidget* modal) {
    // The object name that Qt itself gives to the text label of a QMessageBox.
    const auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    shown = label->text();
    const QFontMetrics metrics(label->font());
    // Lays the text out again at the label's width with height to spare. A piece that could not be
    // broken would come out wider than the label, and a line too many would come out higher, so
    // comparing both sizes finds any text cut off.
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, shown);
    fits = label->width() <= wrapWidth && laidOut.width() <= label->width() && laidOut.height() <= label->height();
    lineHeights = laidOut.height() / metrics.lineSpacing();
    modal->close();
  });
  ShowInformation(text);
  QVERIFY2(fits, qPrintable(shown));
  // At least two lines, so the text really was wrapped and the check of its fit was not met by a
  // short single line.
  QVERIFY(lineHeights >= 2);
  if (asWritten) {
    QCOMPARE(shown, text);
  } else {
    // U+200B is the zero-width space, which allows a break inside the long word without showing.
    // With these taken out the text must be the one passed in; the other rows may not contain any.
    QCOMPARE(shown.remove(QChar(0x200B)), text);
  }
}

void DialogsTest::catalogBesideTheProgramIsOpened() {
  QTemporaryDir install;
  QFile catalog(install.filePath(QStringLiteral("catalog.txt")));
  QVERIFY(catalog.open(QIODevice::WriteOnly));
  catalog.close();
  FakeViewer viewer;

  // The program file itself does not exist here: its path serves only to find the directory in
  // which the catalog lies.
  ViewCatalogBeside(QFile::encodeName(install.filePath(QStringLiteral("orvanta"))),
                    QStringLiteral(ORVANTA_PRODUCT_NAME));
  QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
  QCOMPARE(viewer.arguments(), QStringList({"1", catalog.fileName()}));
}

void DialogsTest::textFilesInADirectoryNotInUtf8KeepTheirBytes() {
  QTemporaryDir base;
  // Neither 0xF6 before an "r" nor 0xFF can occur in UTF-8, so a path that went through QString on
  // its way would not come back with the same bytes. The apostrophe and the blanks would trip a
  // shell as well.
  const QByteArray dir = QFile::encodeName(base.path()) + "/J\xF6rg's \xFF tools";
  const QByteArray catalog = dir + "/catalog.txt";
  QVERIFY(::mkdir(dir.constData(), 0700) == 0);
  // Removed by their bytes: QTemporaryDir walks its tree by QString, in which
  // these names do not read back, and would leave them behind.
  const auto removeFiles = qScopeGuard([&] {
    ::unlink(catalog.constData());
    ::rmdir(dir.constData());
  });
  const int fd = ::open(catalog.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  QVERIFY(fd >= 0);
  ::close(fd);
  const QByteArray program = dir + "/orvanta.bin";
  QCOMPARE(ReadmePathFor(program), dir + "/orvanta.txt");
  {
    FakeViewer viewer;
    // The readme was not created, only the catalog; its path goes to the viewer all the same, and
    // that is enough to compare the bytes.
    ViewTextFile(ReadmePathFor(program));
    QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
    QCOMPARE(viewer.rawArguments(), QList<QByteArray>({"1", dir + "/orvanta.txt"}));
  }
  // The block above has let the first viewer end and removed it, so this one has the PATH to
  // itself and starts with no record.
  FakeViewer viewer;
  ViewCatalogBeside(program, QStringLiteral(ORVANTA_PRODUCT_NAME));
  QTRY_VERIFY_WITH_TIMEOUT(viewer.started(), 10000);
  QCOMPARE(viewer.rawArguments(), QList<QByteArray>({"1", catalog}));
}

void DialogsTest::missingCatalogShowsTheMessageAndStartsNothing() {
  QTemporaryDir install;
  FakeViewer viewer;
  std::optional<SeenBox> seen;
  // Armed first, since the message opens inside ViewCatalogBeside() and holds it up until the box
  // is closed. The install folder is left empty, so there is no catalog to find.
  ReadNextMessage(seen);
  ViewCatalogBeside(QFile::encodeName(install.filePath(QStringLiteral("orvanta"))),
                    QStringLiteral(ORVANTA_PRODUCT_NAME));

  QVERIFY(seen.has_value());
  QCOMPARE(seen->title, QStringLiteral("Information"));
  QCOMPARE(seen->icon, QMessageBox::Information);
  QCOMPARE(seen->text,
           QStringLiteral("Quellan's Shareware Catalog is not in the same directory as " ORVANTA_PRODUCT_NAME ".  "
                          "The required file 'catalog.txt' was included in the distribution ZIP file.  "
                          "Please unzip this file and try again."));
  // Give a wrongly started viewer time to show itself.
  QTest::qWait(700);
  QVERIFY(!viewer.started());
}

// Makes the main function with the application object that the windows need. The .moc file has to
// be included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
