/*
 * Drives the life-expectancy suggestion through the real windows with mouse clicks and checks what
 * it offers, fills in and saves. Each test gets a fresh program, started on a fixed clock and a
 * known settings file. WithSuggestion does the shared walk from the menu action through both
 * nested modal dialogs, while the tests pass in only what happens inside the suggestion. Results
 * are read afterwards from the settings dialog's spin box and from the file, which is read once
 * the main window has closed.
 */
#include "settings/life_table_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <cmath>

#include "fixture.h"
#include "lifetable/life_table.h"
#include "settings/controls.h"
#include "settings/settings_dialog.h"

using namespace orvanta;
using orvanta::testing::Child;
using orvanta::testing::mainWindow;
using orvanta::testing::OnNextModal;
using orvanta::testing::Program;
using orvanta::testing::ScopedEnv;
using orvanta::testing::settingsDialog;
using namespace std::chrono;

namespace {

// Opens the settings dialog, then the suggestion from it, runs inSuggestion
// there and closes the settings dialog with OK once the suggestion is gone.
// A date box that does not read brings OK's message, closed as it comes.
void WithSuggestion(const std::function<void(LifeTableDialog*)>& inSuggestion, bool dateMessage = false) {
  bool done = false;
  OnNextModal([&](QWidget* settings) {
    QCOMPARE(settings, static_cast<QWidget*>(settingsDialog));
    // Registered before the click below that opens the suggestion; the handler has to be waiting
    // when the dialog appears.
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<LifeTableDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Life Expectancy from Life Tables"));
      inSuggestion(dialog);
      // Still open if inSuggestion pressed nothing or a check in it failed: a failed QCOMPARE or
      // QVERIFY leaves only the lambda it stands in.
      if (dialog->isVisible()) dialog->reject();
      // The zero timer lets this handler return to the event loop first, so OK is pressed after
      // the suggestion has closed. dateMessage is copied, the rest is captured by reference.
      QTimer::singleShot(0, [&, dateMessage] {
        if (dateMessage) OnNextModal(orvanta::testing::CloseBox);
        QTest::mouseClick(Child<QPushButton>(settingsDialog, "okButton"), Qt::LeftButton);
        done = true;
      });
    });
    QTest::mouseClick(Child<QPushButton>(settingsDialog, "suggestButton"), Qt::LeftButton);
  });
  Child<QAction>(mainWindow, "settingsAction")->trigger();
  QTRY_VERIFY(done && !settingsDialog->isVisible());
}

int SpinValue() { return Child<SpinEdit>(settingsDialog, "lifeExpectancySpin")->value(); }

}  // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so no row sees another's
// program.
class LifeTableDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { program_.reset(); }

  void defaultsComeFromTheLocale_data();
  void defaultsComeFromTheLocale();
  void useFillsTheBoxAndIsRemembered();
  void cancelLeavesTheBoxAndTheFileAlone();
  void aDateThatDoesNotReadOffersNothing();

 private:
  std::unique_ptr<Program> program_;
};

void LifeTableDialogTest::init() {
  program_ = std::make_unique<Program>();
  // Clock and file are set before start(). On this day someone born on 3/14/1990 is 36, the
  // birthday in 2027 being still ahead.
  program_->clock.set(year{2027} / January / 2, 12, 0, 0);
  program_->writeSettings("[]\ndate_of_birth=3/14/1990\nlife_expectancy=75\n");
  program_->start();
}

void LifeTableDialogTest::defaultsComeFromTheLocale_data() {
  QTest::addColumn<QString>("lcAll");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<int>("location");
  QTest::newRow("LANG") << QString() << "de_DE.UTF-8" << 276;
  QTest::newRow("LC_ALL first") << "ja_JP.UTF-8"
                                << "de_DE.UTF-8" << 392;
  // LC_ALL decides even when it names no country: LANG's de_DE must not give 276 here.
  QTest::newRow("C: the world") << "C"
                                << "de_DE.UTF-8" << kWorldCode;
  QTest::newRow("no ISO country") << QString() << "en_XK.UTF-8" << kWorldCode;
}

void LifeTableDialogTest::defaultsComeFromTheLocale() {
  QFETCH(QString, lcAll);
  QFETCH(QString, lang);
  QFETCH(int, location);
  const ScopedEnv all("LC_ALL", lcAll.isNull() ? std::nullopt : std::optional(lcAll.toStdString()));
  // LC_ADDRESS ranks between LC_ALL and LANG, so a value from the machine would otherwise override
  // the LANG rows.
  const ScopedEnv address("LC_ADDRESS", std::nullopt);
  const ScopedEnv language("LANG", lang.toStdString());
  WithSuggestion([&](LifeTableDialog* dialog) {
    QCOMPARE(dialog->choice(), (LifeTableChoice{location, Sex::Both, Basis::Cohort}));
    QCOMPARE(Child<QComboBox>(dialog, "sexCombo")->currentText(), QStringLiteral("Not stated (both sexes)"));
    // Every location once, each under a name of its own.
    auto* locations = Child<QComboBox>(dialog, "locationCombo");
    QSet<QString> names;
    // The set drops duplicates, so its size equals the box's count only if all names differ.
    for (int i = 0; i < locations->count(); ++i) names.insert(locations->itemText(i));
    QCOMPARE(locations->count(), static_cast<int>(Locations().size()));
    QCOMPARE(names.size(), locations->count());
  });
}

void LifeTableDialogTest::useFillsTheBoxAndIsRemembered() {
  const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
  // std::get throws if Suggest returns something other than a Suggestion.
  const Suggestion expected =
      std::get<Suggestion>(Suggest(276, Sex::Female, year{1990} / March / 14, CurrentDateTime(), Basis::Period));
  // Rounded to the nearest year, so 84.6 gives 85; the median in the answer text is cut instead,
  // so 87.9 reads 87.
  const int years = static_cast<int>(std::lround(expected.ageAtDeath));
  WithSuggestion([&](LifeTableDialog* dialog) {
    auto* sex = Child<QComboBox>(dialog, "sexCombo");
    auto* basis = Child<QComboBox>(dialog, "basisCombo");
    const QString before = dialog->answerText();
    // Found by the stored enum value, so neither the order nor the wording of the entries matters.
    sex->setCurrentIndex(sex->findData(static_cast<int>(Sex::Female)));
    basis->setCurrentIndex(basis->findData(static_cast<int>(Basis::Period)));
    QVERIFY(dialog->answerText() != before);
    QVERIFY2(dialog->answerText().contains(QStringLiteral("half of them live past %1").arg(int(expected.median))),
             qPrintable(dialog->answerText()));
    auto* use = Child<QPushButton>(dialog, "useButton");
    QCOMPARE(use->text(), QStringLiteral("&Use %1").arg(years));
    QTest::mouseClick(use, Qt::LeftButton);
  });
  QCOMPARE(SpinValue(), years);
  QVERIFY(mainWindow->close());
  const QByteArray file = program_->readSettings();
  // The leading newline ties the key to the start of a line; endsWith also fixes the order of the
  // three table lines.
  QVERIFY2(file.contains("\nlife_expectancy=" + QByteArray::number(years) + "\n") &&
               file.endsWith("\nlife_table_location=276\nlife_table_sex=female\nlife_table_basis=period\n"),
           file.constData());

  // The next start offers the same choices, whatever the locale says now.
  const ScopedEnv japanese("LC_ALL", "ja_JP.UTF-8");
  // By locale alone ja_JP would give 392, as in the data rows above, so 276 below can only come
  // from the file.
  program_->restart();
  program_->start();
  WithSuggestion([](LifeTableDialog* dialog) {
    QCOMPARE(dialog->choice(), (LifeTableChoice{276, Sex::Female, Basis::Period}));
  });
}

void LifeTableDialogTest::cancelLeavesTheBoxAndTheFileAlone() {
  WithSuggestion([](LifeTableDialog* dialog) {
    // An enabled button shows there was an offer to decline.
    QVERIFY(Child<QPushButton>(dialog, "useButton")->isEnabled());
    QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
  });
  QCOMPARE(SpinValue(), 75);
  QVERIFY(mainWindow->close());
  const QByteArray file = program_->readSettings();
  QVERIFY2(!file.contains("life_table"), file.constData());
  // Counting the lines also catches an added line whose key lacks "life_table".
  QCOMPARE(file.count('\n'), 10);
}

void LifeTableDialogTest::aDateThatDoesNotReadOffersNothing() {
  settingsDialog->setDateOfBirthText(QStringLiteral("14.03.1990"));
  // The unreadable date is still in the box when OK is pressed, hence the final argument true.
  WithSuggestion(
      [](LifeTableDialog* dialog) {
        QVERIFY(!Child<QPushButton>(dialog, "useButton")->isEnabled());
        QVERIFY2(dialog->answerText().contains(QStringLiteral("'14.03.1990' does not read as a date")),
                 qPrintable(dialog->answerText()));
        QVERIFY(!dialog->suggestedYears());
      },
      true);
}

QTEST_MAIN(LifeTableDialogTest)
#include "life_table_dialog_test.moc"
